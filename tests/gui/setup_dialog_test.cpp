// The Setup dialog over a temporary settings folder, driven by key and mouse events;
// message boxes are answered through the seam.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <memory>

#include "base/errors.h"
#include "support/settings_fixture.h"
#include "ui/qt/change_handlers.h"
#include "ui/qt/message_box.h"
#include "ui/qt/text.h"
#include "ui/setup/setup_dialog.h"

namespace lexon::test {
namespace {

// One server as the test writes it to disk: every field is the raw text of its file, so utf8 holds
// "true" or "false" and each entry of bases is one whole line of the [bases] section.
struct StoredServer {
    std::string caption;
    std::string address;
    std::string port;
    std::string utf8;
    std::vector<std::string> bases;
};

// Three servers, listed in this order. The dialog shows them after "New Server", so item k of the
// Server box is Servers[k-1] in CurrentInfo.
const std::vector<StoredServer> kServers = {
    {"Alpha", "alpha.example", "2628", "false", {"wn WordNet", "jargon Jargon"}},
    {"Beta", "beta.example", "2629", "true", {"devil Devil"}},
    {"Gamma", "gamma.example", "2630", "false", {"gcide Collaborative"}},
};

// The proxy section of the main file. By default it has no proxy and no authentication, with every
// other value empty.
struct StoredProxy {
    std::string type = "NONE";
    std::string address;
    std::string port;
    std::string auth = "NO";
    std::string login;
    std::string password;
};

// Turns a QStringList into std::strings, so that gtest can print both sides of a failing
// comparison.
std::vector<std::string> Texts(const QStringList& list) {
    std::vector<std::string> out;
    for (const QString& text : list)
        out.push_back(text.toStdString());
    return out;
}

// Each test writes its own settings into the fixture's folder and opens a fresh TForm2.
// CurrentInfo and SavedInfo are globals the dialog reads and writes, so both are cleared around
// every test.
class SetupDialogTest : public SettingsFixture {
  protected:
    void SetUp() override {
        // Starting from empty globals lets a test see what Open() loads. The cleared message-box
        // log means each test counts only its own boxes.
        CurrentInfo = {};
        SavedInfo = {};
        MessageBoxes::ClearShown();
    }
    void TearDown() override {
        // The dialog goes first: destroying it may still touch CurrentInfo, which is only cleared
        // afterwards.
        form.reset();
        CurrentInfo = {};
        SavedInfo = {};
    }

    // Builds the main file in its section format: a bracketed key line, a value line, then a blank
    // line. The [servers] section lists one address per line, and each address gets its own server
    // file.
    void WriteSettings(const StoredProxy& proxy = {},
                       const std::vector<StoredServer>& servers = kServers) {
        std::string main;
        const auto pair = [&main](const std::string& key, const std::string& value) {
            main += key + "\r\n" + value + "\r\n\r\n";
        };
        // The key spells "proxyadress" with one d; that is the key written to the file.
        pair("[proxytype]", proxy.type);
        pair("[proxyadress]", proxy.address);
        pair("[proxyport]", proxy.port);
        pair("[proxyauth]", proxy.auth);
        pair("[proxylogin]", proxy.login);
        pair("[proxypassword]", proxy.password);
        main += "[servers]\r\n";
        for (const StoredServer& server : servers) {
            main += server.address + "\r\n";
            std::string file =
                Lines({"[caption]", server.caption, "", "[address]", server.address, "", "[port]",
                       server.port, "", "[utf8]", server.utf8, "", "[bases]"});
            for (const std::string& line : server.bases)
                file += line + "\r\n";
            // The server file is named by the address, which is why later tests refuse addresses
            // that cannot name a file.
            WriteServer(server.address, file);
        }
        WriteMain(main);
    }

    // Opens the dialog as the main window does, and keeps what it read.
    void Open() {
        form = std::make_unique<TForm2>(nullptr, files);
        form->show();
        // The dialog reads the settings while it is being built and shown. `opened` is the
        // baseline that tests compare CurrentInfo, SavedInfo and written files against.
        opened = CurrentInfo;
    }

