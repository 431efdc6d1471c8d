#include "ui/popup/clipboard_watch.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <optional>
#include <utility>

namespace lexon {
namespace {

constexpr int kMostWords = 5;
constexpr qsizetype kMostCharacters = 64;

// How password managers mark a copied password so that clipboard tools leave it
// alone. KDE's hint is plain mime data; Windows' are clipboard formats, which Qt
// lists by their registered names.
bool MarkedSecret(const QMimeData& copied) {
    if (copied.data(QStringLiteral("x-kde-passwordManagerHint")) == "secret")
        return true;
    const QString windowsFormat = QStringLiteral("application/x-qt-windows-mime;value=\"%1\"");
    if (copied.hasFormat(windowsFormat.arg("ExcludeClipboardContentFromMonitorProcessing")))
        return true;
    const QString history = windowsFormat.arg("CanIncludeInClipboardHistory");
    // A DWORD: zero keeps the copy out of the clipboard's history.
    return copied.hasFormat(history) && copied.data(history) == QByteArray(4, '\0');
}

// The text of a copy that is looked up: 1 to 5 words of at most 64 characters in all,
// blanks folded; nothing for a longer text or a secret one.
std::optional<QString> CopiedWords(const QMimeData& copied) {
    if (!copied.hasText() || MarkedSecret(copied))
        return std::nullopt;
    const QString words = copied.text().simplified();
    if (words.isEmpty() || words.count(' ') >= kMostWords ||
        words.toUcs4().size() > kMostCharacters)
        return std::nullopt;
    return words;
}

}  // namespace

ClipboardWatch::ClipboardWatch(QObject* parent, std::function<void(const QString&)> lookUp)
    : QObject(parent), lookUp_(std::move(lookUp)) {
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { Copied(); });
}

// A copy made in one of the program's own windows is from text the user reads there
// already.
void ClipboardWatch::Copied() {
    if (!on_ || paused_ || QApplication::activeWindow() != nullptr)
        return;
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    if (copied == nullptr)
        return;
    const std::optional<QString> words = CopiedWords(*copied);
    if (std::exchange(held_, std::nullopt) == words && words)
        return;
    if (words)
        lookUp_(*words);
}

// The system tells of the clipboard put back after Resume.
void ClipboardWatch::Resume() {
    paused_ = false;
    const QMimeData* now = QGuiApplication::clipboard()->mimeData();
    held_ = now != nullptr ? CopiedWords(*now) : std::nullopt;
}

}  // namespace lexon
