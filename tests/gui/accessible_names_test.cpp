// What a screen reader hears: every control of both windows has a name and says what
// it does, and the connection light says whether the window is connected.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <string>

#include "support/main_window_fixture.h"
#include "support/peers.h"
#include "ui/main_window/main_window.h"
#include "ui/setup/setup_dialog.h"

namespace lexon::test {
namespace {

// If Qt gives no accessible interface, the result is empty, so the name checks fail instead of
// crashing.
std::string Said(QWidget* control, QAccessible::Text what) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible != nullptr ? accessible->text(what).toStdString() : "";
}

// Each row gives a control's object name and the name a screen reader must say for it.
struct Named {
    const char* control;
    const char* name;
};

class AccessibleNamesTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        // A single server at the test dictd's port, written before Build, gives the connection
        // test something to reach.
        WriteSettings({{"Test dictd", "127.0.0.1", DictdPort(), false, {}}});
        Build();
    }
    void ExpectNames(QWidget* window, std::initializer_list<Named> table) {
        for (const Named& n : table) {
            SCOPED_TRACE(n.control);
            auto* control = window->findChild<QWidget*>(n.control);
            // ASSERT_NE returns from ExpectNames, so one missing control ends the check of the
            // rest of the table.
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(Said(control, QAccessible::Name), n.name);
            // Only a non-empty description is required; its wording is not checked.
            EXPECT_NE(Said(control, QAccessible::Description), "");
        }
    }
};

TEST_F(AccessibleNamesTest, EveryControlOfBothWindowsIsNamed) {
    // Labels1 reads "Not connected" here because nothing connects while the window is built.
    ExpectNames(form.get(), {
                                {"Labels1", "Not connected"},
                                {"Button1", "Connect"},
                                {"Edit1", "Word to look up"},
                                {"Button2", "Send"},
                                {"Setup", "Setup"},
                                {"Memo1", "Transcript"},
                                {"SRVs", "Server"},
                                {"DBs", "Database"},
                                {"DefDB", "List databases"},
                                {"DefInfo", "Database information"},
                            });
    // The find field is reached through Find() rather than by object name.
    EXPECT_EQ(Said(form->Find().Field(), QAccessible::Name), "Find in the transcript");
    // The hints are still the tooltips.
    EXPECT_EQ(form->Button1->toolTip(), "Connect/Disconnect");
    EXPECT_EQ(form->DefDB->toolTip(), "Define Databases");

    // The Setup dialog is built on the same settings files, with the main window as its parent,
    // and is never shown.
    TForm2 setup(form.get(), files);
    ExpectNames(&setup, {
                            {"Server", "Server"},
                            {"AddDel", "Add or delete server"},
                            {"Caption", "Caption"},
                            {"Address", "Address"},
                            {"Port", "Port"},
                            {"UTF8", "UTF-8"},
                            {"Databases", "Databases"},
                            {"OK", "OK"},
                            {"Exit", "Cancel"},
                            {"ProxyCheckbox", "Proxy"},
                            {"ProxyAdr", "Proxy address"},
                            {"ProxyPort", "Proxy port"},
                            {"Sock", "SOCKS"},
                            {"http", "HTTP/S"},
                            {"Auth", "Authentication"},
                            {"Log", "Login"},
                            {"Psw", "Password"},
                        });
    // The group box is checked only for its name, apart from the table.
    EXPECT_EQ(Said(setup.findChild<QWidget*>("GroupBox1"), QAccessible::Name), "Proxy settings");
    // On Linux a list is named by its current item; the label beside it is what a screen
    // reader reads as its name.
    const auto labels = QAccessible::queryAccessibleInterface(setup.findChild<QWidget*>("Server"))
                            ->relations(QAccessible::Label);
    // Exactly one label relation is required, so there is no ambiguity about which text is read.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->text(QAccessible::Name), "Server");
}

// The light's name follows the connection, as its colour does.
TEST_F(AccessibleNamesTest, TheConnectionLightSaysWhetherConnected) {
    ShowAndActivate();
    EXPECT_EQ(Said(form->Labels1, QAccessible::Name), "Not connected");
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    // Connecting is asynchronous, so the test waits until the socket is active before it reads the
    // new name.
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->Socket().Active(); }));
    EXPECT_EQ(Said(form->Labels1, QAccessible::Name), "Connected");
    // The second click disconnects, and the name is checked without waiting, so it must change at
    // once.
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(Said(form->Labels1, QAccessible::Name), "Not connected");
}

}  // namespace
}  // namespace lexon::test
