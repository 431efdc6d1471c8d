#include "ui/main_window/transcript_file.h"

#include <QDir>
#include <QFileDialog>
#include <QTextCursor>

#include "base/file_io.h"
#include "ui/main_window/main_window.h"
#include "ui/transcript/transcript_pane.h"

namespace lexon {

std::string TranscriptToSave(const QPlainTextEdit& pane) {
    const QTextCursor cursor = pane.textCursor();
    const QTextDocument& document = *pane.document();
    const QString text =
        cursor.hasSelection()
            ? TextWithoutRowBreaks(document, cursor.selectionStart(), cursor.selectionEnd())
            : TextWithoutRowBreaks(document, 0, document.characterCount() - 1);
    std::string bytes = text.toStdString();
    if (!bytes.empty() && !bytes.ends_with('\n'))
        bytes += '\n';
    return bytes;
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

void TForm1::SaveTranscriptAs() {
    //: The name the save dialog proposes for the transcript, in the home folder.
    const QString name = tr("transcript.txt");
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Save transcript as"), QDir::home().filePath(name),
                                     tr("Text files (*.txt);;All files (*)"));
    if (!path.isEmpty())
        SaveTranscriptTo(path.toStdString());
}

void TForm1::SaveTranscriptTo(const std::filesystem::path& path) {
    SaveTextFile(path, TranscriptToSave(*Memo1));
}

}  // namespace lexon
