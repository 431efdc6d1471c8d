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
    ASSERT_TRUE(QTest::qWaitFor([this] { return Shown("\r\n< lexi"); }));
    QTest::qWait(2 * CompletionList::kRestMs);
    EXPECT_FALSE(List()->isVisible()) << "no list after the look-up";

    form->LookUp("lexis-like");
    QTest::keyClicks(form->Edit1, "lexi");
    ASSERT_TRUE(QTest::qWaitFor([this] { return Offers("lexicon"); }));
    EXPECT_EQ(List()->item(0)->text(), "lexis-like");
}

}  // namespace
}  // namespace lexon::test
