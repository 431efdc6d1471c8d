// A notifier that drops every warning and notice, for code that reads settings but
// shows nothing: fuzz targets and benchmarks.
#pragma once

#include <string>

#include "settings/notifier.h"

namespace lexon::test {

class SilentNotifier : public Notifier {
  public:
    void Warning(const std::string&) override {}
    void Notice(const std::string&) override {}
};

}  // namespace lexon::test