    // Gives the dialog the focus, so that focus moves between its boxes.
    void Activate() {
        // A window that is not active gets no focus-in or focus-out events. The Tab, Enter and
        // focus-leave tests depend on those events.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    template <class Control>
    Control* Get(const char* name) {
        // A missing control is reported under its object name. The null result is still returned.
        auto* control = form->findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QComboBox* Server() { return Get<QComboBox>("Server"); }
    QLineEdit* Edit(const char* name) { return Get<QLineEdit>(name); }

    std::vector<std::string> Items() {
        QStringList items;
        // The item texts of the Server box in order, with item 0 always the "New Server" entry.
        for (int i = 0; i < Server()->count(); ++i)
            items << Server()->itemText(i);
        return Texts(items);
    }
    std::vector<std::string> DatabaseItems() {
        QStringList items;
        auto* list = Get<QListWidget>("Databases");
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return Texts(items);
    }
    // The entry fields: caption, address, port, and "on"/"off" for UTF-8.
    std::vector<std::string> Fields() {
        // The check box is reported as "on" or "off", so the whole entry compares as one vector.
        return {Edit("Caption")->text().toStdString(), Edit("Address")->text().toStdString(),
                Edit("Port")->text().toStdString(),
                Get<QCheckBox>("UTF8")->isChecked() ? "on" : "off"};
    }

    // The user picks item k with the arrow keys.
    void Pick(int k) {
        // Arrow keys move the selection the way a user does, so the dialog's selection-change
        // handling runs once per step. Setting the index in code would skip that.
        while (Server()->currentIndex() < k)
            QTest::keyClick(Server(), Qt::Key_Down);
        while (Server()->currentIndex() > k)
            QTest::keyClick(Server(), Qt::Key_Up);
    }
    // The user replaces the box's text by typing.
    void Retype(const char* name, const QString& text) {
        // Selecting everything first makes the first typed character replace the old text. Each
        // later character is a separate edit, so handlers run once per prefix. For example,
        // "70000" is stored as 7, 70, 700, 7000 and then 70000.
        QLineEdit* edit = Edit(name);
        edit->selectAll();
        // Typing nothing would leave the old text selected and unchanged, so Backspace deletes the
        // selection. This yields one edit to the empty string.
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
    }
    void Click(const char* name) { QTest::mouseClick(Get<QAbstractButton>(name), Qt::LeftButton); }
    // Add/Del, the confirmation answered with `answer`.
    void AddDel(MsgResult answer) {
        // The answer is queued before the click, because the confirmation box opens inside the
        // click.
        MessageBoxes::SetNextAnswer(answer);
        Click("AddDel");
    }

    std::vector<std::string> BoxTexts() {
        std::vector<std::string> texts;
        // Only the texts of the boxes shown so far, in the order they were shown.
        for (const auto& box : MessageBoxes::ShownBoxes())
            texts.push_back(box.text);
        return texts;
    }

    std::unique_ptr<TForm2> form;
    WholeInfo opened;
};

TEST_F(SetupDialogTest, OpensWithNewServerSelectedAndBlankFields) {
    // With "New Server" selected, the fields hold the defaults for a new entry: no caption or
    // address, port 2628, UTF-8 ticked.
    WriteSettings();
    Open();
    EXPECT_EQ(Items(), (std::vector<std::string>{"New Server", "alpha.example", "beta.example",
                                                 "gamma.example"}));
    EXPECT_EQ(Server()->currentIndex(), 0);
    EXPECT_EQ(Fields(), (std::vector<std::string>{"", "", "2628", "on"}));
    EXPECT_TRUE(DatabaseItems().empty());
    // Opening reads the files into CurrentInfo, and SavedInfo starts equal to it.
    EXPECT_EQ(CurrentInfo, files.File2Info());
    EXPECT_EQ(SavedInfo, CurrentInfo);
    EXPECT_EQ(form->focusWidget(), Server());
    EXPECT_TRUE(MessageBoxes::ShownBoxes().empty());
}

TEST_F(SetupDialogTest, LaysOutTheControls) {
    WriteSettings();
    Open();
    EXPECT_EQ(form->objectName(), "Form2");
    EXPECT_EQ(form->windowTitle(), "Setup");
    // A fixed size: the minimum and maximum are the same, so the window cannot be resized.
    EXPECT_EQ(form->size(), QSize(534, 347));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowContextHelpButtonHint));

    struct Place {
        const char* name;
        QRect geometry;
    };
    const Place places[] = {
        {"GroupBox2", {0, 0, 529, 281}},     {"Exit", {21, 243, 99, 25}},
        {"Server", {56, 20, 393, 21}},       {"UTF8", {8, 179, 65, 17}},
        {"AddDel", {459, 16, 57, 25}},       {"Caption", {56, 56, 463, 21}},
        {"Databases", {144, 104, 377, 169}}, {"Address", {8, 104, 121, 21}},
        {"Port", {8, 147, 121, 21}},         {"OK", {21, 208, 99, 25}},
        {"GroupBox1", {0, 280, 529, 65}},    {"ProxyCheckbox", {8, 16, 57, 17}},
        {"ProxyAdr", {104, 32, 121, 21}},    {"ProxyPort", {232, 32, 57, 21}},
        {"Sock", {456, 16, 65, 17}},         {"http", {456, 40, 65, 17}},
        {"Auth", {8, 40, 97, 17}},           {"Log", {296, 32, 65, 21}},
        {"Psw", {368, 32, 65, 21}},
    };
    for (const Place& place : places)
        EXPECT_EQ(Get<QWidget>(place.name)->geometry(), place.geometry) << place.name;

