// The text a look-up from another program takes: the primary selection where the
// platform has one (X11), else what was copied.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <optional>

#include "ui/popup/selected_text.h"

namespace lexon::test {
namespace {

TEST(SelectedTextTest, ReadsThePrimarySelectionWhereThePlatformHasOne) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("copied words"), QClipboard::Clipboard);
    const bool selection = clipboard->supportsSelection();
    if (selection)
        clipboard->setText(QStringLiteral("selected words"), QClipboard::Selection);

    QObject context;
    std::optional<QString> read;
    ReadSelectedText(&context, [&read](const QString& text) { read = text; });
    EXPECT_FALSE(read) << "the answer came before the call returned";
    ASSERT_TRUE(QTest::qWaitFor([&read] { return read.has_value(); }));
    EXPECT_EQ(read->toStdString(), selection ? "selected words" : "copied words");
}

}  // namespace
}  // namespace lexon::test
