// Reading a reply in the main window: lines shown by kind, cross-references that look
// their word up with one click, "Look up" in the transcript's menu, the start of a
// long reply in view, finding text, the text size kept for the next start, and the
// input line's keys that scroll the transcript.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>
#include <memory>

#include "support/main_window_fixture.h"
#include "support/peers.h"
#include "ui/main_window/main_window.h"
#include "ui/qt/message_box.h"
#include "ui/transcript/transcript_styler.h"
#include "ui/transcript/transcript_view.h"

namespace lexon::test {
namespace {

// The look that the first character of a line of `pane` is shown with.
QTextCharFormat LookOfLine(const QPlainTextEdit& pane, int line) {
    const QTextBlock block = pane.document()->findBlockByNumber(line);
    for (const QTextLayout::FormatRange& r : TranscriptStyler::LooksOf(block, pane.palette()))
        if (r.start == 0 && r.length > 0)
            return r.format;
    return {};
}

// The link shown at `offset` from the first occurrence of `text` in `pane`.
std::string LinkAt(const QPlainTextEdit& pane, const char* text, int offset) {
    const int at = static_cast<int>(pane.toPlainText().indexOf(text)) + offset;
    const QTextBlock block = pane.document()->findBlock(at);
    const auto column = static_cast<std::size_t>(at - block.position());
    for (const CrossReference& r : TranscriptStyler::ReferencesIn(block))
        if (column >= r.begin && column < r.end)
            return std::string(r.word.begin(), r.word.end());
    return "";
}

QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::PlaceholderText, QColor(140, 140, 140));
    dark.setColor(QPalette::Link, QColor(120, 170, 255));
    return dark;
}

TEST(TranscriptStyleTest, EachKindOfLineHasItsLook) {
    enum class Look { Plain, Dim, Bold, Error };
    const struct {
        const char* line;
        Look look;
    } lines[] = {
        {"220 dictd 1.13.0 <auth.mime> <12@x>", Look::Dim},
        {"< bank", Look::Plain},
        {" 2  entries found: ##", Look::Plain},
        {"151 \"bank\" words \"Lexon test words\"", Look::Bold},
        {"bank", Look::Plain},
        {"  The sloping ground beside a river.", Look::Plain},
        {"250 ok in a definition", Look::Plain},
        {".", Look::Dim},
        {"250 ok [d/m/c = 2/0/30]", Look::Dim},
        {"-----------------------------", Look::Plain},
        {"! Not connected", Look::Error},
        {"after the error", Look::Plain},
        {"552 no match", Look::Dim},
    };
    std::string text;
    for (const auto& l : lines)
        text += std::string(l.line) + "\r\n";
    for (const QPalette& palette : {QPalette(), DarkPalette()}) {
        QPlainTextEdit pane;
        pane.setPalette(palette);
        TranscriptStyler styler(&pane);
        TranscriptView view(&pane, {});
        view.OnAppended([&](int start, const QString& shown) { styler.Appended(start, shown); });
        // In pieces that end inside lines, shown as they come: a line is styled as it
        // grows.
        pane.resize(500, 400);
        pane.show();
        for (std::size_t at = 0; at < text.size(); at += 7) {
            view.Append(text.substr(at, 7));
            pane.viewport()->repaint();
        }
        EXPECT_EQ(view.Text(), text) << "the text is unchanged";
        const int textLightness = palette.color(QPalette::Text).lightness();
        for (int n = 0; n < static_cast<int>(std::size(lines)); ++n) {
            SCOPED_TRACE(lines[n].line);
            const QTextCharFormat look = LookOfLine(pane, n);
            const QColor color = look.foreground().color();
            EXPECT_EQ(look.fontWeight() == QFont::Bold, lines[n].look == Look::Bold);
            switch (lines[n].look) {
                case Look::Plain:
                case Look::Bold:
                    EXPECT_FALSE(look.hasProperty(QTextFormat::ForegroundBrush));
                    break;
                case Look::Dim:
                    EXPECT_EQ(color, palette.color(QPalette::PlaceholderText));
                    break;
                case Look::Error:
                    EXPECT_EQ(color.hue(), 0);
                    EXPECT_GT(color.hslSaturation(), 150);
                    // Readable: as light as the theme's text, roughly.
                    EXPECT_LT(std::abs(color.lightness() - textLightness), 130);
                    break;
            }
        }
    }
}

