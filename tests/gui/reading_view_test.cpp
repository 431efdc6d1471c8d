// The reading view: the protocol's own lines hidden from view, never from the text,
// and long lines wrapped at the transcript's width; both kept for the next start.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <string>

#include "support/main_window_fixture.h"
#include "support/peers.h"
#include "support/temp_dir.h"
#include "ui/main_window/main_window.h"
#include "ui/transcript/protocol_lines.h"
#include "ui/transcript/transcript_styler.h"
#include "ui/transcript/transcript_view.h"

namespace lexon::test {
namespace {

class ReadingViewTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        WriteSettings({{"Test dictd", "127.0.0.1", DictdPort(), false, {}}});
        Start();
    }
    void Start() {
        Build();
        ShowAndActivate();
    }
    void LookUpAndWait(const std::string& word) {
        form->Edit1->setText(QString::fromStdString(word));
        QTest::keyClick(form->Edit1, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([this] {
            return form->Client().CommandState() == Awaited::Plain &&
                   form->TranscriptText().ends_with("-\r\n");
        }));
    }
    void ToggleProtocolLines() {
        QTest::keyClick(form->Edit1, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    }
    // The line of the transcript that starts with `start`.
    QTextBlock Line(const QString& start) const {
        for (QTextBlock b = form->Memo1->document()->begin(); b.isValid(); b = b.next())
            if (b.text().startsWith(start))
                return b;
        return {};
    }
    // How many times `needle` stands in the lines in view.
    int InView(const QString& needle) const {
        int count = 0;
        for (QTextBlock b = form->Memo1->document()->begin(); b.isValid(); b = b.next())
            if (b.isVisible())
                count += static_cast<int>(b.text().count(needle, Qt::CaseInsensitive));
        return count;
    }
    std::string FindCount() const { return form->Find().Count()->text().toStdString(); }
};

// Hidden before anything came: the lines of the connection and the look-up are hidden
// as they arrive. The Jargon File's "hacker" is taller than the view, and its start
// shows at the top.
TEST_F(ReadingViewTest, ProtocolLinesAreHiddenFromViewOnly) {
    ToggleProtocolLines();
    ASSERT_FALSE(form->ProtocolLinesShown());
    LookUpAndWait("hacker");
    const struct {
        const char* start;
        bool shown;
    } lines[] = {
        {"< Connecting to Test dictd ...", false},
        {"220 ", false},
        {"< hacker", true},
        {" 1  entries found: #", true},
        {"151 \"hacker\" jargon", false},
        {"hacker", true},
        {".", false},
        {"250 ok", false},
        {"-----------------------------", false},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.start);
        const QTextBlock block = Line(line.start);
        ASSERT_TRUE(block.isValid());
        EXPECT_EQ(block.isVisible(), line.shown);
    }
    const QScrollBar* bar = form->Memo1->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(form->Memo1->document()->findBlockByLineNumber(bar->value()).text(), "< hacker");
    // At its end the view is full: a hidden line takes no row.
    QTest::keyClick(form->Edit1, Qt::Key_End, Qt::ControlModifier);
    int rows = 0;
    for (QTextBlock b = form->Memo1->document()->findBlockByLineNumber(bar->value()); b.isValid();
         b = b.next())
        rows += b.isVisible() ? 1 : 0;
    EXPECT_GE(rows, bar->pageStep());

    // The text is all there.
    const QString received = form->Memo1->toPlainText();
    EXPECT_TRUE(received.contains("\n.\n250 ok")) << received.toStdString();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    form->Memo1->setFocus();
    QTest::keyClick(form->Memo1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form->Memo1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), received) << "Ctrl+A, Ctrl+C";

    // Find steps through the matches in view alone, then through all of them.
    int found[2] = {};
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        if (shown)
            ToggleProtocolLines();
        const int matches = found[shown] = InView("hacker");
        QTest::keyClick(form->Edit1, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(form->Find().Field(), "hacker");
        EXPECT_TRUE(FindCount().ends_with(" of " + std::to_string(matches))) << FindCount();
        for (int i = 0; i < matches; ++i) {
            QTest::keyClick(form->Find().Field(), Qt::Key_Return);
            EXPECT_TRUE(form->Memo1->textCursor().block().isVisible());
        }
        QTest::keyClick(form->Find().Field(), Qt::Key_Escape);
        form->Find().Field()->clear();
    }
    EXPECT_LT(found[0], found[1]) << "the 151 line holds one";
    for (const auto& line : lines)
        EXPECT_TRUE(Line(line.start).isVisible()) << line.start;
}

// With the oldest lines dropped, the notice shows and the first line kept stays
// hidden or shown as it was.
TEST(ProtocolLinesTest, TrimmingKeepsWhatIsHidden) {
    QPlainTextEdit pane;
    TranscriptStyler styler(&pane);
    ProtocolLines protocol(&pane);
    TranscriptView view(&pane, {.lineLength = 4096, .keep = 1 << 20, .keepLines = 20});
    view.OnAppended([&](int start, const QString& shown) {
        styler.Appended(start, shown);
        protocol.Appended(start, shown);
    });
    protocol.SetShown(false);
    const QString dashes(29, u'-');
    view.Append("220 dictd\r\n");
    // Each time the oldest lines are dropped, another line is the first one kept.
    for (int i = 0; i < 30; ++i) {
        view.Append(
            "< w\r\n 1  entries found: #\r\n151 \"w\" db\r\nw, the word\r\n.\r\n250 ok\r\n" +
            dashes.toStdString() + "\r\n");
        for (QTextBlock b = pane.document()->begin(); b.isValid(); b = b.next()) {
            SCOPED_TRACE(b.text().toStdString());
            const QString t = b.text();
            EXPECT_EQ(b.isVisible(), !(t.startsWith("220") || t.startsWith("151") || t == "." ||
                                       t.startsWith("250") || t == dashes));
        }
    }
    EXPECT_TRUE(pane.document()->begin().text().startsWith("! Older text removed"));
}

// Both are kept in view.ini for the next start; wrapped, a long line takes rows of the
// transcript's width.
TEST_F(ReadingViewTest, TheReadingViewIsKeptForTheNextStart) {
    EXPECT_TRUE(form->ProtocolLinesShown());
    EXPECT_FALSE(form->LinesWrapped());
    ToggleProtocolLines();
    form->WrapLines(true);
    ASSERT_TRUE(form->close());
    const std::string stored = ReadBytes(base / "view.ini");
    EXPECT_NE(stored.find("ProtocolLines=0\n"), std::string::npos) << stored;
    EXPECT_NE(stored.find("WrapLines=1\n"), std::string::npos) << stored;

    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_FALSE(form->ProtocolLinesShown());
    EXPECT_TRUE(form->LinesWrapped());
    form->SetTranscriptText("250 ok\r\n" + std::string(1000, 'x') + "\r\n");
    EXPECT_FALSE(form->Memo1->document()->begin().isVisible());
    QApplication::processEvents();
    const QTextBlock line = form->Memo1->document()->lastBlock().previous();
    EXPECT_GT(line.layout()->lineCount(), 1) << "wrapped";
    EXPECT_LE(line.layout()->boundingRect().width(), form->Memo1->viewport()->width());
}

}  // namespace
}  // namespace lexon::test
