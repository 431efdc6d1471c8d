#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QtGlobal>
#include <cwchar>

#include "ui/qt/app_mode.h"

namespace lexon {
namespace {

std::optional<unsigned long> AppsUseLightTheme() {
    DWORD value = 0;
    DWORD size = sizeof(value);
    if (::RegGetValueW(
            HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
            L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

// Windows tells every top-level window of a change of the app mode with a
// WM_SETTINGCHANGE naming "ImmersiveColorSet"; the mode is then read anew.
class ModeFollower : public QAbstractNativeEventFilter {
  public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        const MSG* msg = static_cast<const MSG*>(message);
        if (type == "windows_generic_MSG" && msg->message == WM_SETTINGCHANGE && msg->lParam != 0 &&
            std::wcscmp(reinterpret_cast<const wchar_t*>(msg->lParam), L"ImmersiveColorSet") == 0)
            Follow();
        return false;
    }

    // Each window hears of one change: the looks change once.
    void Follow() {
        const AppMode mode = AppModeOf(AppsUseLightTheme());
        if (mode == mode_)
            return;
        mode_ = mode;
        ApplyAppMode(mode);
    }

  private:
    AppMode mode_ = AppMode::Light;
};

bool platformAsked = false;

}  // namespace

// Qt 6.4 darkens the title bar, and follows the mode with it, only when asked.
void PrepareSystemAppMode() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "windows:darkmode=2");
        platformAsked = true;
    }
}

void FollowSystemAppMode() {
    // The platform has read it; programs started from here choose their own.
    if (platformAsked) {
        qunsetenv("QT_QPA_PLATFORM");
        platformAsked = false;
    }
    static ModeFollower* follower = nullptr;
    if (follower != nullptr)
        return;
    follower = new ModeFollower;
    QCoreApplication::instance()->installNativeEventFilter(follower);
    follower->Follow();
}

}  // namespace lexon
