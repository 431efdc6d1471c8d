#include "ui/qt/look.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>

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
    QIcon icon;
    for (const QFileInfo& picture : QDir(":/icons").entryInfoList(QDir::Files))
        icon.addFile(picture.filePath());
    return icon;
}

}  // namespace lexon
