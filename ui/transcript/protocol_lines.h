// The reader may hide the protocol's own lines from the transcript, to read the
// definitions as a page: the server's status lines that say all is well (such as 220,
// 151 and 250), the dot lines, the "< Connecting to ..." line and the dashed line
// after each reply. The echo of a look-up, the count line, the definitions, the
// server's error statuses and the program's "!" and ">" lines stay in view.
//
// Hiding changes only what is drawn: the lines stay in the document, so the text,
// and what Copy and Save give, stay as received. Lines that arrive while the protocol
// lines are hidden are hidden as they come.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QTextBlock>

#include "client/reply_markup.h"

namespace lexon {

class ProtocolLines {
  public:
    explicit ProtocolLines(QPlainTextEdit* pane);

    bool Shown() const { return shown_; }
    // Shows or hides every protocol line; the line at the top of the view stays there,
    // or the first one after it that is still shown.
    void SetShown(bool shown);

    // `shown` was appended from `start` on, a line end between rows, and its lines
    // have their kinds.
    void Appended(int start, const QString& shown);

  private:
    // Whether a line of `kind` that reads `text` (its first row) is one of the
    // protocol's own; `afterReply`: the line before it ends a reply.
    bool IsProtocolLine(LineKind kind, QStringView text, bool afterReply) const;
    // Shows or hides each line from `from` on as it should be, and lays out again what
    // changed. The rows after the first are read from `rows`, a line end between them,
    // where given, else from the document.
    void Apply(QTextBlock from, const QString* rows);

    QPlainTextEdit* pane_;
    // The "< Connecting to %1 ..." line in the user's language, before and after the
    // server's name.
    QString connectingStart_;
    QString connectingEnd_;
    bool shown_ = true;
};

}  // namespace lexon
