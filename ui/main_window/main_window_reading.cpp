// The main window's reading view: the protocol lines shown or hidden, long lines
// wrapped at the transcript's width or not. Each choice is written to view.ini at once.
#include "ui/main_window/main_window.h"

namespace lexon {

void TForm1::ShowReadingView() {
    const ViewState& view = memory_->View();
    protocolLines_->SetShown(view.protocolLines);
    Memo1->setLineWrapMode(view.wrapLines ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TForm1::ShowProtocolLines(bool shown) {
    protocolLines_->SetShown(shown);
    if (findBar_->isVisible())
        findBar_->Refresh();
    memory_->View().protocolLines = shown;
    memory_->SaveAll();
}

bool TForm1::LinesWrapped() const {
    return Memo1->lineWrapMode() == QPlainTextEdit::WidgetWidth;
}

void TForm1::WrapLines(bool wrap) {
    memory_->View().wrapLines = wrap;
    ShowReadingView();
    memory_->SaveAll();
}

}  // namespace lexon
