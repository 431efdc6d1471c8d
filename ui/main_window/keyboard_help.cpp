#include "ui/main_window/keyboard_help.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>
#include <utility>

namespace lexon {
namespace {

constexpr const char* kContext = "lexon::KeyboardHelp";

QString Tr(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

// Keys that no menu entry carries. %1, %2 and %3 stand for Ctrl, Shift and Alt with
// their plus, named as the menus name them.
const std::pair<const char*, const char*> kOtherKeys[] = {
    {QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Enter (input line)"),
     QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Look up the word")},
    {QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Up, Down (input line)"),
     QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Earlier words")},
    {QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Page Up, Page Down (input line)"),
     QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Scroll the transcript")},
    //: %1 is the Ctrl key's name and a plus, as the menus write it: "Ctrl+".
    {QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "%1Home, %1End (input line)"),
     QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Start and end of the transcript")},
    //: %2 is the Shift key's name and a plus, as the menus write it: "Shift+".
    {QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Enter, %2Enter (find bar)"),
     QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Next and previous match")},
    {QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Esc (find bar)"),
     QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Back to the transcript")},
    {QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Enter (find words bar)"),
     QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Find the words")},
    {QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Esc (find words bar)"),
     QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Close the bar")},
    //: %1 is the Ctrl key's name and a plus, as the menus write it: "Ctrl+".
    {QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "%1wheel (transcript)"),
     QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Zoom")},
    {QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Menu key, right click (transcript)"),
     QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Look up the selection, copy")},
    //: %2 is the Shift key's name and a plus, as the menus write it: "Shift+".
    {QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Tab, %2Tab"),
     QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Next and previous control")},
    //: %3 is the Alt key's name and a plus, as the menus write it: "Alt+".
    {QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "%3underlined letter"),
     QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Open that menu")},
};

// A modifier's name with its plus, as Qt writes it in the menus (in Spanish "Control+"
// where Qt's own translation is installed, "Ctrl+" where it is not).
QString ModifierName(Qt::KeyboardModifier modifier) {
    return QKeySequence(QKeyCombination(modifier, Qt::Key_A))
        .toString(QKeySequence::NativeText)
        .chopped(1);
}

QString WithModifiers(QString keys) {
    return keys.replace(QStringLiteral("%1"), ModifierName(Qt::ControlModifier))
        .replace(QStringLiteral("%2"), ModifierName(Qt::ShiftModifier))
        .replace(QStringLiteral("%3"), ModifierName(Qt::AltModifier));
}

QString Row(const QString& keys, const QString& what) {
    return QStringLiteral("<tr><td><b>%1</b></td><td>&nbsp;&nbsp;%2</td></tr>")
        .arg(keys.toHtmlEscaped(), what.toHtmlEscaped());
}

QString Page(const QMenuBar& bar, const QKeySequence& global) {
    QString rows;
    if (!global.isEmpty())
        rows += Row(
            //: %1 is a key combination such as "Ctrl+Alt+W".
            QCoreApplication::translate("lexon::KeyboardHelp", "%1 (in every program)")
                .arg(global.toString(QKeySequence::NativeText)),
            QCoreApplication::translate("lexon::KeyboardHelp",
                                        "Look up the selected text in a popup"));
    for (const QAction* title : bar.actions()) {
        const QMenu* menu = title->menu();
        if (menu == nullptr || !title->isVisible())
            continue;
        for (const QAction* entry : menu->actions()) {
            QStringList keys;
            for (const QKeySequence& key : entry->shortcuts())
                keys << key.toString(QKeySequence::NativeText);
            if (!keys.isEmpty())
                rows += Row(keys.join(QStringLiteral(", ")),
                            QString(entry->text()).remove(QLatin1Char('&')));
        }
    }
    for (const auto& [keys, what] : kOtherKeys)
        rows += Row(WithModifiers(Tr(keys)), Tr(what));
    return QStringLiteral("<table>") + rows + QStringLiteral("</table>");
}

}  // namespace

void ShowKeyboardHelp(QWidget* window, const QMenuBar& bar, const QKeySequence& global) {
    auto* page = window->findChild<QDialog*>("KeyboardHelp", Qt::FindDirectChildrenOnly);
    if (page == nullptr) {
        page = new QDialog(window);
        page->setObjectName("KeyboardHelp");
        page->setWindowTitle(
            QCoreApplication::translate("lexon::KeyboardHelp", "Keyboard shortcuts"));
        page->setAttribute(Qt::WA_DeleteOnClose);
        auto* text = new QLabel(Page(bar, global), page);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(text);
    }
    page->show();
    page->raise();
    page->activateWindow();
}

}  // namespace lexon