    EXPECT_EQ(Get<QWidget>("OK")->toolTip(), "DONT FORGET To Press \"Add\" Button");
    EXPECT_EQ(Get<QWidget>("AddDel")->toolTip(), "Add/Delete Server");
    EXPECT_EQ(Get<QWidget>("Address")->toolTip(), "Address/IP Of Server");
    EXPECT_EQ(Get<QWidget>("Databases")->toolTip(), "List of Databases");
    EXPECT_TRUE(Get<QWidget>("AddDel")->font().bold());
    EXPECT_EQ(Get<QWidget>("AddDel")->palette().color(QPalette::ButtonText), QColor(Qt::red));
    EXPECT_TRUE(Get<QWidget>("UTF8")->font().bold());
    EXPECT_FALSE(Server()->isEditable());
    // No button is a default button. Otherwise Enter in a text box would press it, which the Enter
    // test below checks against.
    for (auto* button : form->findChildren<QPushButton*>())
        EXPECT_FALSE(button->isDefault() || button->autoDefault())
            << button->objectName().toStdString();

    // The Tab key walks the controls in this order; labels and frames take no focus.
    QStringList chain;
    QWidget* control = Server();
    // Walks the focus chain once around, starting and ending at Server. Only named controls that
    // accept Tab focus are kept.
    do {
        if (control->focusPolicy() & Qt::TabFocus && !control->objectName().isEmpty())
            chain << control->objectName();
        control = control->nextInFocusChain();
    } while (control != Server());
    EXPECT_EQ(Texts(chain),
              (std::vector<std::string>{"Server", "AddDel", "Caption", "Address", "Port", "UTF8",
                                        "OK", "Exit", "Databases", "ProxyCheckbox", "Auth",
                                        "ProxyAdr", "ProxyPort", "Log", "Psw", "Sock", "http"}));
}

// Enter presses the focused button; in a box it presses nothing.
TEST_F(SetupDialogTest, EnterPressesTheFocusedButtonOnly) {
    WriteSettings();
    Open();
    Activate();
    Edit("Caption")->setFocus();
    // Return in the caption box opens no box and leaves the dialog open.
    QTest::keyClick(Edit("Caption"), Qt::Key_Return);
    EXPECT_TRUE(MessageBoxes::ShownBoxes().empty());
    EXPECT_TRUE(form->isVisible());

    // Both Return and the keypad Enter press the focused AddDel. Each press asks its question,
    // which is answered No so nothing is added.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        MessageBoxes::SetNextAnswer(MsgResult::No);
        Get<QPushButton>("AddDel")->setFocus();
        QTest::keyClick(Get<QPushButton>("AddDel"), key);
    }
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Add new entry?", "Add new entry?"}));
}

TEST_F(SetupDialogTest, TypingWithNewServerSelectedChangesNothing) {
    WriteSettings();
    Open();
    // Typing while item 0 is selected edits only the fields of a possible new entry. CurrentInfo
    // stays as read, and even "no port" raises no error box.
    Retype("Caption", "Delta");
    Retype("Address", "delta.example");
    Retype("Port", "no port");
    Click("UTF8");
    EXPECT_EQ(CurrentInfo, opened);
    EXPECT_TRUE(MessageBoxes::ShownBoxes().empty());

    Click("OK");
    // OK then writes back exactly what was read.
    EXPECT_EQ(files.File2Info(), opened);
}

TEST_F(SetupDialogTest, EditingAnEntryStoresEveryChangeAndLeavingTheCaptionRenamesIt) {
    WriteSettings();
    Open();
    Activate();
    // Item 1 is the first stored server, Servers[0].
    Pick(1);
    EXPECT_EQ(Fields(), (std::vector<std::string>{"Alpha", "alpha.example", "2628", "off"}));
    EXPECT_EQ(DatabaseItems(), (std::vector<std::string>{"wn WordNet", "jargon Jargon"}));

    Edit("Caption")->setFocus();
    // Each keystroke stores the caption at once: "A", then "AL".
    Retype("Caption", "A");
    EXPECT_EQ(CurrentInfo.Servers[0].Caption, "A");
    QTest::keyClick(Edit("Caption"), 'L');
    EXPECT_EQ(CurrentInfo.Servers[0].Caption, "AL");
    // The Server box still shows the address; the item is renamed only when focus leaves the
    // caption box.
    EXPECT_EQ(Items()[1], "alpha.example");

    // Tab moves the focus out of the caption box. The item text and ServerNames[0] take the
    // caption, while the selection and the database list stay as they were.
    QTest::keyClick(Edit("Caption"), Qt::Key_Tab);
    EXPECT_EQ(Items()[1], "AL");
    EXPECT_EQ(CurrentInfo.ServerNames[0], "AL");
    EXPECT_EQ(Server()->currentIndex(), 1);
    EXPECT_EQ(Fields(), (std::vector<std::string>{"AL", "alpha.example", "2628", "off"}));
    EXPECT_EQ(DatabaseItems(), (std::vector<std::string>{"wn WordNet", "jargon Jargon"}));

    Retype("Address", "alpha.test");
    Click("UTF8");
    EXPECT_EQ(CurrentInfo.Servers[0].Address, "alpha.test");
    EXPECT_TRUE(CurrentInfo.Servers[0].UTF8);
    // Other entries are untouched. SavedInfo, the state as read, does not follow the edits.
    EXPECT_EQ(CurrentInfo.Servers[1], opened.Servers[1]);
    EXPECT_EQ(SavedInfo, opened);
}

TEST_F(SetupDialogTest, PortKeepsTheLow16BitsAndTheLastValidValue) {
    WriteSettings();
    Open();
    // Item 2 is Servers[1], "beta.example". 70000 keeps its low 16 bits: 70000 - 65536 = 4464.
    Pick(2);
    Retype("Port", "70000");
    EXPECT_EQ(CurrentInfo.Servers[1].Port, 4464);
    // Moving away and back refills the fields from the stored entry, which shows that 4464 was
    // kept.
    Pick(0);
    Pick(2);
    EXPECT_EQ(Edit("Port")->text(), "4464");

    // An empty box is no number. The error box quotes the empty text, and the last valid port
    // stays.
    Retype("Port", "");
    ASSERT_EQ(MessageBoxes::ShownBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes::ShownBoxes()[0].title, "Lexon Client");
    EXPECT_EQ(MessageBoxes::ShownBoxes()[0].text, "'' is not a valid integer value");
    EXPECT_EQ(CurrentInfo.Servers[1].Port, 4464);

    // Typing "-" alone fails first and is quoted in the box. "-1" then parses, and its low 16 bits
    // give 65535.
    Retype("Port", "-1");
    EXPECT_EQ(BoxTexts().back(), "'-' is not a valid integer value");
    EXPECT_EQ(CurrentInfo.Servers[1].Port, 65535);
}

TEST_F(SetupDialogTest, AddChecksTheFieldsAndAppendsTheEntry) {
    WriteSettings();
    Open();
    // Only the caption is filled. Confirming Add shows the question, a warning with Yes/No, and
    // then an error naming the required fields, and nothing is added.
    Retype("Caption", "Delta");
    AddDel(MsgResult::Yes);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                              "Add new entry?", "Empty fields [Caption], [Address] or [Port]"}));
    EXPECT_EQ(MessageBoxes::ShownBoxes()[0].kind, MsgKind::Warning);
    EXPECT_EQ(MessageBoxes::ShownBoxes()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(MessageBoxes::ShownBoxes()[1].kind, MsgKind::Error);
    EXPECT_EQ(CurrentInfo, opened);

    // UTF-8 is ticked for a new entry: the protocol's own encoding.
    Retype("Address", "delta.example");
    Retype("Port", "2631");
    // Answering No adds nothing, even with every field valid.
    AddDel(MsgResult::No);
    EXPECT_EQ(CurrentInfo, opened);

    AddDel(MsgResult::Yes);
    // The new entry is appended last, both in the box and in CurrentInfo, under its caption. It
    // starts with no databases.
    EXPECT_EQ(Items().back(), "Delta");
    EXPECT_EQ(CurrentInfo.ServerNames.back(), "Delta");
    EXPECT_EQ(CurrentInfo.Servers.back(), (ServersRec{.Caption = "Delta",
                                                      .Address = "delta.example",
                                                      .Port = 2631,
                                                      .UTF8 = true,
                                                      .Bases = {}}));
    // After adding, the selection returns to "New Server" with its default fields.
    EXPECT_EQ(Server()->currentIndex(), 0);
    EXPECT_EQ(Fields(), (std::vector<std::string>{"", "", "2628", "on"}));
}

