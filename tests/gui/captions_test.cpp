// Every caption of both windows fits its control, in the program's font and in the
// desktop fonts that users choose: a caption that the control clips reads as another
// word. A desktop's font may reach the windows only after they are built (a platform
// theme sets it once the event loop runs), or change while they are open. The same
// tests run on screens of more dots per inch (see CMake).
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QToolButton>

#include "support/settings_fixture.h"
#include "ui/main_window/main_window.h"
#include "ui/qt/caption_fit.h"
#include "ui/setup/setup_dialog.h"

namespace lexon::test {
namespace {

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

void ExpectCaptionsFit(QWidget* window) {
    const QList<QWidget*> placed = Placed(window);
    for (QWidget* control : placed) {
        SCOPED_TRACE(control->objectName().toStdString());
        // Inside its frame: the window grew to hold it.
        EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()));
        const QFontMetrics metrics(control->font());
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            SCOPED_TRACE(button->text().toStdString());
            const QRect room = CaptionRoom(button);
            EXPECT_LE(metrics.horizontalAdvance(button->text()), room.width());
            EXPECT_LE(metrics.height(), room.height());
        }
        auto* label = qobject_cast<QLabel*>(control);
        if (label == nullptr)
            continue;
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width());
        EXPECT_LE(metrics.height(), label->contentsRect().height());
        // A label sized to its text covers no other control.
        for (QWidget* other : placed) {
            if (other != control && other->parentWidget() == control->parentWidget() &&
                !qobject_cast<QGroupBox*>(other)) {
                EXPECT_FALSE(control->geometry().intersects(other->geometry()))
                    << other->objectName().toStdString();
            }
        }
    }
}

class CaptionsTest : public SettingsFixture {
  protected:
    void TearDown() override { QApplication::setFont(programFont); }
    const QFont programFont = QApplication::font();
};

TEST_F(CaptionsTest, EveryCaptionFitsItsControlInAnyDesktopFont) {
    // The desktop's font where one is set (none: the program's own), set before the
    // windows are built or once they are.
    const struct {
        const char* name;
        int points;
        bool late;
    } fonts[] = {{"program's", 0, false}, {"8 pt", 8, false},       {"11 pt", 11, false},
                 {"14 pt", 14, false},    {"11 pt late", 11, true}, {"13 pt late", 13, true},
                 {"8 pt late", 8, true}};
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.name);
        const QFont font = f.points == 0 ? programFont : QFont("DejaVu Sans", f.points);
        if (!f.late)
            QApplication::setFont(font);
        TForm1 main(files, base.path());
        TForm2 setup(&main, files);
        main.show();
        if (f.late) {
            QApplication::setFont(font);
            QApplication::processEvents();  // it reaches the widgets as posted events
        }
        ExpectCaptionsFit(&main);
        ExpectCaptionsFit(&setup);

        // At its smallest the window still shows every menu in the bar, none folded
        // behind the bar's extension button.
        main.resize(main.minimumSize());
        auto* bar = main.findChild<QMenuBar*>("MenuBar");
        ASSERT_NE(bar, nullptr);
        auto* more = bar->findChild<QToolButton*>("qt_menubar_ext_button");
        ASSERT_NE(more, nullptr);
        EXPECT_TRUE(more->isHidden());
        EXPECT_GE(bar->height(), bar->sizeHint().height());
        QApplication::setFont(programFont);
    }
}

}  // namespace
}  // namespace lexon::test
