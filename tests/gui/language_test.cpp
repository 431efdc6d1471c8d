// The windows in the user's language: under a German locale the captions, hints,
// message boxes and the client's own transcript lines are German, umlauts intact
// through the local code page; under the C and English locales they are the
// program's own English texts.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <ostream>

#include "support/settings_fixture.h"
#include "ui/main_window/main_window.h"
#include "ui/qt/message_box.h"
#include "ui/qt/text.h"
#include "ui/qt/translations.h"
#include "ui/setup/setup_dialog.h"

namespace lexon::test {
namespace {

struct Texts {
    const char* locale;
    QString connect, connectHint, setup, allDatabases, caption, errorTitle, noServer;
};

// Tests are named by their locale alone.
void PrintTo(const Texts& texts, std::ostream* out) {
    *out << texts.locale;
}

class LanguageTest : public SettingsFixture, public ::testing::WithParamInterface<Texts> {};

TEST_P(LanguageTest, WindowsBoxesAndTranscriptSpeakTheLocalesLanguage) {
    const Texts& expected = GetParam();
    Translations translations{QLocale(expected.locale)};
    translations.InstallInApplication();
    TForm1 main(files, base.path());
    TForm2 setup(&main, files);

    EXPECT_EQ(main.Button1->text(), expected.connect);
    EXPECT_EQ(main.Button1->toolTip(), expected.connectHint);
    EXPECT_EQ(main.Setup->text(), expected.setup);
    EXPECT_EQ(main.DBs->itemText(0), expected.allDatabases);
    EXPECT_EQ(setup.windowTitle(), expected.setup);
    ASSERT_NE(setup.findChild<QLabel*>("Label6"), nullptr);
    EXPECT_EQ(setup.findChild<QLabel*>("Label6")->text(), expected.caption);

    MessageBoxes::ClearShown();
    main.Client().DefInfoClick();
    ASSERT_EQ(MessageBoxes::ShownBoxes().size(), 1u);
    EXPECT_EQ(ToQt(MessageBoxes::ShownBoxes()[0].title), expected.errorTitle);

    main.Client().Button1Click();
    EXPECT_EQ(ToQt(main.TranscriptText()), expected.noServer + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageTest,
    ::testing::Values(Texts{"C", "Connect", "Connect/Disconnect", "Setup", "All dics", "Caption",
                            "Error", "! No server selected"},
                      Texts{"en_US", "Connect", "Connect/Disconnect", "Setup", "All dics",
                            "Caption", "Error", "! No server selected"},
                      Texts{"de_DE", "Verbinden", "Verbinden/Trennen", "Einrichtung",
                            "Alle Wörterbücher", "Name", "Fehler", "! Kein Server ausgewählt"}),
    [](const auto& row) { return std::string(row.param.locale); });

}  // namespace
}  // namespace lexon::test
