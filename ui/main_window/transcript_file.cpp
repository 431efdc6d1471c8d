/*
 * Turns the transcript pane's text, whole or selected, into bytes that end in a newline and writes
 * them under a pending name that then replaces the target. The As methods ask for a file and do
 * nothing when none is picked; the To methods save straight to a given path. SaveNamed rewraps an
 * InOutError so its message names the file, and other exceptions pass through to the caller
 * unchanged.
 */
#include "ui/main_window/transcript_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QTextCursor>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/path_text.h"
#include "encoding/code_page.h"
#include "ui/main_window/main_window.h"
#include "ui/transcript/transcript_pane.h"

namespace lexon {

namespace {

std::string Saved(const QString& text) {
    std::string bytes = text.toStdString();
    // Empty text stays empty, and text already ending in a newline gets none added: "a\nb" becomes
    // "a\nb\n", while "a\n" is left as it is.
    if (!bytes.empty() && !bytes.ends_with('\n'))
        bytes += '\n';
    return bytes;
}

}  // namespace

std::string TranscriptToSave(const QPlainTextEdit& pane) {
    const QTextDocument& document = *pane.document();
    // characterCount includes the paragraph separator that a QTextDocument always ends with; the
    // minus one leaves it out of the saved text.
    return Saved(TextWithoutRowBreaks(document, 0, document.characterCount() - 1));
}

std::string SelectionToSave(const QPlainTextEdit& pane) {
    const QTextCursor cursor = pane.textCursor();
    return Saved(
        TextWithoutRowBreaks(*pane.document(), cursor.selectionStart(), cursor.selectionEnd()));
}

void SaveTextFile(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path pending = PendingName(path);
    try {
        WriteFileDurably(pending, text);
        ReplaceFile(pending, path);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(pending, ignored);
        throw;
    }
}

namespace {

// The file the user picks, empty when none is.
std::filesystem::path AskForFile(QWidget* parent, const QString& title) {
    //: The name the save dialog proposes for the transcript, in the home folder.
    const QString name = QCoreApplication::translate("lexon::TForm1", "transcript.txt");
    const QString path = QFileDialog::getSaveFileName(
        parent, title, QDir::home().filePath(name),
        QCoreApplication::translate("lexon::TForm1", "Text files (*.txt);;All files (*)"));
    return PathFromUtf8(path.toStdString());
}

// A failure names the file, in the letters the user gave it.
void SaveNamed(const std::filesystem::path& path, const std::string& text) {
    try {
        SaveTextFile(path, text);
    } catch (const InOutError& e) {
        //: %1 is the file's name, %2 what went wrong, such as "Disk full".
        throw InOutError(QCoreApplication::translate("lexon::TForm1", "Cannot save %1: %2")
                             .arg(QString::fromStdString(Utf8OfPath(path)),
                                  QString::fromStdString(MessageToUnicode(e.what())))
                             .toStdString());
    }
}

}  // namespace

void TForm1::SaveTranscriptAs() {
    const std::filesystem::path path = AskForFile(this, tr("Save transcript as"));
    // An empty path means the dialog was cancelled, so nothing is written.
    if (!path.empty())
        SaveTranscriptTo(path);
}

void TForm1::SaveSelectionAs() {
    const std::filesystem::path path = AskForFile(this, tr("Save selection as"));
    if (!path.empty())
        SaveSelectionTo(path);
}

void TForm1::SaveTranscriptTo(const std::filesystem::path& path) {
    SaveNamed(path, TranscriptToSave(*Memo1));
}

void TForm1::SaveSelectionTo(const std::filesystem::path& path) {
    SaveNamed(path, SelectionToSave(*Memo1));
}

}  // namespace lexon