TEST_F(SetupDialogTest, DeleteSelectsTheEntryThatFollowed) {
    WriteSettings();
    Open();
    // AddDel on a stored entry deletes rather than adds. No keeps it.
    Pick(1);
    AddDel(MsgResult::No);
    EXPECT_EQ(CurrentInfo, opened);

    AddDel(MsgResult::Yes);
    EXPECT_EQ(BoxTexts().back(), "Are you sure to delete entry?");
    // Deleting alpha shifts beta to item 1, so the same index now selects the entry that followed.
    EXPECT_EQ(CurrentInfo.ServerNames, (std::vector<std::string>{"beta.example", "gamma.example"}));
    EXPECT_EQ(Server()->currentIndex(), 1);
    EXPECT_EQ(Fields(), (std::vector<std::string>{"Beta", "beta.example", "2629", "on"}));
    EXPECT_EQ(DatabaseItems(), (std::vector<std::string>{"devil Devil"}));

    // After the last entry the new last one is selected, and at the end "New Server".
    Pick(2);
    AddDel(MsgResult::Yes);
    EXPECT_EQ(Server()->currentIndex(), 1);
    EXPECT_EQ(Fields()[0], "Beta");
    // Deleting the only remaining entry leaves just "New Server", with the fields reset to their
    // defaults.
    AddDel(MsgResult::Yes);
    EXPECT_EQ(Items(), (std::vector<std::string>{"New Server"}));
    EXPECT_EQ(Fields(), (std::vector<std::string>{"", "", "2628", "on"}));
}

