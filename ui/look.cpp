#include "ui/look.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>

namespace lexon {

void ApplyProgramLook() {
    QApplication::setApplicationName("Lexon Client");
    QFont::insertSubstitutions(
        "MS Sans Serif", {"Microsoft Sans Serif", "DejaVu Sans", "Liberation Sans", "Sans Serif"});
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    QApplication::setFont(font);
    QApplication::setWindowIcon(ProgramIcon());
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const QFileInfo& picture : QDir(":/icons").entryInfoList(QDir::Files))
        icon.addFile(picture.filePath());
    return icon;
}

}  // namespace lexon
