// The widget tests run on the platform that QT_QPA_PLATFORM names: offscreen by
// default, xcb under Xvfb in the second run. Message boxes never wait for a person:
// a box that a test did not answer is answered OK (or No) at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "ui/message_box.h"

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Lexon Client");
    lexon::MessageBoxes::SetDefaultAnswer(lexon::MsgResult::Ok);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
