// The transcript pane. Its text lives once, in the widget's document: the program's
// 8-bit text is converted as it goes in and read back from the document.
//
// Two bounds keep the pane quick and its memory finite, whatever a server sends:
// - A line longer than `lineLength` characters continues on the next row of the
//   pane, as in a terminal. The widget lays out a whole row whenever text is added
//   to it, so one ever-growing row would cost the square of its length. Such a row
//   break is the pane's own: reading the text back does not see it.
// - The pane keeps its newest `keep` characters and `keepLines` rows, like a
//   terminal's scroll-back: a row costs the widget far more than its characters, so
//   a flood of empty lines is bounded by its rows. When it holds more it drops its
//   oldest lines, an eighth of each limit at a time, and says so on its first line. A
//   piece that alone holds more than what is then kept goes in with only that much,
//   its newest part, in place of all the pane held: the rest would be dropped at once,
//   after the widget had spent time and memory on it.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QTextBlock>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/qt/text.h"

namespace lexon {

// The first line of a transcript that has dropped its oldest lines.
inline constexpr const char* kDroppedNotice =
    "! Older text removed: the transcript keeps only its newest 16 MiB and 200,000 lines";

class TranscriptView {
  public:
    struct Limits {
        int lineLength = 4096;
        int keep = 16 << 20;
        int keepLines = 200000;
    };

    TranscriptView(QPlainTextEdit* pane, Limits limits);

    // Appends the program's 8-bit text: CR LF (or LF alone) ends a line, a lone CR
    // shows nothing and a NUL byte shows as a visible symbol.
    void Append(std::string_view piece);
    // The same for UTF-8 text, which may come in pieces cut anywhere: a character
    // split between two pieces shows whole, a malformed byte as U+FFFD. A character
    // still cut off when 8-bit text follows shows as U+FFFD before it.
    void AppendUtf8(std::string_view piece);
    void SetText(std::string_view text);

    // The text as 8-bit text, lines joined by CR LF; a character that the local code
    // page cannot hold (typed by the user) reads as "?".
    std::string Text() const;
    // Whether the text is empty or ends with a line end.
    bool AtLineStart() const;

    // Runs after each append, with the position where the appended text begins and
    // the text as the pane took it, a line end between rows.
    void OnAppended(std::function<void(int start, const QString& shown)> hook) {
        appended_ = std::move(hook);
    }
    // Whether a block of the pane is a row that continues the line of the block before.
    static bool ContinuesLine(const QTextBlock& block);

  private:
    QString Shown(std::string_view piece, int column, std::vector<int>& rowBreaks) const;
    QString ShownUnicode(const QString& piece, int column, std::vector<int>& rowBreaks) const;
    // The length of the last row, which the next piece continues.
    int Column() const;
    bool CutToWhatIsKept(std::string_view& piece, bool utf8) const;
    void StartOver();
    void InsertUnicode(const QString& piece);
    void Insert(const QString& shown, const std::vector<int>& rowBreaks);
    // After a piece went in: the limits, the view at the end, memory given back.
    void Settle(bool large);
    void DropOldest();

    QPlainTextEdit* pane_;
    Limits limits_;
    Utf8Stream utf8_;
    bool trimPending_ = false;
    std::function<void(int start, const QString& shown)> appended_;
};

}  // namespace lexon
