#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <cstdlib>

#include "ui/app/termination.h"

namespace lexon {
namespace {

// Windows ends the process once every window has answered WM_ENDSESSION, so the close
// and its save run inside the answer. WM_QUERYENDSESSION is Qt's: it lets the session
// end.
class SessionEnd : public QAbstractNativeEventFilter {
  public:
    explicit SessionEnd(TForm1& window) : window_(&window) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override {
        const MSG* msg = static_cast<const MSG*>(message);
        if (type != "windows_generic_MSG" || msg->message != WM_ENDSESSION || !msg->wParam)
            return false;
        if (!ended_) {
            ended_ = true;
            if (QApplication::activeModalWidget() != nullptr || TerminationEndsAtOnce())
                std::_Exit(1);
            if (window_)
                window_->Quit();
        }
        *result = 0;
        return true;
    }

  private:
    QPointer<TForm1> window_;
    bool ended_ = false;
};

}  // namespace

void CloseOnTerminate(TForm1& window) {
    static SessionEnd* filter = nullptr;
    if (filter != nullptr)
        return;
    filter = new SessionEnd(window);
    QCoreApplication::instance()->installNativeEventFilter(filter);
}

}  // namespace lexon
