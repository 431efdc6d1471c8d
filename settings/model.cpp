/*
 * Defines the configuration in force and the copy that Setup restores.
 */
#include "settings/model.h"

namespace lexon {

WholeInfo CurrentInfo;
WholeInfo SavedInfo;

}  // namespace lexon
