/*
 * Stands for systems whose desktop entry handles dict: links: the options are not offered, no help
 * lines are added, and both registration calls throw.
 */
#include "base/errors.h"
#include "ui/app/link_registration.h"

namespace lexon {

bool LinkRegistrationOffered() {
    return false;
}

std::string LinkRegistrationHelp() {
    return {};
}

void RegisterDictLinks(const std::filesystem::path&) {
    throw RuntimeError("dict: links are registered by the desktop entry");
}

void UnregisterDictLinks() {
    throw RuntimeError("dict: links are registered by the desktop entry");
}

}  // namespace lexon
