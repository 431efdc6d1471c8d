// Windows' dark app mode: the mode read from the user's setting, and the looks that
// dark mode gives and light mode takes back while the program runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QStyle>

#include "ui/qt/app_mode.h"

namespace lexon::test {
namespace {

// Only a stored 0 gives dark mode; 1, 2 and a missing setting all give light mode.
TEST(AppModeTest, OnlyAZeroSettingIsDark) {
    const std::pair<std::optional<unsigned long>, AppMode> rows[] = {
        {0, AppMode::Dark},
        {1, AppMode::Light},
        {2, AppMode::Light},
        {std::nullopt, AppMode::Light},
    };
    // value_or(999) only labels the failure message for the row without a setting.
    for (const auto& [setting, mode] : rows)
        EXPECT_EQ(AppModeOf(setting), mode) << setting.value_or(999);
}

TEST(AppModeTest, DarkModeIsFusionOnADarkPaletteAndLightModeTakesItBack) {
    // The starting style and palette are kept so the later switch to light mode can be compared
    // with them.
    const QString startStyle = QApplication::style()->name();
    const QPalette start = QApplication::palette();

    ApplyAppMode(AppMode::Dark);
    EXPECT_EQ(QApplication::style()->name(), "fusion");
    // A new line edit shows whether widgets pick up the dark palette as well as the application.
    QLineEdit edit;
    for (const QPalette& palette : {QApplication::palette(), edit.palette()}) {
        // QColor lightness runs from 0 to 255: every background must be below 80 and every text
        // colour above 180.
        for (const QPalette::ColorRole ground :
             {QPalette::Window, QPalette::Base, QPalette::Button})
            EXPECT_LT(palette.color(ground).lightness(), 80) << ground;
        for (const QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text,
                                               QPalette::ButtonText, QPalette::HighlightedText})
            EXPECT_GT(palette.color(text).lightness(), 180) << text;
        // Disabled text must still be lighter than the base it is drawn on.
        EXPECT_GT(palette.color(QPalette::Disabled, QPalette::Text).lightness(),
                  palette.color(QPalette::Base).lightness());
    }

    ApplyAppMode(AppMode::Light);
    EXPECT_EQ(QApplication::style()->name(), startStyle);
    // These three roles must come back exactly as they started.
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Text})
        EXPECT_EQ(QApplication::palette().color(role), start.color(role)) << role;
    // A line edit made after the switch back must get the starting base colour, not a dark one
    // left over.
    EXPECT_EQ(QLineEdit().palette().color(QPalette::Base), start.color(QPalette::Base));
}

}  // namespace
}  // namespace lexon::test
