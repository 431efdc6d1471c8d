/*
 * Answers that this system follows the Windows file name rules.
 */
#include "settings/file_names.h"

namespace lexon {

FileNameRules SystemFileNameRules() {
    return FileNameRules::Windows;
}

}  // namespace lexon
