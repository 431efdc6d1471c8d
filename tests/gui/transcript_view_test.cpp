// The transcript pane: the text it gives back is the text it was given, however long
// its lines; and it keeps only its newest text and lines, saying so on its first line.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <string>

#include "ui/transcript/transcript_view.h"

namespace lexon::test {
namespace {

QString Q(const char* utf8) {
    return QString::fromUtf8(utf8);
}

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

// UTF-8 from a server, cut by the network anywhere: at every split point the pane
// shows what the whole text decodes to, a malformed or cut-off byte as one U+FFFD.
TEST(TranscriptViewTest, Utf8AtEverySplitPoint) {
    QPlainTextEdit pane;
    TranscriptView view(&pane, {.lineLength = 4096, .keep = 1 << 20});
    const QString bad(QChar(0xFFFD));
    const struct {
        const char* name;
        std::string bytes;
        QString shown;
    } cases[] = {
        {"two bytes: Latin, IPA, Greek, Cyrillic",
         "gar\xC3\xA7on /ga\xCA\x80s\xC9\x94\xCC\x83/ "
         "\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82 "
         "\xD0\xB6\xD0\xB8\xD0\xB7\xD0\xBD\xD1\x8C\r\n",
         Q("garçon /gaʀsɔ̃/ λόγος жизнь\n")},
        {"three bytes: quotes, dash, euro, CJK",
         "\xE2\x80\x9C"
         "a\xE2\x80\x9D \xE2\x80\x93 5 \xE2\x82\xAC \xE6\x97\xA5\xE6\x9C\xAC",
         Q("“a” – 5 € 日本")},
        {"four bytes: emoji and a CJK extension", "x\xF0\x9F\x98\x80y\xF0\xA0\x80\x8B", Q("x😀y𠀋")},
        {"malformed: lone continuation, bad lead, invalid second byte",
         "a\x80"
         "b\xFF"
         "c\xC3(d",
         Q("a") + bad + "b" + bad + "c" + bad + "(d"},
        {"malformed: overlong and surrogate", "\xC0\xAF|\xED\xA0\x80|",
         bad + bad + "|" + bad + bad + bad + "|"},
        {"truncated in the middle",
         "\xE2\x82"
         "a\xF0\x9F\x98"
         "b",
         bad + bad + Q("a") + bad + bad + bad + "b"},
        {"truncated at the end", "ok \xF0\x9F\x98", Q("ok ") + bad + bad + bad},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t at = 0; at <= c.bytes.size(); ++at) {
            SCOPED_TRACE(at);
            view.SetText("");
            view.AppendUtf8(c.bytes.substr(0, at));
            view.AppendUtf8(c.bytes.substr(at));
            view.Append("");  // the end of the server's text
            EXPECT_EQ(pane.toPlainText(), c.shown);
        }
    }
}

// A character cut off by the end of the server's text shows before what follows it.
TEST(TranscriptViewTest, CutOffCharacterShowsBeforeTheNextText) {
    QPlainTextEdit pane;
    TranscriptView view(&pane, {.lineLength = 4096, .keep = 1 << 20});
    view.AppendUtf8("caf\xC3");
    EXPECT_EQ(pane.toPlainText(), "caf");
    view.Append("\r\n< x");
    EXPECT_EQ(pane.toPlainText(), Q("caf\uFFFD\n< x"));
}

// A long UTF-8 line is cut into rows by characters: never between the two halves of a
// character beyond U+FFFF.
TEST(TranscriptViewTest, LongUtf8LinesBreakBetweenCharacters) {
    QPlainTextEdit pane;
    TranscriptView view(&pane, {.lineLength = 3, .keep = 1000});
    view.AppendUtf8("a\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xCE\xBB\r\n");
    EXPECT_EQ(pane.toPlainText(), Q("a😀\n😀λ\n"));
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

// Floods of every shape: the pane never holds more than its limits, never inserts
// what it would drop at once, and keeps the newest text whole.
// A large reply that the limits allow is shown whole: only what would be dropped at
// once stays out.
TEST(TranscriptViewTest, APieceWithinTheLimitsGoesInWhole) {
    QPlainTextEdit pane;
    TranscriptView view(&pane, {.lineLength = 100, .keep = 20000, .keepLines = 500});
    std::string piece;
    for (int i = 0; i < 400; ++i)
        piece += "line " + std::to_string(i) + "\r\n";
    view.Append(piece);
    EXPECT_EQ(view.Text(), piece);
}

TEST(TranscriptViewTest, FloodsOfEveryShapeStayWithinTheLimits) {
    const TranscriptView::Limits limits{.lineLength = 100, .keep = 20000, .keepLines = 500};
    const struct {
        const char* name;
        std::string unit;
    } shapes[] = {
        {"empty lines", "\r\n"},
        {"3-byte lines", "a\r\n"},
        {"80-byte lines", std::string(78, 'l') + "\r\n"},
        {"one long line", "0123456789"},
        {"lines longer than the pane keeps", std::string(30000, 'y') + "\r\n"},
    };
    for (const auto& shape : shapes) {
        for (const std::size_t pieceSize : {std::size_t{600}, std::size_t{1} << 20}) {
            SCOPED_TRACE(std::string(shape.name) + ", pieces of " + std::to_string(pieceSize));
            QPlainTextEdit pane;
            TranscriptView view(&pane, limits);
            int mostAdded = 0;
            QObject::connect(
                pane.document(), &QTextDocument::contentsChange,
                [&mostAdded](int, int, int added) { mostAdded = std::max(mostAdded, added); });
            std::string piece;
            while (piece.size() < pieceSize)
                piece += shape.unit;
            std::string all;
            // Well past both limits, in pieces that fit and in pieces that do not.
            for (int i = 0; i < 3 || all.size() < 4 * static_cast<std::size_t>(limits.keep); ++i) {
                view.Append(piece);
                all += piece;
                ASSERT_LE(pane.document()->characterCount() - 1, limits.keep);
                ASSERT_LE(pane.document()->blockCount(), limits.keepLines);
            }
            EXPECT_LE(mostAdded, limits.keep + 1) << "text dropped at once is not inserted";
            const std::string text = view.Text();
            EXPECT_TRUE(text.starts_with(std::string(kDroppedNotice) + "\r\n"))
                << text.substr(0, 80);
            EXPECT_EQ(text.find(kDroppedNotice, 1), std::string::npos) << "one notice";
            const std::string kept = text.substr(std::string(kDroppedNotice).size() + 2);
            EXPECT_TRUE(all.ends_with(kept)) << "the newest text, as it came";
            EXPECT_GT(kept.size(), 400u);
        }
    }
}

}  // namespace
}  // namespace lexon::test
