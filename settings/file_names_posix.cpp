/*
 * Answers that this system follows the POSIX file name rules.
 */
#include "settings/file_names.h"

namespace lexon {

FileNameRules SystemFileNameRules() {
    return FileNameRules::Posix;
}

}  // namespace lexon
