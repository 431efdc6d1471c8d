// A notifier that keeps every warning and notice instead of showing it.
#pragma once

#include <string>
#include <vector>

#include "settings/notifier.h"

namespace lexon::test {

class RecordingNotifier : public Notifier {
  public:
    void Warning(const std::string& text) override { warnings.push_back(text); }
    void Notice(const std::string& text) override { notices.push_back(text); }

    std::vector<std::string> warnings;
    std::vector<std::string> notices;
};

}  // namespace lexon::test
