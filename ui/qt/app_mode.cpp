/*
 * Maps the registry's light-theme value to a mode, and switches the application between the
 * platform's own style with its default palette and Fusion with a hand-built dark palette.
 */
#include "ui/qt/app_mode.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace lexon {

AppMode AppModeOf(std::optional<unsigned long> appsUseLightTheme) {
    // The optional equals 0ul only when it holds 0: nullopt gives Light, and so does 1 or any
    // other value.
    return appsUseLightTheme == 0ul ? AppMode::Dark : AppMode::Light;
}

QPalette DarkPalette() {
    const QColor window(45, 45, 45);
    const QColor base(30, 30, 30);
    const QColor text(230, 230, 230);
    const QColor dimmed(130, 130, 130);
    const QColor accent(42, 130, 218);
    QPalette palette(window, window);  // the button and the window, with roles derived
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, dimmed);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(90, 170, 255));
    palette.setColor(QPalette::LinkVisited, QColor(170, 140, 255));
    // Every kind of text in a disabled control takes the same dimmed grey, so it reads as disabled
    // on the dark window.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, dimmed);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(70, 70, 70));
    return palette;
}

void ApplyAppMode(AppMode mode) {
    // The style the platform chose, for the way back from dark mode.
    static const QString lightStyle = QApplication::style()->name();
    if (mode == AppMode::Dark) {
        // QApplication::setStyle takes ownership of the style that the factory creates.
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QApplication::setPalette(DarkPalette());
    } else {
        QApplication::setStyle(QStyleFactory::create(lightStyle));
        // An empty palette gives the one the platform and the style would give.
        QApplication::setPalette(QPalette());
    }
}

}  // namespace lexon
