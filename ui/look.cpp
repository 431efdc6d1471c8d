#include "ui/look.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace lexon {

void ApplyProgramLook() {
    QApplication::setApplicationName("Lexon Client");
    // The narrow faces first: the controls are sized for MS Sans Serif's captions.
    QFont::insertSubstitutions("MS Sans Serif", {"Microsoft Sans Serif", "DejaVu Sans Condensed",
                                                 "Liberation Sans", "DejaVu Sans", "Sans Serif"});
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    QApplication::setFont(font);
    QApplication::setWindowIcon(ProgramIcon());
}

QIcon ProgramIcon() {
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Two pages of an open book on a dark blue cover, with lines of text and a red
    // ribbon marking the word looked up.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1F, 0x3A, 0x68));
    painter.drawRoundedRect(QRectF(1, 5, 30, 23), 3, 3);
    painter.setBrush(QColor(0xFA, 0xF6, 0xE8));
    painter.drawRect(QRectF(3, 7, 12.5, 19));
    painter.drawRect(QRectF(16.5, 7, 12.5, 19));
    painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    for (int y = 10; y <= 23; y += 3) {
        painter.drawLine(QPointF(5, y), QPointF(13.5, y));
        painter.drawLine(QPointF(18.5, y), QPointF(27, y));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xC8, 0x20, 0x20));
    painter.drawPolygon(QPolygonF(
        {QPointF(22, 3), QPointF(26, 3), QPointF(26, 14), QPointF(24, 12), QPointF(22, 14)}));
    painter.end();
    return QIcon(picture);
}

}  // namespace lexon
