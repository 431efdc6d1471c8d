#include <QClipboard>
#include <QGuiApplication>
#include <QMetaObject>

#include "ui/popup/selected_text.h"

namespace lexon {

void ReadSelectedText(QObject* context, std::function<void(const QString&)> done) {
    // A platform without a selection (Wayland without its primary-selection protocol,
    // a desktop that offers none) leaves the clipboard, which is what the user copied.
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString text = clipboard->text(clipboard->supportsSelection() ? QClipboard::Selection
                                                                        : QClipboard::Clipboard);
    QMetaObject::invokeMethod(
        context, [done = std::move(done), text] { done(text); }, Qt::QueuedConnection);
}

}  // namespace lexon
