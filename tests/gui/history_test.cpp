// The words looked up, kept in history.txt beside the settings, and going back and
// forward through the replies in the transcript.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <filesystem>
#include <string>
#include <vector>

#include "client/word_history.h"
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

// The Go menu shows each word as it was typed: an "&" in it marks no shortcut key.
TEST_F(HistoryTest, TheGoMenuShowsWordsAsTyped) {
    WriteBytes(base / "history.txt", "cat\nR&D\nTom && Jerry\n");
    Start();
    QMenu* go = form->Menus().Go;
    emit go->aboutToShow();
    const QList<QAction*> entries = go->actions();
    ASSERT_GE(entries.size(), 3);
    const std::vector<QString> words = {"Tom && Jerry", "R&D", "cat"};
    for (std::size_t i = 0; i < words.size(); ++i) {
        const QString text = entries[entries.size() - 3 + static_cast<int>(i)]->text();
        EXPECT_TRUE(QKeySequence::mnemonic(text).isEmpty()) << text.toStdString();
        // What the menu draws: "&&" is one "&", a lone "&" underlines the next letter.
        QString drawn;
        for (int at = 0; at < text.size(); ++at)
            if (text[at] != '&' || (++at < text.size() && text[at] == '&'))
                drawn += text[at];
        EXPECT_EQ(drawn, words[i]);
    }
    entries[entries.size() - 2]->trigger();
    EXPECT_NE(form->TranscriptText().find("< R&D\r\n"), std::string::npos);
}

// A history.txt that has outgrown what a start reads (written by an older version, or
// by hand) gives its newest words, and the next write keeps them.
TEST_F(HistoryTest, AnOvergrownFileGivesItsNewestWordsAndKeepsThem) {
    const auto word = [](int i) { return "word" + std::to_string(i) + std::string(1000, 'x'); };
    std::string planted;
    for (int i = 0; i < 1100; ++i)
        planted += word(i) + "\n";
    ASSERT_GT(planted.size(), WordHistory::kMostFileBytes);
    WriteBytes(base / "history.txt", planted);
    Start();
    ASSERT_EQ(form->RecentWords(1), std::vector<QString>{QString::fromStdString(word(1099))});
    form->Client().LookUp("cat");
    ASSERT_TRUE(form->close());

    const std::vector<std::string> lines = HistoryLines();
    ASSERT_EQ(lines.size(), 1000u);
    EXPECT_EQ(lines.front(), word(101));
    EXPECT_EQ(lines[998], word(1099));
    EXPECT_EQ(lines.back(), "cat");
}

// Two windows on one settings folder (two sessions of one user): each write takes in
// the words the other wrote, so neither loses the other's, and the window lists them.
TEST_F(HistoryTest, TwoWindowsOnOneFolderKeepEachOthersWords) {
    WriteBytes(base / "history.txt", "old\nshared\n");
    Start();
    TForm1 other(files, base.path());
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form->Client().LookUp("cat");
    other.Client().LookUp("dog");
    other.Client().LookUp("shared");
    ASSERT_TRUE(other.close());
    EXPECT_EQ(HistoryLines(), (std::vector<std::string>{"old", "dog", "shared"}));

    form->Client().LookUp("emu");
    EXPECT_TRUE(QTest::qWaitFor([this] { return HistoryLines().size() == 5; }, 10000));
    EXPECT_EQ(HistoryLines(), (std::vector<std::string>{"old", "dog", "shared", "cat", "emu"}));
    EXPECT_EQ(form->RecentWords(5), (std::vector<QString>{"emu", "cat", "shared", "dog", "old"}));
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