TEST_F(SetupDialogTest, AddRefusesAPortOrAddressThatCannotBeStored) {
    struct Row {
        const char* address;
        const char* port;
        const char* box;
    };
    // Each row is refused after the question. The last row fails on the port with the integer
    // message, and every other row fails on the address.
    const Row rows[] = {
        {"delta/example", "2628",
         "The address \"delta/example\" of server \"Delta\" cannot name a file"},
        {"delta\\example", "2628",
         "The address \"delta\\example\" of server \"Delta\" cannot name a file"},
        {"..", "2628", "The address \"..\" of server \"Delta\" cannot name a file"},
        {".", "2628", "The address \".\" of server \"Delta\" cannot name a file"},
        {"beta.example", "2628",
         "The address \"beta.example\" of server \"Delta\" is used by another server"},
        {"delta.example", "1x", "'1x' is not a valid integer value"},
    };
    WriteSettings();
    Open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.address);
        // The same dialog is reused for every row, so the box log is cleared and all three fields
        // are retyped each time.
        MessageBoxes::ClearShown();
        Retype("Caption", "Delta");
        Retype("Address", row.address);
        Retype("Port", row.port);
        AddDel(MsgResult::Yes);
        EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Add new entry?", row.box}));
        EXPECT_EQ(CurrentInfo, opened);
        // Four items: "New Server" and the three servers, so nothing was appended.
        EXPECT_EQ(Server()->count(), 4);
    }
}

// Windows has no file for these addresses, so Setup refuses them there; other systems
// store them.
TEST_F(SetupDialogTest, AddressesWindowsCannotStoreAreRefusedThereOnly) {
    // The expected result depends on the platform's file-name rules, not on the address alone.
    const bool windows = SystemFileNameRules() == FileNameRules::Windows;
    const std::pair<const char*, const char*> rows[] = {
        {"CON", "The address \"CON\" of server \"Delta\" cannot name a file"},
        {"nul.example", "The address \"nul.example\" of server \"Delta\" cannot name a file"},
        {"dict.org.", "The address \"dict.org.\" of server \"Delta\" cannot name a file"},
        {"::1",
         "The address \"::1\" of server \"Delta\" cannot name a file on Windows: use a host "
         "name for this IPv6 address"},
    };
    WriteSettings();
    Open();
    // On other systems each Add succeeds and appends an entry, so the expected count grows row by
    // row.
    int entries = Server()->count();
    for (const auto& [address, box] : rows) {
        SCOPED_TRACE(address);
        MessageBoxes::ClearShown();
        Retype("Caption", "Delta");
        Retype("Address", address);
        Retype("Port", "2628");
        AddDel(MsgResult::Yes);
        if (windows) {
            EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Add new entry?", box}));
        } else {
            EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Add new entry?"}));
            ++entries;
        }
        EXPECT_EQ(Server()->count(), entries);
    }
}

TEST_F(SetupDialogTest, OkRefusesAnAddressThatCannotNameItsFileAndWritesNothing) {
    // A fourth server whose address holds a tab is already stored. Reading it is accepted, but OK
    // must refuse to write it.
    std::vector<StoredServer> servers = kServers;
    servers.push_back({"Tab", "tab\there", "2628", "false", {}});
    WriteSettings({}, servers);
    Open();
    // A snapshot of the files on disk, which every refused OK must leave exactly as they were.
    const auto before = Snapshot();

    // One refused OK: exactly one box with the given text, the dialog still open, and no file
    // changed.
    const auto refused = [&](const std::string& box) {
        MessageBoxes::ClearShown();
        Click("OK");
        EXPECT_EQ(BoxTexts(), (std::vector<std::string>{box}));
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(Snapshot(), before);
    };
    // The check runs over all entries, not just the selected one, because "New Server" is selected
    // here.
    refused("The address \"tab\there\" of server \"Tab\" cannot name a file");
    // Item 4 is the tab entry. Each retyped address gets its own refusal: a duplicate of alpha,
    // then an empty address.
    Pick(4);
    Retype("Address", "alpha.example");
    refused("The address \"alpha.example\" of server \"Tab\" is used by another server");
    Retype("Address", "");
    refused("Server \"Tab\" has no address");

    // Once the address is valid, OK shows no box, closes the dialog and writes the new address.
    Retype("Address", "tab.example");
    MessageBoxes::ClearShown();
    Click("OK");
    EXPECT_TRUE(MessageBoxes::ShownBoxes().empty());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(files.File2Info().Servers.back().Address, "tab.example");
}

TEST_F(SetupDialogTest, EveryWayOfClosingRestoresWhatWasRead) {
    struct Way {
        const char* name;
        const char* button;  // none: the window's close box, or Esc
        bool writes;
        bool escape = false;
    };
    const Way ways[] = {{"OK", "OK", true},
                        {"Cancel", "Exit", false},
                        {"close box", nullptr, false},
                        {"Esc", nullptr, false, true}};
    // Each way starts from freshly written files and a new dialog, which is destroyed at the end
    // of the pass.
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        WriteSettings();
        const auto before = Snapshot();
        Open();
        Activate();
        Pick(1);
        // With no proxy stored, ticking the proxy box switches the type to SOCKS5. Only a write
        // shows it on disk.
        Click("ProxyCheckbox");
        // Closing with the focus in the caption box renames nothing afterwards.
        Edit("Caption")->setFocus();
        // The caption is still focused when the dialog closes, so a rename on focus-out could
        // still run after closing.
        Retype("Caption", "Renamed");

        if (way.button != nullptr)
            Click(way.button);
        else if (way.escape)
            QTest::keyClick(Edit("Caption"), Qt::Key_Escape);
        else
            form->close();
        EXPECT_FALSE(form->isVisible());
        // Whichever way it closes, the dialog puts CurrentInfo and SavedInfo back to what it read.
        // Only OK's write keeps the edits, and only in the files.
        EXPECT_EQ(CurrentInfo, opened);
        EXPECT_EQ(SavedInfo, opened);
        if (way.writes) {
            const WholeInfo written = files.File2Info();
            EXPECT_EQ(written.Servers[0].Caption, "Renamed");
            EXPECT_EQ(written.Proxy.ProxyType, "SOCKS5");
        } else {
            EXPECT_EQ(Snapshot(), before);
        }
        form.reset();
    }
}

