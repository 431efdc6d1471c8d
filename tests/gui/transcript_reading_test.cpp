// Reading a reply in the main window: lines shown by kind, cross-references that look
// their word up with one click, "Look up" in the transcript's menu, the start of a
// long reply in view, finding text, the text size kept for the next start, and the
// input line's keys that scroll the transcript.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QWheelEvent>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/main_window_fixture.h"
#include "support/peers.h"
#include "support/temp_dir.h"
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

// The lines in pieces that end inside them, shown as they come; and in one piece as
// a reply is shown, in a pane of the main window's size, which lays out the rows at
// its end as the piece goes in, before their kinds are known. The table ends with
// FOLDOC's "proxy" as the test dictd sends it, whose header is such a row.
TEST(TranscriptStyleTest, EachKindOfLineHasItsLook) {
    enum class Look { Plain, Dim, Bold, Error };
    struct Line {
        std::string line;
        Look look;
    };
    std::vector<Line> lines = {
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
        {"< proxy", Look::Plain},
        {" 1  entries found: #", Look::Plain},
    };
    const std::string foldoc = ReadBytes(std::filesystem::path(LEXON_SOURCE_DIR) / "tests" /
                                         "fixtures" / "replies" / "define_foldoc_proxy.bin");
    // After its "150" line, which the client shows as the count above.
    for (std::size_t at = foldoc.find("\r\n") + 2; at < foldoc.size();) {
        const std::size_t end = foldoc.find("\r\n", at);
        const std::string line = foldoc.substr(at, end - at);
        lines.push_back({line, line.starts_with("151 ")                  ? Look::Bold
                               : line == "." || line.starts_with("250 ") ? Look::Dim
                                                                         : Look::Plain});
        at = end + 2;
    }
    ASSERT_TRUE(lines[15].line.starts_with("151 \"proxy\" foldoc ")) << lines[15].line;
    std::string text;
    for (const auto& l : lines)
        text += l.line + "\r\n";
    for (const bool inPieces : {true, false}) {
        for (const QPalette& palette : {QPalette(), DarkPalette()}) {
            SCOPED_TRACE(inPieces ? "in pieces" : "in one piece");
            QPlainTextEdit pane;
            pane.setPalette(palette);
            TranscriptStyler styler(&pane);
            TranscriptView view(&pane, {});
            view.OnAppended(
                [&](int start, const QString& shown) { styler.Appended(start, shown); });
            pane.resize(inPieces ? QSize(500, 400) : QSize(523, 281));
            pane.show();
            for (std::size_t at = 0; at < text.size(); at += inPieces ? 7 : text.size()) {
                view.Append(text.substr(at, inPieces ? 7 : text.size()));
                pane.viewport()->repaint();
            }
            EXPECT_EQ(view.Text(), text) << "the text is unchanged";
            // Every row is drawn with its looks.
            for (const int at : {0, pane.verticalScrollBar()->maximum()}) {
                pane.verticalScrollBar()->setValue(at);
                pane.viewport()->grab();
            }
            for (QTextBlock b = pane.document()->begin(); b.isValid(); b = b.next())
                EXPECT_EQ(b.layout()->formats(), TranscriptStyler::LooksOf(b, palette))
                    << b.text().toStdString();
            const int textLightness = palette.color(QPalette::Text).lightness();
            for (int n = 0; n < static_cast<int>(lines.size()); ++n) {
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
}

// A palette that changes while lines are shown (Windows' app mode, the desktop's
// theme) gives the rows already laid out the looks of the new one.
TEST(TranscriptStyleTest, LooksFollowAChangeOfPalette) {
    QPlainTextEdit pane;
    TranscriptStyler styler(&pane);
    TranscriptView view(&pane, {});
    view.OnAppended([&](int start, const QString& shown) { styler.Appended(start, shown); });
    pane.resize(500, 400);
    pane.show();
    view.Append("220 dictd\r\n! Not connected\r\nsee {bank}\r\n");
    pane.viewport()->grab();
    for (const QPalette& palette : {DarkPalette(), QPalette()}) {
        pane.setPalette(palette);
        pane.viewport()->grab();
        for (QTextBlock b = pane.document()->begin(); b.isValid(); b = b.next())
            EXPECT_EQ(b.layout()->formats(), TranscriptStyler::LooksOf(b, palette))
                << b.text().toStdString();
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
    EXPECT_EQ(form->focusWidget(), form->Edit1) << "the next word goes to the input line";
    EXPECT_EQ(form->Client().CommandState(), Awaited::Definitions);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return form->Client().CommandState() == Awaited::Plain; }));
    EXPECT_NE(form->TranscriptText().find("\r\n< hack value\r\n 1  entries found: #"),
              std::string::npos);
    EXPECT_EQ(form->Edit1->text(), "");

    // The same from the menu, for the selected text: a right click opens it with
    // "Look up" first, as the Menu key does.
    cursor.setPosition(brace + 1);
    cursor.setPosition(brace + 11, QTextCursor::KeepAnchor);
    form->Memo1->setTextCursor(cursor);
    form->Memo1->setFocus();
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return form->Client().CommandState() == Awaited::Plain; }));
    const auto echoes = [this] { return form->Memo1->toPlainText().count("< hack value"); };
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, point, form->Memo1->mapToGlobal(point));
    for (const bool rightClick : {true, false}) {
        SCOPED_TRACE(rightClick ? "right click" : "Menu key");
        const qsizetype before = echoes();
        QString first;
        QTimer::singleShot(0, [&first] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr)
                return;
            // As a click does: the menu closes, then its action runs.
            QAction* action = menu->actions().value(0);
            first = action->text();
            menu->close();
            action->trigger();
        });
        if (rightClick)
            QTest::mouseClick(form->windowHandle(), Qt::RightButton, {},
                              form->Memo1->viewport()->mapTo(form.get(), point));
        else  // the Menu key: the window system asks the focused control for its menu
            QApplication::sendEvent(form->Memo1, &menuKey);
        EXPECT_EQ(first, "Look up \"hack value\"");
        EXPECT_EQ(echoes(), before + 1);
        EXPECT_EQ(form->Client().LastWord(), "hack value");
        EXPECT_EQ(form->focusWidget(), form->Edit1);
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return form->Client().CommandState() == Awaited::Plain; }));
        form->Memo1->setFocus();
    }

    // Nothing selected: "Look up" is there, but there is nothing to look up.
    form->Memo1->setTextCursor(QTextCursor(form->Memo1->document()));
    std::unique_ptr<QMenu> menu(form->Links().Menu(point));
    EXPECT_EQ(menu->actions().value(0)->text(), "Look up");
    EXPECT_FALSE(menu->actions().value(0)->isEnabled());
}

