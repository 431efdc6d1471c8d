// Completion while typing, against the test dictd: the list under the input line
// offers the server's words, takes no key until Down enters it, and nothing of its
// MATCH shows in the transcript.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <string>

#include "support/main_window_fixture.h"
#include "support/peers.h"
#include "ui/main_window/main_window.h"
#include "ui/qt/message_box.h"

namespace lexon::test {
namespace {

class CompletionListTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        WriteSettings({{"Test dictd", "127.0.0.1", DictdPort(), false, {}}});
        Build();
        ShowAndActivate();
    }
    QListWidget* List() { return form->Completions().List(); }
    bool Offers(const char* word) {
        return List()->isVisible() && !List()->findItems(word, Qt::MatchExactly).isEmpty();
    }
    bool Shown(const std::string& text) {
        return form->TranscriptText().find(text) != std::string::npos;
    }
};

TEST_F(CompletionListTest, TheListOffersTheServersWordsAndDownEntersIt) {
    QTest::keyClicks(form->Edit1, "lexi");
    ASSERT_TRUE(QTest::qWaitFor([this] { return Offers("lexicon"); }));
    EXPECT_FALSE(form->Completions().Entered());
    EXPECT_FALSE(Shown("lexi")) << form->TranscriptText();
    EXPECT_FALSE(Shown("152")) << "the MATCH's reply stays out of the transcript";

    QTest::keyClick(form->Edit1, Qt::Key_Escape);
    EXPECT_FALSE(List()->isVisible());
    QTest::keyClick(form->Edit1, Qt::Key_Backspace);
    QTest::keyClick(form->Edit1, Qt::Key_I);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Offers("lexicon"); }));

    QTest::keyClick(form->Edit1, Qt::Key_Down);
    EXPECT_TRUE(form->Completions().Entered());
    EXPECT_EQ(List()->currentItem()->text(), "lexicon");
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    EXPECT_FALSE(List()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([this] { return Shown("-----------------------------"); }));
    EXPECT_TRUE(Shown("\r\n< lexicon\r\n 1  entries found: #\r\n")) << form->TranscriptText();
    EXPECT_FALSE(Shown("152"));
    EXPECT_EQ(form->RecentWords(), std::vector<QString>{"lexicon"});
}

// A fast typist's Enter looks up what was typed, whatever the list would offer; the
// history's words come first in the list.
TEST_F(CompletionListTest, EnterBeforeDownLooksUpTheTextAsTyped) {
    QTest::keyClicks(form->Edit1, "lexi");
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    EXPECT_FALSE(form->Completions().Resting()) << "no completion is asked for after Enter";
    // What was asked before Enter is answered before the look-up.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return form->Client().CommandState() == Awaited::Plain; }));
    EXPECT_FALSE(List()->isVisible()) << "no list after the look-up";

    form->LookUp("lexis-like");
    QTest::keyClicks(form->Edit1, "lexi");
    ASSERT_TRUE(QTest::qWaitFor([this] { return Offers("lexicon"); }));
    EXPECT_EQ(List()->item(0)->text(), "lexis-like");
}

// A list the user closed stays closed when the server's words come late, also for a
// click elsewhere; typing on asks again.
TEST_F(CompletionListTest, AClosedListStaysClosedUntilTheTextChanges) {
    const std::vector<std::string> late{"lexicon", "lexis"};
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Esc" : "focus elsewhere");
        form->Edit1->clear();
        form->Edit1->setFocus();
        QTest::keyClicks(form->Edit1, "lexi");
        ASSERT_TRUE(QTest::qWaitFor([this] { return Offers("lexicon"); }));
        if (escape)
            QTest::keyClick(form->Edit1, Qt::Key_Escape);
        else
            form->Memo1->setFocus();
        EXPECT_FALSE(List()->isVisible());
        form->ShowCompletions("lexi", late);
        EXPECT_FALSE(List()->isVisible()) << "a late reply brought the list back";

        form->Edit1->setFocus();
        QTest::keyClick(form->Edit1, Qt::Key_C);
        EXPECT_TRUE(QTest::qWaitFor([this] { return Offers("lexicon"); }));
    }
}

// A server that refuses: the attempt that the typing rest opened ends quietly, and
// the input line keeps every key; the look-up that Enter gives fails as one typed at
// once does, names the word it could not send, and the next Enter tries again.
class RefusingServerTest : public CompletionListTest {
  protected:
    void SetUp() override {
        WriteSettings({{"Refusing", "127.0.0.1", 1, false, {}}});  // nothing listens on port 1
        Build();
        ShowAndActivate();
    }
};

TEST_F(RefusingServerTest, AnAttemptOpenedByTypingEndsQuietlyAndEnterTriesAgain) {
    QTest::keyClicks(form->Edit1, "dic");
    ASSERT_TRUE(QTest::qWaitFor([this] { return Shown("< Connecting to Refusing"); }));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->Socket().Connecting(); }));
    EXPECT_EQ(MessageBoxes::ShownBoxes().size(), 0u) << "typing alone shows no box";
    EXPECT_TRUE(form->Edit1->hasFocus());

    QTest::keyClicks(form->Edit1, "tionary");
    EXPECT_EQ(form->Edit1->text(), "dictionary");
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([] { return !MessageBoxes::ShownBoxes().empty(); }));
    EXPECT_EQ(MessageBoxes::ShownBoxes()[0].text, "Connection refused");
    EXPECT_TRUE(Shown("\r\n< dictionary\r\n! Not sent, no connection: \"dictionary\"\r\n"))
        << form->TranscriptText();
    EXPECT_FALSE(form->Socket().Connecting());
    EXPECT_EQ(form->Client().CommandState(), Awaited::Plain);

    MessageBoxes::ClearShown();
    form->Edit1->setText("dictionary");
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([] { return !MessageBoxes::ShownBoxes().empty(); }));
}

}  // namespace
}  // namespace lexon::test
