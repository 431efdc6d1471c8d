// The transcript pane: the text it gives back is the text it was given, however long
// its lines; and it keeps only its newest text, saying so on its first line.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTextBlock>
#include <string>

#include "ui/transcript_view.h"

namespace lexon::test {
namespace {

int LongestRow(const QPlainTextEdit& pane) {
    int longest = 0;
    for (QTextBlock b = pane.document()->begin(); b.isValid(); b = b.next())
        longest = std::max(longest, b.length() - 1);
    return longest;
}

TEST(TranscriptViewTest, LongLinesComeBackWhole) {
    QPlainTextEdit pane;
    TranscriptView view(&pane, {.lineLength = 10, .keep = 1000});
    const struct {
        const char* name;
        std::vector<std::string> pieces;
        std::string text;
        bool atLineStart;
    } cases[] = {
        {"one line in pieces", {"0123456", "789012345", "6789"}, "01234567890123456789", false},
        {"exactly a row, then a line end", {"0123456789", "\r\n"}, "0123456789\r\n", true},
        {"a long line between short ones",
         {"ab\r\n", std::string(25, 'x') + "\r\ncd"},
         "ab\r\n" + std::string(25, 'x') + "\r\ncd",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view.SetText("");
        for (const std::string& piece : c.pieces)
            view.Append(piece);
        EXPECT_EQ(view.Text(), c.text);
        EXPECT_EQ(view.AtLineStart(), c.atLineStart);
        EXPECT_LE(LongestRow(pane), 10);
    }
}

TEST(TranscriptViewTest, KeepsItsNewestTextAndSaysSo) {
    QPlainTextEdit pane;
    TranscriptView view(&pane, {.lineLength = 100, .keep = 1000});
    std::string all;
    for (int i = 0; i < 200; ++i) {
        const std::string line = "line " + std::to_string(i) + "\r\n";
        view.Append(line);
        all += line;
        ASSERT_LE(pane.document()->characterCount() - 1, 1000);
    }
    const std::string text = view.Text();
    EXPECT_TRUE(text.starts_with(std::string(kDroppedNotice) + "\r\nline ")) << text.substr(0, 80);
    EXPECT_TRUE(all.ends_with(text.substr(text.find("\r\n") + 2))) << "whole lines, the newest";
    EXPECT_GT(text.size(), 800u);
    EXPECT_EQ(text.find(kDroppedNotice, 1), std::string::npos) << "one notice";
    EXPECT_FALSE(pane.document()->isUndoRedoEnabled()) << "undo would keep what was dropped";

    // A line longer than what the pane keeps is cut, and the pane stays bounded.
    view.Append(std::string(3000, 'y'));
    EXPECT_LE(pane.document()->characterCount() - 1, 1000);
    EXPECT_TRUE(view.Text().starts_with(kDroppedNotice));
    EXPECT_TRUE(view.Text().ends_with("yyyy"));
}

}  // namespace
}  // namespace lexon::test
