// Every caption of both windows fits its control at the laid-out size, in the
// program's font: a caption that the control clips reads as another word.
#include <gtest/gtest.h>

#include <QCheckBox>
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

class CaptionsTest : public SettingsFixture {};

TEST_F(CaptionsTest, EveryCaptionFitsItsControl) {
    TForm1 main(files, base.path());
    TForm2 setup(&main, files);
    for (QWidget* window : {static_cast<QWidget*>(&main), static_cast<QWidget*>(&setup)}) {
        QList<QWidget*> controls;
        for (QWidget* control : window->findChildren<QWidget*>())
            if (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control))
                controls << control;
        ASSERT_FALSE(controls.isEmpty());
        for (QWidget* control : controls) {
            const QString text = Caption(control);
            const QFontMetrics metrics(control->font());
            const QRect room = CaptionRoom(control, text);
            SCOPED_TRACE(control->objectName().toStdString() + " \"" + text.toStdString() + "\"");
            EXPECT_LE(metrics.horizontalAdvance(text), room.width());
            EXPECT_LE(metrics.height(), room.height());
        }
    }
}

}  // namespace
}  // namespace lexon::test
