// The widget tests run on the platform that QT_QPA_PLATFORM names: offscreen by
// default, xcb under Xvfb in the second run. Message boxes never wait for a person:
// a box that a test did not answer is answered OK (or No) at once. The widgets have
// the program's name, font and icon.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/qt/look.h"
#include "ui/qt/message_box.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lexon::ApplyProgramLook();  // the font that the captions are laid out for
    lexon::MessageBoxes::SetDefaultAnswer(lexon::MsgResult::Ok);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