TEST_F(SetupDialogTest, FillsTheProxyFrameFromTheSettings) {
    struct Row {
        StoredProxy proxy;
        bool proxyOn;
        bool httpChosen;
        bool authChecked;
        bool loginShown;
    };
    // A type other than SOCKS5 or HTTP, such as an empty one or "FTP", leaves the proxy off. Auth
    // is ticked only for "YES", even with the proxy off. Login and password show only when the
    // proxy is on and Auth is ticked.
    const Row rows[] = {
        // type, address, port, authentication, login, password
        {{"NONE", "", "", "NO", "", ""}, false, false, false, false},
        {{"SOCKS5", "", "", "YES", "joe", "abc"}, true, false, true, true},
        {{"HTTP", "", "", "NO", "", ""}, true, true, false, false},
        {{"NONE", "", "", "YES", "joe", "abc"}, false, false, true, false},
        {{"", "", "", "", "", ""}, false, false, false, false},
        {{"FTP", "", "", "MAYBE", "", ""}, false, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.proxy.type + "/" + row.proxy.auth);
        WriteSettings(row.proxy);
        Open();
        // Compared by isVisible, which is true only while the dialog and every parent are shown.
        const auto shown = [this](const char* name) { return Get<QWidget>(name)->isVisible(); };
        EXPECT_TRUE(shown("ProxyCheckbox"));
        EXPECT_EQ(Get<QCheckBox>("ProxyCheckbox")->isChecked(), row.proxyOn);
        for (const char* name :
             {"Label1", "ProxyAdr", "Label2", "ProxyPort", "Sock", "http", "Auth"})
            EXPECT_EQ(shown(name), row.proxyOn) << name;
        for (const char* name : {"Label3", "Log", "Label4", "Psw"})
            EXPECT_EQ(shown(name), row.loginShown) << name;
        EXPECT_EQ(Get<QRadioButton>("http")->isChecked(), row.httpChosen);
        // Exactly one kind button is always chosen. SOCKS5 is chosen for every type except HTTP.
        EXPECT_EQ(Get<QRadioButton>("Sock")->isChecked(), !row.httpChosen);
        EXPECT_EQ(Get<QCheckBox>("Auth")->isChecked(), row.authChecked);
        EXPECT_EQ(Edit("Log")->text().toStdString(), row.proxy.login);
        // The password box masks its text: one asterisk per character.
        EXPECT_EQ(Edit("Psw")->displayText().toStdString(),
                  std::string(row.proxy.password.size(), '*'));
        // Filling stores back only what it shows; values it cannot show stay as read.
        EXPECT_EQ(CurrentInfo, opened);
        EXPECT_EQ(CurrentInfo.Proxy.ProxyType, row.proxy.type);
        EXPECT_EQ(CurrentInfo.Proxy.ProxyAuth, row.proxy.auth);

        Click("OK");
        // OK writes the proxy section back unchanged, even values like "FTP" or "MAYBE".
        EXPECT_EQ(files.File2Info().Proxy, opened.Proxy);
        form.reset();
    }
}

TEST_F(SetupDialogTest, ProxyClicksSwitchTheKindAndTheVisibleControls) {
    WriteSettings();
    Open();
    const auto shown = [this](const char* name) { return Get<QWidget>(name)->isVisible(); };

    Click("ProxyCheckbox");
    EXPECT_EQ(CurrentInfo.Proxy.ProxyType, "SOCKS5");
    EXPECT_TRUE(shown("ProxyAdr") && shown("ProxyPort") && shown("Sock") && shown("http") &&
                shown("Auth"));
    EXPECT_FALSE(shown("Log") || shown("Psw"));

    Click("http");
    EXPECT_EQ(CurrentInfo.Proxy.ProxyType, "HTTP");
    // Unticking sets the type to NONE and hides the frame. Ticking again takes the type from the
    // kind button that stayed chosen, here HTTP.
    Click("ProxyCheckbox");
    EXPECT_EQ(CurrentInfo.Proxy.ProxyType, "NONE");
    EXPECT_FALSE(shown("ProxyAdr") || shown("Sock") || shown("Auth"));
    Click("ProxyCheckbox");
    EXPECT_EQ(CurrentInfo.Proxy.ProxyType, "HTTP");

    Click("Auth");
    EXPECT_EQ(CurrentInfo.Proxy.ProxyAuth, "YES");
    EXPECT_TRUE(shown("Label3") && shown("Log") && shown("Label4") && shown("Psw"));
    Retype("Log", "joe");
    Retype("Psw", "secret");
    EXPECT_EQ(CurrentInfo.Proxy.ProxyLogin, "joe");
    EXPECT_EQ(CurrentInfo.Proxy.ProxyPassword, "secret");
    EXPECT_EQ(Edit("Psw")->displayText(), "******");

    // Unticking Auth clears the stored login and password as well as hiding their boxes.
    Click("Auth");
    EXPECT_EQ(CurrentInfo.Proxy.ProxyAuth, "NO");
    EXPECT_EQ(CurrentInfo.Proxy.ProxyLogin, "");
    EXPECT_EQ(CurrentInfo.Proxy.ProxyPassword, "");
    EXPECT_FALSE(shown("Log") || shown("Psw"));
}

