/*
 * Counts live EndAtOnceOnTerminate guards, so nested ones stack; TerminationEndsAtOnce is true
 * while the count exceeds zero.
 */
#include "ui/app/termination.h"

namespace lexon {
namespace {

int endAtOnce = 0;

}  // namespace

EndAtOnceOnTerminate::EndAtOnceOnTerminate() {
    ++endAtOnce;
}

EndAtOnceOnTerminate::~EndAtOnceOnTerminate() {
    --endAtOnce;
}

bool TerminationEndsAtOnce() {
    return endAtOnce > 0;
}

}  // namespace lexon
