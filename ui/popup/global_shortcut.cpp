#include "ui/popup/global_shortcut.h"

#include <QCoreApplication>

namespace lexon {

QString ShortcutProblem(const QString& reason) {
    //: %1 says why the key cannot be taken, e.g. "another program holds Ctrl+Alt+W".
    return QCoreApplication::translate("GlobalShortcut",
                                       "! No global shortcut: %1; bind the command "
                                       "lexon --popup --selection to a key in the "
                                       "desktop's settings instead")
        .arg(reason);
}

GlobalShortcut::GlobalShortcut(QObject* parent) : QObject(parent) {}

GlobalShortcut::~GlobalShortcut() = default;

bool GlobalShortcut::Set(const QKeySequence& keys) {
    if (!grab_) {
        // Made on first use, so that a program that never takes a key never asks the
        // desktop for anything.
        ShortcutCallbacks callbacks;
        callbacks.activated = [this] { emit activated(); };
        callbacks.failed = [this](const QString& problem) {
            problem_ = problem;
            emit failed();
        };
        grab_ = MakeShortcutGrab(callbacks);
    }
    // The desktop sees one combination at a time; the sequences Qt also knows
    // (Ctrl+K, Ctrl+L) cannot be held by a grab.
    if (keys.count() > 1) {
        grab_->Take(QKeySequence());
        //: %1 is a key sequence such as Ctrl+K, Ctrl+L.
        problem_ = ShortcutProblem(
            QCoreApplication::translate("GlobalShortcut", "%1 is more than one key combination")
                .arg(keys.toString(QKeySequence::NativeText)));
        return false;
    }
    problem_ = grab_->Take(keys);
    return problem_.isEmpty();
}

QString GlobalShortcut::Problem() const {
    return problem_;
}

}  // namespace lexon