TEST(TranscriptStyleTest, CrossReferencesBecomeLinksToTheirWord) {
    QPlainTextEdit pane;
    TranscriptStyler styler(&pane);
    TranscriptView view(&pane, {});
    view.OnAppended([&](int start, const QString& shown) { styler.Appended(start, shown); });
    const std::string text =
        "151 \"hacker\" jargon \"Jargon\"\r\n    3. appreciating {hack value}.\r\n"
        "    See {Free On-line\r\n    Dictionary of Computing} and {}\r\n.\r\n"
        "250 ok {not a link}\r\n";
    view.Append(text);
    EXPECT_EQ(LinkAt(pane, "{hack value}", 1), "hack value");
    EXPECT_EQ(LinkAt(pane, "{hack value}", 10), "hack value");
    EXPECT_EQ(LinkAt(pane, "{hack value}", 0), "") << "the braces are no part of it";
    EXPECT_EQ(LinkAt(pane, "{hack value}", 11), "");
    EXPECT_EQ(LinkAt(pane, "{Free", 1), "Free On-line Dictionary of Computing");
    EXPECT_EQ(LinkAt(pane, "{Free", 12), "Free On-line Dictionary of Computing");
    EXPECT_EQ(LinkAt(pane, "Dictionary of", 0), "Free On-line Dictionary of Computing");
    EXPECT_EQ(LinkAt(pane, "Dictionary of", -1), "") << "nor the indent";
    EXPECT_EQ(LinkAt(pane, "not a link", 0), "") << "a status line";
    EXPECT_EQ(view.Text(), text);

    // The link's look, on the rows that the pane lays out to show.
    pane.resize(400, 200);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    const QTextBlock row = pane.document()->findBlockByNumber(1);
    const QList<QTextLayout::FormatRange> looks = row.layout()->formats();
    ASSERT_EQ(looks.size(), 1);
    EXPECT_EQ(looks[0].start, 21);
    EXPECT_EQ(looks[0].length, 10);
    EXPECT_TRUE(looks[0].format.fontUnderline());
    EXPECT_EQ(looks[0].format.foreground().color(), pane.palette().color(QPalette::Link));
}

class TranscriptReadingTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        WriteSettings({{"Test dictd", "127.0.0.1", DictdPort(), false, {}}});
        Start();
    }
    void Start() {
        Build();
        ShowAndActivate();
    }
    void Connect() {
        form->Client().Button1Click();
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return form->TranscriptText().find("220 ") != std::string::npos; }));
    }
    void LookUpAndWait(const std::string& word) {
        form->Edit1->setText(QString::fromStdString(word));
        QTest::keyClick(form->Edit1, Qt::Key_Return);
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return form->Client().CommandState() == Awaited::Plain; }));
    }
    int SelectionStart() const { return form->Memo1->textCursor().selectionStart(); }
    std::string Count() const { return form->Find().Count()->text().toStdString(); }
};

// One click on a reference sends its look-up, as typing it and pressing Enter does.
TEST_F(TranscriptReadingTest, ClickingACrossReferenceLooksItUp) {
    Connect();
    LookUpAndWait("hacker");
    const int brace = static_cast<int>(form->Memo1->toPlainText().indexOf("{hack value}"));
    ASSERT_GT(brace, 0);
    const int at = brace + 3;
    QTextCursor cursor(form->Memo1->document());
    cursor.setPosition(at);
    form->Memo1->setTextCursor(cursor);
    form->Memo1->ensureCursorVisible();
    const QPoint point = form->Memo1->cursorRect(cursor).center();
    QTest::mouseClick(form->Memo1->viewport(), Qt::LeftButton, {}, point);
    EXPECT_EQ(form->Client().LastWord(), "hack value");
    EXPECT_EQ(form->Client().CommandState(), Awaited::Definitions);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return form->Client().CommandState() == Awaited::Plain; }));
    EXPECT_NE(form->TranscriptText().find("\r\n< hack value\r\n 1  entries found: #"),
              std::string::npos);
    EXPECT_EQ(form->Edit1->text(), "");

    // The same from the menu, for the selected text.
    cursor.setPosition(brace + 1);
    cursor.setPosition(brace + 11, QTextCursor::KeepAnchor);
    form->Memo1->setTextCursor(cursor);
    std::unique_ptr<QMenu> menu(form->Links().Menu(point));
    QAction* lookUp = menu->actions().value(0);
    ASSERT_NE(lookUp, nullptr);
    EXPECT_EQ(lookUp->text(), "Look up");
    lookUp->trigger();
    EXPECT_EQ(form->Client().LastWord(), "hack value");
    EXPECT_EQ(form->Client().History()[7], "hack value");
}