// The Jargon File's "hacker" is taller than the view: its start shows, not its end.
// A reply starts at the echo of its look-up, and one Alt+Left goes to the one before;
// the first look-up, which connects, has the server's greeting between the two.
TEST_F(TranscriptReadingTest, ALongReplyShowsItsStart) {
    LookUpAndWait("apple");
    LookUpAndWait("hacker");
    const QScrollBar* bar = form->Memo1->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    const auto top = [this, bar] {
        return form->Memo1->document()->findBlockByNumber(bar->value()).text().toStdString();
    };
    EXPECT_EQ(top(), "< hacker");
    QTest::keyClick(form->Edit1, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(top(), "< apple");
    QTest::keyClick(form->Edit1, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(top(), "< hacker");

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

// After a look-up, Find starts at the first line in view, the new reply's echo: not
// at the caret, nor at a match left selected by an earlier search higher up.
TEST_F(TranscriptReadingTest, FindStartsAtTheFirstLineInView) {
    Connect();
    const QScrollBar* bar = form->Memo1->verticalScrollBar();
    QLineEdit* field = form->Find().Field();
    for (const bool searchedBefore : {false, true}) {
        SCOPED_TRACE(searchedBefore ? "after an earlier search" : "a first search");
        LookUpAndWait("hacker");
        if (searchedBefore) {
            QTest::keyClick(form->Edit1, Qt::Key_F, Qt::ControlModifier);
            QTest::keyClicks(field, "hack");
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClick(field, Qt::Key_Escape);
            ASSERT_EQ(form->Memo1->textCursor().selectedText(), "hack");
            form->Edit1->setFocus();
        }
        LookUpAndWait("hacker");
        const int echo = bar->value();
        ASSERT_EQ(form->Memo1->document()->findBlockByNumber(echo).text().toStdString(),
                  "< hacker");
        QTest::keyClick(form->Edit1, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(field, "hack");
        EXPECT_EQ(form->Memo1->textCursor().block().blockNumber(), echo);
        EXPECT_EQ(bar->value(), echo) << "the view stays";
        QTest::keyClick(field, Qt::Key_Escape);
        form->SetTranscriptText("");
    }
}

// Text that comes while the bar is open is searched once it has all come, and the
// view stays with it; only the matches in view are highlighted.
TEST_F(TranscriptReadingTest, FindKeepsUpWithTextThatComes) {
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "apple " + std::to_string(i) + "\r\n";
    form->SetTranscriptText(text);
    QTest::keyClick(form->Edit1, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(form->Find().Field(), "apple");
    ASSERT_TRUE(Count().ends_with(" of 200")) << Count();
    const QScrollBar* bar = form->Memo1->verticalScrollBar();
    for (int i = 0; i < 100; ++i) {
        form->AppendTranscript("more apple\r\n");
        QApplication::processEvents();
        EXPECT_TRUE(form->Memo1->extraSelections().isEmpty()) << "nothing out of date";
    }
    EXPECT_TRUE(Count().ends_with(" of 200")) << Count();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Count().ends_with(" of 300"); })) << Count();
    EXPECT_EQ(bar->value(), bar->maximum()) << "the view stays with the new text";
    const qsizetype highlighted = form->Memo1->extraSelections().size();
    EXPECT_GT(highlighted, 0);
    EXPECT_LT(highlighted, 60) << "only what is in view";
    // The next match is the first one in view.
    QTest::keyClick(form->Find().Field(), Qt::Key_Return);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(form->Memo1->textCursor().selectedText(), "apple");
}

// The bounds of the pixels of `image` for which `ink` holds; empty when none does.
QRect InkBounds(const QImage& image, const std::function<bool(int x, int y)>& ink) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (ink(x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// IPA's nasal vowel in "garçon /gaʀsɔ̃/", at 8 steps larger: the tilde is drawn above
// its ɔ, not below the line.
TEST_F(TranscriptReadingTest, ACombiningMarkSitsOnItsLetter) {
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(form->Edit1, Qt::Key_Plus, Qt::ControlModifier);
    const auto render = [this](const char* utf8) {
        form->SetTranscriptText("");
        form->AppendTranscriptUtf8(utf8);
        form->Memo1->verticalScrollBar()->setValue(0);
        return form->Memo1->viewport()->grab().toImage();
    };
    const QImage bare = render("s\xC9\x94\r\nbachelor\r\n");
    const QImage marked = render("s\xC9\x94\xCC\x83\r\nbachelor\r\n");
    ASSERT_EQ(bare.size(), marked.size());
    const QRgb background = bare.pixel(bare.width() - 1, 0);
    // The ɔ: the ink of the first row right of the s.
    const int letter =
        form->Memo1->cursorRect(QTextCursor(form->Memo1->document()->findBlockByNumber(0))).x() +
        form->Memo1->fontMetrics().horizontalAdvance("s");
    const int rowEnd =
        form->Memo1->cursorRect(QTextCursor(form->Memo1->document()->findBlockByNumber(1))).top();
    const QRect o = InkBounds(bare, [&](int x, int y) {
        return x >= letter && y < rowEnd && bare.pixel(x, y) != background;
    });
    const QRect tilde =
        InkBounds(marked, [&](int x, int y) { return marked.pixel(x, y) != bare.pixel(x, y); });
    ASSERT_FALSE(o.isEmpty());
    ASSERT_FALSE(tilde.isEmpty());
    EXPECT_LT(tilde.bottom(), o.top()) << "above the letter";
    EXPECT_GT(tilde.center().x(), o.left());
    EXPECT_LT(tilde.center().x(), o.right());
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
