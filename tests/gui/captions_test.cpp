// Every caption of both windows fits its control, in the program's font and in the
// desktop fonts that users choose: a caption that the control clips reads as another
// word. The same tests run on screens of more dots per inch (see CMake).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "support/settings_fixture.h"
#include "ui/main_window/main_window.h"
#include "ui/setup/setup_dialog.h"

namespace lexon::test {
namespace {

// The part of a control that its style gives to the caption.
QRect CaptionRoom(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->contentsRect();
    QStyleOptionButton option;
    option.initFrom(control);
    option.text = text;
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(control))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(control))
        element = QStyle::SE_RadioButtonContents;
    return control->style()->subElementRect(element, &option, control);
}

QString Caption(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    return static_cast<QAbstractButton*>(control)->text();
}

// The controls that the program placed in `window`: the menu bar, the find bar and
// Qt's own parts aside.
QList<QWidget*> Placed(QWidget* window) {
    QList<QWidget*> placed;
    for (QWidget* control : window->findChildren<QWidget*>())
        if (control->window() == window && !control->objectName().isEmpty() &&
            !control->objectName().startsWith("qt_") && control->objectName() != "FindBar" &&
            control->objectName() != "MenuBar" && control->objectName() != "ClientArea")
            placed << control;
    return placed;
}

class CaptionsTest : public SettingsFixture {
  protected:
    void TearDown() override { QApplication::setFont(programFont); }
    const QFont programFont = QApplication::font();
};

TEST_F(CaptionsTest, EveryCaptionFitsItsControlInAnyDesktopFont) {
    // The desktop's font where one is set; none: the program's own.
    const struct {
        const char* name;
        int points;
    } fonts[] = {{"program's", 0}, {"8 pt", 8}, {"11 pt", 11}, {"14 pt", 14}};
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.name);
        QApplication::setFont(f.points == 0 ? programFont : QFont("DejaVu Sans", f.points));
        TForm1 main(files, base.path());
        TForm2 setup(&main, files);
        for (QWidget* window : {static_cast<QWidget*>(&main), static_cast<QWidget*>(&setup)}) {
            const QList<QWidget*> placed = Placed(window);
            int captions = 0;
            for (QWidget* control : placed) {
                SCOPED_TRACE(control->objectName().toStdString());
                // Inside its frame: the window grew to hold it.
                EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()));
                if (!qobject_cast<QLabel*>(control) && !qobject_cast<QAbstractButton*>(control))
                    continue;
                ++captions;
                const QString text = Caption(control);
                const QFontMetrics metrics(control->font());
                const QRect room = CaptionRoom(control, text);
                SCOPED_TRACE(text.toStdString());
                EXPECT_LE(metrics.horizontalAdvance(text), room.width());
                EXPECT_LE(metrics.height(), room.height());
                if (!qobject_cast<QLabel*>(control))
                    continue;
                // A label sized to its text covers no other control.
                for (QWidget* other : placed) {
                    if (other != control && other->parentWidget() == control->parentWidget() &&
                        !qobject_cast<QGroupBox*>(other)) {
                        EXPECT_FALSE(control->geometry().intersects(other->geometry()))
                            << other->objectName().toStdString();
                    }
                }
            }
            EXPECT_GT(captions, 0);
        }
    }
}

}  // namespace
}  // namespace lexon::test