// The Jargon File's "hacker" is taller than the view: its start shows, not its end.
TEST_F(TranscriptReadingTest, ALongReplyShowsItsStart) {
    Connect();
    LookUpAndWait("hacker");
    const QScrollBar* bar = form->Memo1->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    const QTextBlock top = form->Memo1->document()->findBlockByNumber(bar->value());
    EXPECT_EQ(top.text().toStdString(), " 1  entries found: #");

    // PageDown and PageUp in the input line scroll the transcript; Ctrl+End and
    // Ctrl+Home go to its ends.
    const int start = bar->value();
    QTest::keyClick(form->Edit1, Qt::Key_PageDown);
    EXPECT_GT(bar->value(), start);
    QTest::keyClick(form->Edit1, Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), start);
    QTest::keyClick(form->Edit1, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), bar->maximum());
    QTest::keyClick(form->Edit1, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), 0);

    // A short reply fits: the view stays at the end.
    LookUpAndWait("apple");
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(TranscriptReadingTest, FindGoesFromMatchToMatch) {
    form->SetTranscriptText("an Apple\r\nno\r\napple pie, apple\r\n");
    const int first = 3, second = 12, third = 23;
    QTest::keyClick(form->Edit1, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(form->Find().isVisible());
    QLineEdit* field = form->Find().Field();
    EXPECT_EQ(QApplication::focusWidget(), field);
    QTest::keyClicks(field, "apple");
    EXPECT_EQ(Count(), "1 of 3");
    EXPECT_EQ(SelectionStart(), first);
    EXPECT_EQ(form->Memo1->extraSelections().size(), 3) << "every match highlighted";

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int at;
        const char* count;
    } steps[] = {
        {Qt::Key_Return, {}, second, "2 of 3"},
        {Qt::Key_F3, {}, third, "3 of 3"},
        {Qt::Key_Return, {}, first, "1 of 3"},  // round to the start
        {Qt::Key_Return, Qt::ShiftModifier, third, "3 of 3"},
        {Qt::Key_F3, Qt::ShiftModifier, second, "2 of 3"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.count);
        QTest::keyClick(field, s.key, s.modifiers);
        EXPECT_EQ(SelectionStart(), s.at);
        EXPECT_EQ(Count(), s.count);
        EXPECT_EQ(form->Memo1->textCursor().selectedText().toLower(), "apple");
    }

    // Esc returns to the transcript with the match selected.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(form->Find().isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form->Memo1);
    EXPECT_EQ(SelectionStart(), second);
    EXPECT_EQ(form->Memo1->textCursor().selectedText(), "apple");
    EXPECT_TRUE(form->Memo1->extraSelections().isEmpty());

    // Nothing found.
    QTest::keyClick(form->Memo1, Qt::Key_F, Qt::ControlModifier);
    field->setText("pear");
    EXPECT_EQ(Count(), "No match");
    EXPECT_TRUE(form->Memo1->extraSelections().isEmpty());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(SelectionStart(), second) << "the selection stays where it was";
    EXPECT_EQ(form->TranscriptText(), "an Apple\r\nno\r\napple pie, apple\r\n");
}

// The size is kept in view.ini for the next start; a damaged file gives the normal one.
TEST_F(TranscriptReadingTest, ZoomIsKeptForTheNextStart) {
    const int normal = form->Memo1->font().pixelSize();
    ASSERT_GT(normal, 0);
    QTest::keyClick(form->Edit1, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(form->Edit1, Qt::Key_Equal, Qt::ControlModifier);
    QWheelEvent wheel(QPointF(10, 10), form->Memo1->viewport()->mapToGlobal(QPointF(10, 10)),
                      QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(form->Memo1->viewport(), &wheel);
    EXPECT_EQ(form->Memo1->font().pixelSize(), normal + 3);
    QTest::keyClick(form->Edit1, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(form->Memo1->font().pixelSize(), normal + 2);

    ASSERT_TRUE(form->close());
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(form->Memo1->font().pixelSize(), normal + 2) << "after a restart";
    QTest::keyClick(form->Edit1, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(form->Memo1->font().pixelSize(), normal);

    for (const char* damaged : {"Zoom=", "Zoom=3x", "Zoom=9999",
                                "\x7f"
                                "ELF",
                                "Zoom=2\nZoom=4"}) {
        SCOPED_TRACE(damaged);
        WriteBytes(base / "view.ini", damaged);
        ASSERT_NO_FATAL_FAILURE(Start());
        EXPECT_EQ(form->Memo1->font().pixelSize(), normal);
    }
    WriteBytes(base / "view.ini", "Zoom=-2\r\n");
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(form->Memo1->font().pixelSize(), normal - 2);
}

}  // namespace
}  // namespace lexon::test
