/*
 * Other systems follow their platform theme through Qt itself, so both steps do nothing.
 */
#include "ui/qt/app_mode.h"

namespace lexon {

void PrepareSystemAppMode() {}

void FollowSystemAppMode() {}

}  // namespace lexon
