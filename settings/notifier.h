// How the settings module tells the user about a corrupt file or a file it could not
// delete, without knowing about windows. Each call returns once the user has seen it.
#pragma once

#include <string>

namespace lexon {

class Notifier {
  public:
    virtual ~Notifier() = default;
    // A warning box: caption "Warning", warning icon, one OK button.
    virtual void Warning(const std::string& text) = 0;
    // A plain message box with an OK button.
    virtual void Notice(const std::string& text) = 0;
};

}  // namespace lexon