TEST_F(SetupDialogTest, ProxyAddressAndPortAreCutToTheirCapacity) {
    WriteSettings();
    Open();
    Click("ProxyCheckbox");
    // The box keeps all 25 characters, but only the first 20 are stored. The port keeps 10 of its
    // 12 digits.
    Retype("ProxyAdr", "proxy.a-long-name.example");  // 25 characters
    Retype("ProxyPort", "123456789012");
    EXPECT_EQ(CurrentInfo.Proxy.ProxyAddress, "proxy.a-long-name.ex");
    EXPECT_EQ(CurrentInfo.Proxy.ProxyPort, "1234567890");
    EXPECT_EQ(Edit("ProxyAdr")->text(), "proxy.a-long-name.example");

    // The cut values are the ones written to the file.
    Click("OK");
    const ProxyRec written = files.File2Info().Proxy;
    EXPECT_EQ(written.ProxyAddress, "proxy.a-long-name.ex");
    EXPECT_EQ(written.ProxyPort, "1234567890");
}

TEST_F(SetupDialogTest, BoxesRefuseCharactersOutsideTheLocalCodePage) {
    WriteSettings();
    Open();
    Pick(1);
    // Selecting first makes the first event replace the whole caption.
    Edit("Caption")->selectAll();
    // Typed as an input method delivers text: a key event that carries it.
    for (const QString& text : {QString("Caf") + QChar(0x00E9), QString(QChar(0x03A9))}) {
        // The first text is accepted. The second, which the local code page cannot hold, is
        // refused whole, so the caption stays "Caf" plus the accented letter.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(Edit("Caption"), &key);
    }
    EXPECT_EQ(Edit("Caption")->text(), QString("Caf") + QChar(0x00E9));
    // The stored caption is the local-text form of the box's text.
    EXPECT_EQ(CurrentInfo.Servers[0].Caption, "Caf\xE9");
}

TEST_F(SetupDialogTest, ADialogThatCouldNotReadTheSettingsChangesNothing) {
    // No files are written, so reading fails. CurrentInfo and SavedInfo are preset to show that
    // the dialog neither replaces nor restores them.
    CurrentInfo.ServerNames = {"kept"};
    CurrentInfo.Servers = {
        {.Caption = "Kept", .Address = "kept", .Port = 1, .UTF8 = false, .Bases = {}}};
    SavedInfo.ServerNames = {"stale"};
    SavedInfo.Servers = {
        {.Caption = "Stale", .Address = "stale", .Port = 2, .UTF8 = false, .Bases = {}}};
    const WholeInfo kept = CurrentInfo;
    Open();
    Click("ProxyCheckbox");
    Click("Auth");
    EXPECT_EQ(CurrentInfo, kept) << "the proxy frame changes nothing either";
    // The failed read is reported once, when the dialog opens. The Server box then holds only "New
    // Server" with nothing selected.
    ASSERT_EQ(MessageBoxes::ShownBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes::ShownBoxes()[0].title, "Lexon Client");
    EXPECT_EQ(Items(), (std::vector<std::string>{"New Server"}));
    EXPECT_EQ(Server()->currentIndex(), -1);

    const std::string refusal = "The settings could not be read, so they cannot be changed";
    MessageBoxes::ClearShown();
    // No answer is queued: both AddDel and OK refuse before asking anything, and no main file is
    // created.
    Click("AddDel");
    Click("OK");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{refusal, refusal}));
    EXPECT_FALSE(std::filesystem::exists(files.MainFile()));
    Click("Exit");
    EXPECT_EQ(CurrentInfo, kept);
}

