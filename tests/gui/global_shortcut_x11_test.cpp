// The shortcut on an X server (the run under Xvfb): the key reaches the program while
// another client's window has the focus, with NumLock or CapsLock on too, and a key
// that another client holds is refused with a line that names the command to bind.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>

#include "ui/popup/global_shortcut.h"

namespace lexon::test {
namespace {

// Another X client on a connection of its own.
class OtherClient {
  public:
    OtherClient() : connection_(xcb_connect(nullptr, nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }
    ~OtherClient() { xcb_disconnect(connection_); }

    // A window of its own, mapped and given the keyboard focus.
    xcb_window_t FocusedWindow() {
        const xcb_window_t window = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, 0, 0, 200, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_map_window(connection_, window);
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        auto* focus =
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr);
        const xcb_window_t focused = focus ? focus->focus : 0;
        std::free(focus);
        return focused == window ? window : 0;
    }

    // Ctrl+Alt with any key, which holds Ctrl+Alt+W among them.
    bool GrabControlAlt() {
        xcb_generic_error_t* error = xcb_request_check(
            connection_,
            xcb_grab_key_checked(connection_, 1, root_, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1,
                                 XCB_GRAB_ANY, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        std::free(error);
        return error == nullptr;
    }

    // Returns once the X server has let go.
    void UngrabControlAlt() {
        std::free(xcb_request_check(connection_,
                                    xcb_ungrab_key_checked(connection_, XCB_GRAB_ANY, root_,
                                                           XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1)));
    }

  private:
    xcb_connection_t* connection_;
    xcb_window_t root_;
};

// Presses keys through XTest, as a person at the keyboard would.
void Press(const QString& keys) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}), 0);
}

class X11ShortcutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server";
    }
};

TEST_F(X11ShortcutTest, TheKeyReachesTheProgramWhileAnotherWindowHasTheFocus) {
    OtherClient other;
    ASSERT_NE(other.FocusedWindow(), 0u);
    GlobalShortcut shortcut;
    ASSERT_TRUE(shortcut.Set(QKeySequence(QStringLiteral("Ctrl+Alt+W"))))
        << shortcut.Problem().toStdString();
    QSignalSpy activated(&shortcut, &GlobalShortcut::activated);
    // Each lock key is pressed once before and once after its case, so that it is off
    // again for the next one.
    for (const QString& lock :
         {QString(), QStringLiteral("Num_Lock"), QStringLiteral("Caps_Lock")}) {
        SCOPED_TRACE(lock.toStdString());
        if (!lock.isEmpty())
            Press(lock);
        const int before = activated.count();
        Press(QStringLiteral("ctrl+alt+w"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return activated.count() > before; }));
        if (!lock.isEmpty())
            Press(lock);
    }
}

TEST_F(X11ShortcutTest, AKeyAnotherProgramHoldsIsRefusedAndOursIsGivenBack) {
    OtherClient other;
    ASSERT_TRUE(other.GrabControlAlt());
    GlobalShortcut shortcut;
    EXPECT_FALSE(shortcut.Set(QKeySequence(QStringLiteral("Ctrl+Alt+W"))));
    EXPECT_EQ(shortcut.Problem().toStdString(),
              std::string("! No global shortcut: another program holds Ctrl+Alt+W; bind the "
                          "command lexon --popup --selection to a key in the desktop's "
                          "settings instead"));

    other.UngrabControlAlt();
    ASSERT_TRUE(shortcut.Set(QKeySequence(QStringLiteral("Ctrl+Alt+W"))));
    EXPECT_FALSE(other.GrabControlAlt());
    EXPECT_TRUE(shortcut.Set(QKeySequence()));
    EXPECT_TRUE(other.GrabControlAlt());
}

}  // namespace
}  // namespace lexon::test
