// The windows in the user's language: under a German, French or Spanish locale the
// captions, hints, message boxes and the client's own transcript lines are in that
// language, accented letters intact through the local code page; under the C and
// English locales they are the program's own English texts. In every language each
// menu's entries, and the menu bar's titles, have keys of their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <memory>
#include <ostream>

#include "support/settings_fixture.h"
#include "ui/main_window/keyboard_help.h"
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

    // Alt and a letter reach one menu, and within it one entry.
    auto* bar = main.findChild<QMenuBar*>("MenuBar");
    ASSERT_NE(bar, nullptr);
    const auto expectDistinctKeys = [](const QList<QAction*>& actions) {
        QSet<QChar> keys;
        for (const QAction* action : actions) {
            const QString text = action->text();
            const qsizetype amp = text.indexOf('&');
            if (!action->isVisible() || action->isSeparator() || amp < 0 || amp + 1 >= text.size())
                continue;
            const QChar key = text.at(amp + 1).toLower();
            EXPECT_FALSE(keys.contains(key)) << text.toStdString();
            keys.insert(key);
        }
    };
    expectDistinctKeys(bar->actions());
    for (const QAction* title : bar->actions())
        if (title->menu() != nullptr) {
            SCOPED_TRACE(title->text().toStdString());
            expectDistinctKeys(title->menu()->actions());
        }

    // The keys page names Ctrl, Shift and Alt one way throughout, as the menus do.
    QStringList modifiers;
    for (const int mods : {0, 1, 2, 3, 4, 5, 6, 7}) {
        const Qt::KeyboardModifiers held((mods & 1 ? Qt::ControlModifier : Qt::NoModifier) |
                                         (mods & 2 ? Qt::ShiftModifier : Qt::NoModifier) |
                                         (mods & 4 ? Qt::AltModifier : Qt::NoModifier));
        modifiers << QKeySequence(QKeyCombination(held, Qt::Key_A))
                         .toString(QKeySequence::NativeText)
                         .chopped(1);
    }
    ShowKeyboardHelp(&main, *bar, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W));
    auto* page = main.findChild<QWidget*>("KeyboardHelp");
    ASSERT_NE(page, nullptr);
    const QRegularExpression keyCell("<td><b>(.*?)</b></td>");
    for (const auto& cell : keyCell.globalMatch(page->findChild<QLabel*>()->text())) {
        for (const QString& keys : cell.captured(1).split(", ")) {
            const qsizetype plus = keys.lastIndexOf('+', -2);
            EXPECT_TRUE(modifiers.contains(keys.left(plus + 1))) << keys.toStdString();
        }
    }
}

// A window manager draws the box's title, the program's name, in the desktop's title
// font beside the title bar's icon and buttons; a box sized to a short message in
// another language cut it to "Le…nt".
TEST(ErrorBoxTest, LeavesRoomForItsTitle) {
    Translations translations{QLocale("fr_FR")};
    translations.InstallInApplication();
    const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    // The title, and an icon and three buttons about a line high each.
    const int need = title.horizontalAdvance(QApplication::applicationName()) + 4 * title.height();
    int width = 0;
    QTimer::singleShot(0, [&width] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        width = box->width();
        box->accept();
    });
    MessageBoxes::SetDefaultAnswer(std::nullopt);
    MessageBoxes::ShowError(nullptr, "! Erreur");
    MessageBoxes::SetDefaultAnswer(MsgResult::Ok);
    EXPECT_GE(width, need);
}

// Qt's own texts come with the program: its standard buttons and the edit menu of a
// text box speak the language on a system without Qt's translations too.
TEST(QtTextsTest, StandardButtonsAndMenusSpeakTheLocalesLanguage) {
    struct Row {
        const char* locale;
        QString cancel, undo;
    };
    const Row rows[] = {{"de_DE", "Abbrechen", "&Rückgängig"},
                        {"fr_FR", "Annuler", "&Annuler"},
                        {"es_ES", "Cancelar", "&Deshacer"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.locale);
        Translations translations{QLocale(row.locale)};
        translations.InstallInApplication();
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), row.cancel);
        QLineEdit edit;
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        EXPECT_EQ(menu->actions().value(0)->text().section('\t', 0, 0), row.undo);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageTest,
    ::testing::Values(Texts{"C", "Connect", "Connect/Disconnect", "Setup", "All dics", "Caption",
                            "Error", "! No server selected"},
                      Texts{"en_US", "Connect", "Connect/Disconnect", "Setup", "All dics",
                            "Caption", "Error", "! No server selected"},
                      Texts{"de_DE", "Verbinden", "Verbinden/Trennen", "Einrichtung",
                            "Alle Wörterbücher", "Name", "Fehler", "! Kein Server ausgewählt"},
                      Texts{"fr_FR", "Connecter", "Connecter/Déconnecter", "Configuration",
                            "Tous les dictionnaires", "Nom", "Erreur",
                            "! Aucun serveur sélectionné"},
                      Texts{"es_ES", "Conectar", "Conectar/Desconectar", "Configuración",
                            "Todos los diccionarios", "Nombre", "Error",
                            "! Ningún servidor seleccionado"}),
    [](const auto& row) { return std::string(row.param.locale); });

}  // namespace
}  // namespace lexon::test
