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

// Keys that no menu entry carries.
const std::pair<const char*, const char*> kOtherKeys[] = {
    {QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Enter (input line)"),
     QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Look up the word")},
    {QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Up, Down (input line)"),
     QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Earlier words")},
    {QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Page Up, Page Down (input line)"),
     QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Scroll the transcript")},
    {QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Ctrl+Home, Ctrl+End (input line)"),
     QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Start and end of the transcript")},
    {QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Enter, Shift+Enter (find bar)"),
     QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Next and previous match")},
    {QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Esc (find bar)"),
     QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Back to the transcript")},
    {QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Ctrl+wheel (transcript)"),
     QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Zoom")},
    {QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Menu key, right click (transcript)"),
     QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Look up the selection, copy")},
    {QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Tab, Shift+Tab"),
     QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Next and previous control")},
    {QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Alt+underlined letter"),
     QT_TRANSLATE_NOOP("lexon::KeyboardHelp", "Open that menu")},
};

QString Row(const QString& keys, const QString& what) {
    return QStringLiteral("<tr><td><b>%1</b></td><td>&nbsp;&nbsp;%2</td></tr>")
        .arg(keys.toHtmlEscaped(), what.toHtmlEscaped());
}

QString Page(const QMenuBar& bar) {
    QString rows;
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
        rows += Row(Tr(keys), Tr(what));
    return QStringLiteral("<table>") + rows + QStringLiteral("</table>");
}

}  // namespace

void ShowKeyboardHelp(QWidget* window, const QMenuBar& bar) {
    auto* page = window->findChild<QDialog*>("KeyboardHelp", Qt::FindDirectChildrenOnly);
    if (page == nullptr) {
        page = new QDialog(window);
        page->setObjectName("KeyboardHelp");
        page->setWindowTitle(
            QCoreApplication::translate("lexon::KeyboardHelp", "Keyboard shortcuts"));
        page->setAttribute(Qt::WA_DeleteOnClose);
        auto* text = new QLabel(Page(bar), page);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(text);
    }
    page->show();
    page->raise();
    page->activateWindow();
}

}  // namespace lexon