// Files that warned of damage when read: OK asks before it replaces them.
TEST_F(SetupDialogTest, OkAfterADamagedReadAsksFirst) {
    WriteSettings();
    // Listing beta.example a second time makes the read report damage. The dialog still opens with
    // all four entries.
    WriteMain(ReadBytes(base / "lexon.ini") + "beta.example\r\n");  // one file listed twice
    Open();
    Pick(1);
    Retype("Caption", "Renamed");
    const auto before = Snapshot();

    MessageBoxes::ClearShown();
    // The No is queued early. Picking and typing show no box, so OK's question is the one that
    // takes it.
    MessageBoxes::SetNextAnswer(MsgResult::No);
    // Item 4 is the second listing of beta, which gets a new address so that OK's own checks pass.
    Pick(4);
    Retype("Address", "delta.example");
    Click("OK");
    ASSERT_EQ(MessageBoxes::ShownBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes::ShownBoxes()[0].kind, MsgKind::Warning);
    EXPECT_EQ(MessageBoxes::ShownBoxes()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(BoxTexts()[0],
              "The settings files were damaged when read. OK replaces them with what this "
              "dialog shows. Replace them?");
    EXPECT_TRUE(form->isVisible());
    // Answering No keeps the dialog open and the files as they were.
    EXPECT_EQ(Snapshot(), before);

    MessageBoxes::SetNextAnswer(MsgResult::Yes);
    // Yes writes all four entries as the dialog shows them.
    Click("OK");
    EXPECT_FALSE(form->isVisible());
    const WholeInfo written = files.File2Info();
    ASSERT_EQ(written.Servers.size(), 4u);
    EXPECT_EQ(written.Servers[0].Caption, "Renamed");
    EXPECT_EQ(written.Servers[3].Address, "delta.example");
}

// Text pasted into a one-line box keeps no line break.
TEST_F(SetupDialogTest, OneLineBoxesDropPastedLineBreaks) {
    WriteSettings();
    Open();
    Pick(1);
    for (const char* name : {"Caption", "Address", "Port"}) {
        SCOPED_TRACE(name);
        // The clipboard text holds CR LF, LF and an 0x1A control character. Each is dropped on
        // paste, and only the digits 1234 remain.
        QApplication::clipboard()->setText(QString("12\r\n3") + QChar(0x1A) + "4\n");
        Edit(name)->selectAll();
        QTest::keyClick(Edit(name), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Edit(name)->text(), "1234");
    }
    EXPECT_EQ(CurrentInfo.Servers[0].Caption, "1234");
    EXPECT_EQ(CurrentInfo.Servers[0].Address, "1234");
    // All three pastes went to item 1, so its caption, address and port were each stored. "1234"
    // parses as the port.
    EXPECT_EQ(CurrentInfo.Servers[0].Port, 1234);
}

// The rule for handlers set off by code, on bare controls.
TEST(ChangeHandlersTest, RunForTheUserAndForCodeOnlyOnARealChange) {
    MessageBoxes::ClearShown();
    QWidget owner;
    auto* edit = new QLineEdit(&owner);
    auto* box = new QCheckBox(&owner);
    auto* first = new QRadioButton(&owner);
    auto* second = new QRadioButton(&owner);
    // The two radio buttons share a parent, so checking one unchecks the other.
    first->setChecked(true);
    owner.show();

    ChangeHandlers changes(&owner);
    std::vector<std::string> runs;
    changes.OnChange(edit, [&] { runs.push_back("edit " + LocalText(edit)); });
    changes.OnClick(box, [&] { runs.push_back(box->isChecked() ? "box on" : "box off"); });
    changes.OnClick(first, [&] { runs.push_back("first"); });
    changes.OnClick(second, [&] { runs.push_back("second"); });

    // Setting a box to the text it already holds runs no handler. So do setting "a" a second time,
    // unchecking an unchecked box, and checking a radio button that is already checked.
    changes.SetText(edit, "");
    changes.SetText(edit, "a");
    changes.SetText(edit, "a");
    // Typing runs the handler once per character: "ab", then "abc".
    QTest::keyClicks(edit, "bc");
    changes.SetChecked(box, false);
    changes.SetChecked(box, true);
    changes.SetChecked(box, true);
    QTest::mouseClick(box, Qt::LeftButton);
    changes.Check(first);
    // Checking second unchecks first, but only second's handler runs. A radio button's handler
    // runs only for the button that becomes checked.
    changes.Check(second);
    changes.Check(second);
    EXPECT_EQ(runs, (std::vector<std::string>{"edit a", "edit ab", "edit abc", "box on", "box off",
                                              "second"}));
    EXPECT_TRUE(MessageBoxes::ShownBoxes().empty());
}

TEST(ChangeHandlersTest, AnErrorEndsTheCodeThatSetItOffAndShowsForTheUser) {
    MessageBoxes::ClearShown();
    QWidget owner;
    auto* edit = new QLineEdit(&owner);
    ChangeHandlers changes(&owner);
    changes.OnChange(edit, [&] { throw ConvertError("'" + LocalText(edit) + "' is bad"); });

    // When code sets the text, the handler's error goes to the caller and no box is shown. The
    // text "x" stays set.
    EXPECT_THROW(changes.SetText(edit, "x"), ConvertError);
    EXPECT_TRUE(MessageBoxes::ShownBoxes().empty());
    // The same error raised by typing is shown in a box instead. It quotes "xy", since the earlier
    // "x" was kept.
    QTest::keyClicks(edit, "y");
    ASSERT_EQ(MessageBoxes::ShownBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes::ShownBoxes()[0].text, "'xy' is bad");
}

}  // namespace
}  // namespace lexon::test
