// Finding words by a strategy in the main window, against the test dictd: the bar that
// Ctrl+M opens, its strategies from the server, and the words as links.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>

#include "support/main_window_fixture.h"
#include "support/peers.h"
#include "ui/main_window/main_window.h"

namespace lexon::test {
namespace {

class FindWordsTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        WriteSettings({{"Test dictd", "127.0.0.1", DictdPort(), false, {}}});
        Build();
        ShowAndActivate();
    }
};

// Not connected yet: the bar connects and fills with the server's strategies. Enter
// lists the words that the chosen one finds, a click on one looks it up, and the bar
// stands below the text with the find bar, covering neither.
TEST_F(FindWordsTest, TheWordsAStrategyFindsAreLinks) {
    const int textHeight = form->Memo1->viewport()->height();
    QTest::keyClick(form->Edit1, Qt::Key_M, Qt::ControlModifier);
    WordsBar& bar = form->FindWords();
    ASSERT_TRUE(bar.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), bar.Field());
    QComboBox* strategies = bar.Strategies();
    EXPECT_EQ(strategies->currentIndex(), -1);
    EXPECT_EQ(strategies->placeholderText(), "Asking the server...") << "until they come";
    ASSERT_TRUE(QTest::qWaitFor([strategies] { return strategies->count() > 0; }));
    EXPECT_EQ(strategies->itemText(0), "exact - Match headwords exactly");
    strategies->setCurrentIndex(strategies->findData("suffix"));
    QTest::keyClicks(bar.Field(), "tion");
    QTest::keyClick(bar.Field(), Qt::Key_Return);
    const std::string line = "> Words matching \"tion\" (suffix) in jargon: {barfulation}";
    ASSERT_TRUE(QTest::qWaitFor([this, &line] {
        return form->TranscriptText().find(line) != std::string::npos;
    })) << form->TranscriptText();
    EXPECT_TRUE(bar.isVisible()) << "open for the next text";

    QTest::keyClick(bar.Field(), Qt::Key_F, Qt::ControlModifier);
    const QRect text = form->Memo1->viewport()->geometry();
    EXPECT_LT(text.bottom(), form->Find().geometry().top());
    EXPECT_LT(form->Find().geometry().bottom(), bar.geometry().top());
    const QScrollBar* across = form->Memo1->horizontalScrollBar();
    EXPECT_LT(bar.geometry().bottom(), across->mapTo(form->Memo1, QPoint(0, 0)).y());
    QTest::keyClick(form->Find().Field(), Qt::Key_Escape);

    QTextCursor cursor(form->Memo1->document());
    cursor.setPosition(static_cast<int>(form->Memo1->toPlainText().indexOf("{documentation}")) + 3);
    form->Memo1->setTextCursor(cursor);
    form->Memo1->ensureCursorVisible();
    QTest::mouseClick(form->Memo1->viewport(), Qt::LeftButton, {},
                      form->Memo1->cursorRect(cursor).center());
    EXPECT_EQ(form->Client().LastWord(), "documentation");
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return form->Client().CommandState() == Awaited::Plain; }));
    EXPECT_NE(form->TranscriptText().find("\r\n< documentation\r\n 1  entries found: #"),
              std::string::npos);

    bar.Field()->setFocus();
    QTest::keyClick(bar.Field(), Qt::Key_Escape);
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form->Edit1) << "where the keys were before";
    EXPECT_EQ(form->Memo1->viewport()->height(), textHeight) << "the text takes the room back";
}

}  // namespace
}  // namespace lexon::test
