// The words looked up, kept in history.txt beside the settings, and going back and
// forward through the replies in the transcript.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <filesystem>
#include <string>
#include <vector>

#include "support/main_window_fixture.h"
#include "support/peers.h"
#include "ui/main_window/main_window.h"

namespace lexon::test {
namespace {

class HistoryTest : public MainWindowFixture {
  protected:
    void SetUp() override { WriteSettings({{"Test dictd", "127.0.0.1", DictdPort(), false, {}}}); }
    void Start() {
        Build();
        ShowAndActivate();
    }
    std::vector<std::string> HistoryLines() const {
        std::vector<std::string> lines;
        const std::string text = ReadBytes(base / "history.txt");
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find('\n', at);
            lines.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        return lines;
    }
};

// Typed, from a link, from the command line: every word goes in, a repeat moves to
// the end, and the oldest go past 1,000. Raw lines are no words.
TEST_F(HistoryTest, EveryWordLookedUpIsKept) {
    std::string planted;
    for (int i = 0; i < 999; ++i)
        planted += "w" + std::to_string(i) + "\n";
    WriteBytes(base / "history.txt", planted);
    Start();
    const auto type = [this](const char* text) {
        form->Edit1->setText(text);
        QTest::keyClick(form->Edit1, Qt::Key_Return);
    };
    type("cat");
    form->LookUp("dog");  // what a click on a link does
    form->Client().LookUp("zither");
    type("!SHOW SERVER");
    type(" cat ");
    EXPECT_EQ(form->RecentWords(3), (std::vector<QString>{"cat", "zither", "dog"}));
    ASSERT_TRUE(form->close());

    const std::vector<std::string> lines = HistoryLines();
    ASSERT_EQ(lines.size(), 1000u);
    EXPECT_EQ(lines.front(), "w2");
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
              (std::vector<std::string>{"w998", "dog", "zither", "cat"}));
}

// A word looked up is on disk soon after, not only when the window closes: a session
// that ends without closing it (a crash, a power cut) keeps what it looked up.
TEST_F(HistoryTest, AWordLookedUpIsWrittenWithoutAClose) {
    Start();
    form->Edit1->setText("cat");
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            return std::filesystem::exists(base / "history.txt") &&
                   HistoryLines() == std::vector<std::string>{"cat"};
        },
        10000));
}

// Alt+Left and Alt+Right, and the mouse's back and forward buttons, move the view
// from reply start to reply start; nothing goes to the server.
TEST_F(HistoryTest, BackAndForwardMoveTheViewBetweenReplies) {
    Start();
    std::vector<int> starts;
    for (const char* word : {"one", "two", "three"}) {
        // The echo, then the reply on the line after it, as a look-up shows them.
        form->AppendTranscript(std::string("\r\n< ") + word + "\r\n");
        starts.push_back(form->Memo1->document()->blockCount() - 2);
        form->MarkReplyStart();
        std::string body = " 1 entries found: #\r\n";
        for (int line = 0; line < 60; ++line)
            body += std::string(word) + " line " + std::to_string(line) + "\r\n";
        form->AppendTranscript(body);
        form->ShowReplyStart();
    }
    QScrollBar* bar = form->Memo1->verticalScrollBar();
    bar->setValue(bar->maximum());
    const std::string text = form->TranscriptText();

    // At the end, inside the last reply: back goes to its start first.
    const auto top = [bar] { return bar->value(); };
    QTest::keyClick(form->Edit1, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(top(), starts[2]);
    QTest::keyClick(form->Edit1, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(top(), starts[1]);
    QTest::keyClick(form->Edit1, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(top(), starts[0]);
    QTest::keyClick(form->Edit1, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(top(), starts[0]) << "nothing before the first reply";
    QTest::keyClick(form->Edit1, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(top(), starts[1]);
    QTest::mouseClick(form->Memo1->viewport(), Qt::ForwardButton);
    EXPECT_EQ(top(), starts[2]);
    QTest::mouseClick(form->Memo1->viewport(), Qt::BackButton);
    EXPECT_EQ(top(), starts[1]);

    // Scrolled by hand into the first reply, back goes to its start.
    bar->setValue(starts[0] + 30);
    QTest::keyClick(form->Edit1, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(top(), starts[0]);

    EXPECT_EQ(form->TranscriptText(), text);
    EXPECT_FALSE(form->Socket().Active() || form->Socket().Connecting()) << "no request";
    EXPECT_EQ(form->Edit1->text(), "");
}

}  // namespace
}  // namespace lexon::test
