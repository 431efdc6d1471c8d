// The command line and what the window does with it: the options, the request line
// that a second start hands on, dict: links to listed and unlisted servers, and the
// hand-off from a second process to the running window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include "settings/location.h"
#include "support/main_window_fixture.h"
#include "support/peers.h"
#include "ui/app/command_line.h"
#include "ui/app/requests.h"
#include "ui/app/single_instance.h"
#include "ui/main_window/main_window.h"
#include "ui/qt/message_box.h"

namespace lexon::test {
namespace {

using Kind = Request::Kind;
using Action = CommandLine::Action;

TEST(CommandLineTest, Arguments) {
    const struct {
        std::vector<std::string> args;
        Action action;
        Request request;
        std::string error;
    } cases[] = {
        {{}, Action::Run, {Kind::Show, ""}, ""},
        {{"apple"}, Action::Run, {Kind::Word, "apple"}, ""},
        {{"ice cream"}, Action::Run, {Kind::Word, "ice cream"}, ""},
        {{"--", "--help"}, Action::Run, {Kind::Word, "--help"}, ""},
        {{"!QUIT"}, Action::Run, {Kind::Word, "!QUIT"}, ""},
        {{"dict://h/d:apple"}, Action::Run, {Kind::Url, "dict://h/d:apple"}, ""},
        {{"--selection"}, Action::Run, {Kind::Selection, ""}, ""},
        {{"--popup", "ice cream"}, Action::Run, {Kind::Word, "ice cream", true}, ""},
        {{"--selection", "--popup"}, Action::Run, {Kind::Selection, "", true}, ""},
        {{"--help"}, Action::Help, {}, ""},
        {{"apple", "-h"}, Action::Help, {}, ""},
        {{"--version"}, Action::Version, {}, ""},
        {{"--frobnicate"}, Action::Error, {}, "unknown option --frobnicate"},
        {{"ice", "cream"},
         Action::Error,
         {},
         "give one WORD or dict: URL; quote a phrase (\"ice cream\")"},
        {{"--selection", "apple"}, Action::Error, {}, "--selection takes no WORD or URL"},
        {{"--popup"}, Action::Error, {}, "--popup takes a WORD or --selection"},
        {{"--popup", "dict://h/d:apple"}, Action::Error, {}, "--popup takes a WORD or --selection"},
        {{"--popup", "a\x1B[2J"},
         Action::Error,
         {},
         "the word holds a line break or another control character"},
        {{"  "}, Action::Error, {}, "the word is empty"},
        {{"apple\r\nQUIT"},
         Action::Error,
         {},
         "the word holds a line break or another control character"},
        {{"dict://h/x:apple"},
         Action::Error,
         {},
         "The dict: URL's path must begin with d: (define) or m: (match)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const CommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.error, c.error);
        if (c.action == Action::Run) {
            EXPECT_EQ(line.request, c.request);
        }
    }
}

TEST(CommandLineTest, RequestLinesRoundTripAndForgedOnesAreRefused) {
    for (const Request& request :
         {Request{Kind::Show, ""}, Request{Kind::Selection, ""},
          Request{Kind::Word, "caf\xC3\xA9 au lait"},
          Request{Kind::Url, "dict://h:1/m:sun:wn:prefix"}, Request{Kind::Word, "ice cream", true},
          Request{Kind::Selection, "", true}})
        EXPECT_EQ(DecodeRequest(EncodeRequest(request)), request);
    for (const char* forged : {"word apple", "word \n", "word a\rQUIT\n", "url dict://h/\n",
                               "selection x\n", "define apple\n", "", "popup show\n",
                               "popup url dict://h/d:apple\n", "popup popup word a\n"})
        EXPECT_EQ(DecodeRequest(forged), std::nullopt) << forged;
}

// Sockets and locks in a folder of the test's own, away from any window that runs.
class PrivateRuntime {
  public:
    PrivateRuntime() {
        if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
            old_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(folder_.path().string()));
    }
    ~PrivateRuntime() {
        if (old_)
            qputenv("XDG_RUNTIME_DIR", *old_);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }

  private:
    TempDir folder_;
    std::optional<QByteArray> old_;
};

class RequestsTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        WriteSettings({{"Other", "other.test", 2628, false, {"wn \"WordNet\""}}});
        Build();
        form->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return form->SRVs->count() > 0; }));
    }
    bool Shows(const std::string& text) {
        return QTest::qWaitFor(
            [&] { return form->TranscriptText().find(text) != std::string::npos; }, 10000);
    }
    std::string Link(const std::string& path) {
        return "dict://127.0.0.1:" + std::to_string(DictdPort()) + "/" + path;
    }
};

// The server a link names is used for it, listed for the session and never stored.
TEST_F(RequestsTest, ALinkToAnUnlistedServerUsesItWithoutStoringIt) {
    ASSERT_NE(DictdPort(), 0) << kDictdNotRunning;
    const auto before = SettingsSnapshot();
    CarryOut(*form, {Kind::Url, Link("d:apple:words")});
    ASSERT_EQ(form->SRVs->count(), 3);
    EXPECT_EQ(form->SRVs->currentIndex(), 1);
    EXPECT_EQ(form->SRVs->currentText().toStdString(), "127.0.0.1:" + std::to_string(DictdPort()));
    EXPECT_TRUE(Shows("A round fruit of the apple tree")) << form->TranscriptText();
    EXPECT_NE(form->TranscriptText().find("< apple\r\n"), std::string::npos);

    // A database list fetched from it is not stored either, and closing stores the
    // listed servers only.
    QTest::mouseClick(form->DefDB, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->DBs->count() > 2; }, 10000));
    form->close();
    EXPECT_EQ(SettingsSnapshot(), before);
    EXPECT_TRUE(MessageBoxes::ShownBoxes().empty());
}

// A link to another port of a listed address is a server of its own: the listed one
// keeps its file, its port and its databases.
TEST_F(RequestsTest, ALinkToAnotherPortOfAListedAddressLeavesThatServerStored) {
    ASSERT_NE(DictdPort(), 0) << kDictdNotRunning;
    WholeInfo info = files.File2Info();
    info.ServerNames.push_back("127.0.0.1");
    info.Servers.push_back({"Listed", "127.0.0.1", 1, false, {"old \"Listed databases\""}});
    files.Info2File(info);
    form->FormActivate();
    const auto before = SettingsSnapshot();
    CarryOut(*form, {Kind::Url, Link("d:apple:words")});
    ASSERT_EQ(form->SRVs->count(), 4);
    EXPECT_EQ(form->SRVs->currentIndex(), 2);
    EXPECT_TRUE(Shows("A round fruit of the apple tree")) << form->TranscriptText();
    QTest::mouseClick(form->DefDB, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->DBs->count() > 2; }, 10000));
    EXPECT_EQ(CurrentInfo.Servers[1].Bases, std::vector<std::string>{"old \"Listed databases\""});
    form->close();
    EXPECT_EQ(SettingsSnapshot(), before);
    EXPECT_TRUE(MessageBoxes::ShownBoxes().empty());
}

TEST_F(RequestsTest, ALinkToAListedServerSelectsItAndMatchesShowTheList) {
    ASSERT_NE(DictdPort(), 0) << kDictdNotRunning;
    WholeInfo info = files.File2Info();
    info.ServerNames.push_back("127.0.0.1");
    info.Servers.push_back({"Test dictd", "127.0.0.1", DictdPort(), false, {}});
    files.Info2File(info);
    form->FormActivate();
    CarryOut(*form, {Kind::Url, Link("m:app:words:prefix")});
    EXPECT_EQ(form->SRVs->count(), 3);
    EXPECT_EQ(form->SRVs->currentText().toStdString(), "Test dictd");
    EXPECT_TRUE(Shows("words \"apple\"")) << form->TranscriptText();
}

// A word from outside is a word: a leading "!" does not make it a raw line.
TEST_F(RequestsTest, AWordFromOutsideIsNeverARawLine) {
    ASSERT_NE(DictdPort(), 0) << kDictdNotRunning;
    CarryOut(*form, {Kind::Url, Link("d:apple:words")});
    ASSERT_TRUE(Shows("A round fruit"));
    CarryOut(*form, {Kind::Word, "!SHOW SERVER"});
    EXPECT_TRUE(Shows("\r\n< !SHOW SERVER\r\n"));
    EXPECT_TRUE(Shows("552 ")) << form->TranscriptText();
}

// The selection is looked up as a WORD argument is, its blanks folded: control
// characters are refused, and so is a phrase too long for a command line; neither
// connects.
TEST_F(RequestsTest, TheSelectionPassesTheChecksOfAWord) {
    const struct {
        const char* name;
        std::string selected;
        std::string shows;
    } cases[] = {
        {"escape sequence", "apple\x1B[2J",
         "! Cannot look up the selection: the word holds a line break or another control "
         "character\r\n"},
        {"NUL", std::string("app\0le", 6),
         "! Cannot look up the selection: the word holds a line break or another control "
         "character\r\n"},
        {"too long for a command line", std::string(1014, 'w'),
         "! Not sent: a command line may hold at most 1024 bytes\r\n"},
        {"only blanks", " \n\t ", "! Nothing is selected to look up\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QString::fromStdString(c.selected), clipboard->supportsSelection()
                                                                   ? QClipboard::Selection
                                                                   : QClipboard::Clipboard);
        const std::string before = form->TranscriptText();
        CarryOut(*form, {Kind::Selection, ""});
        EXPECT_EQ(form->TranscriptText(), before + c.shows);
        EXPECT_FALSE(form->Socket().Connecting() || form->Socket().Active());
    }
}

// Requests handed on while a modal dialog is open wait until it has closed; of a
// burst, the newest is carried out and the others are dropped with one line.
class WaitingRequestsTest : public RequestsTest {
  protected:
    void SetUp() override {
        RequestsTest::SetUp();
        single.emplace(base.path());
        ASSERT_TRUE(single->First());
        ServeRequests(*single, *form, Request{});
    }
    // Hands `request` on as a second start does; true once the peer has heard back.
    std::shared_ptr<bool> HandOn(const Request& request) {
        auto answered = std::make_shared<bool>(false);
        emit single->requested(request, [answered] { *answered = true; });
        return answered;
    }
    // Runs `inside` while `open` shows a modal dialog, then closes that dialog.
    void WhileADialogIsOpen(const std::function<void()>& open,
                            const std::function<void()>& inside) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            inside();
            ran = true;
            dialog->close();
        });
        open();
        ASSERT_TRUE(ran);
    }
    std::string ClosedPortLink(const std::string& word) { return "dict://127.0.0.1:1/d:" + word; }

    PrivateRuntime runtime;
    std::optional<SingleWindow> single;
};

TEST_F(WaitingRequestsTest, ABurstDuringSetupGivesOneLookUpAfterIt) {
    std::vector<std::shared_ptr<bool>> answered;
    WhileADialogIsOpen(
        [this] { form->SetupClick(); },
        [&] {
            for (int i = 0; i < 20; ++i)
                answered.push_back(HandOn({Kind::Url, ClosedPortLink("word" + std::to_string(i))}));
            // Nothing behind the dialog: no server listed, no look-up.
            QApplication::processEvents();
            EXPECT_EQ(form->TranscriptText().find("< word"), std::string::npos);
            EXPECT_TRUE(MessageBoxes::ShownBoxes().empty());
        });
    for (const auto& a : answered)
        EXPECT_TRUE(*a) << "a waiting request has been taken";
    EXPECT_TRUE(
        Shows("! Requests dropped while a dialog was open: 19 (the newest is carried "
              "out)\r\n"))
        << form->TranscriptText();
    EXPECT_TRUE(Shows("< word19\r\n")) << form->TranscriptText();
    ASSERT_TRUE(QTest::qWaitFor([] { return !MessageBoxes::ShownBoxes().empty(); }, 10000));
    EXPECT_EQ(MessageBoxes::ShownBoxes().size(), 1u) << "one box, for the newest";
    EXPECT_EQ(form->SRVs->count(), 3);
    EXPECT_EQ(form->SRVs->currentText().toStdString(), "127.0.0.1:1");
    EXPECT_EQ(form->TranscriptText().find("< word18"), std::string::npos);
}

TEST_F(WaitingRequestsTest, AWordDuringAMessageBoxWaitsForIt) {
    ASSERT_NE(DictdPort(), 0) << kDictdNotRunning;
    CarryOut(*form, {Kind::Url, Link("d:apple:words")});
    ASSERT_TRUE(Shows("A round fruit of the apple tree"));
    MessageBoxes::SetDefaultAnswer(std::nullopt);
    WhileADialogIsOpen([this] { MessageBoxes::ShowError(form.get(), "Something failed"); },
                       [&] {
                           HandOn({Kind::Word, "bank"});
                           QApplication::processEvents();
                           EXPECT_EQ(form->TranscriptText().find("< bank"), std::string::npos);
                       });
    MessageBoxes::SetDefaultAnswer(MsgResult::Ok);
    EXPECT_TRUE(Shows("< bank\r\n")) << form->TranscriptText();
    EXPECT_TRUE(Shows("sloping")) << form->TranscriptText();
    EXPECT_EQ(form->TranscriptText().find("! Requests dropped"), std::string::npos);
}

// The window for a settings folder runs in this process; the program started again
// for the same folder hands its link on and exits without a display: building a
// widget there would fail. A word too long to send is handed on all the same, and the
// window says why it is not looked up. A word outside ASCII arrives as it was typed.
TEST_F(RequestsTest, ASecondStartHandsItsLinkToTheRunningWindow) {
    ASSERT_NE(DictdPort(), 0) << kDictdNotRunning;
    const PrivateRuntime runtime;
    const std::filesystem::path program = LEXON_PROGRAM;
    const std::filesystem::path folder =
        SettingsFolder(program.parent_path(), SettingsEnvironment::OfThisProcess());
    std::optional<SingleWindow> single(std::in_place, folder);
    ASSERT_TRUE(single->First());
    ServeRequests(*single, *form, Request{});

    // A word for the popup shows there, and the window's transcript stays as it was.
    const struct {
        QStringList arguments;
        std::string shows;
        bool popup;
    } cases[] = {
        {{QString::fromStdString(Link("d:apple:words"))}, "A round fruit of the apple tree", false},
        {{QString((128 << 10) - 1, 'w')},
         "! Not sent: a command line may hold at most 1024 bytes",
         false},
        {{"--popup", "bank"}, "The sloping ground beside a river", true},
        // Letters of the Windows code page and outside it reach the UTF-8 server whole.
        {{QString::fromUtf8("caf\xC3\xA9")}, "A small restaurant that serves coffee", false},
        {{QString::fromUtf8("\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82")},
         "Greek: word, reason",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').left(30).toStdString());
        const std::string transcript = form->TranscriptText();
        QProcess second;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        second.setProcessEnvironment(environment);
        second.start(QString::fromStdString(program.string()), c.arguments);
        EXPECT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 20000));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
        if (c.popup) {
            ASSERT_NE(form->Popup(), nullptr);
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return form->Popup()->Text().find(c.shows) != std::string::npos; }, 10000))
                << form->Popup()->Text();
            EXPECT_EQ(form->TranscriptText(), transcript);
        } else {
            EXPECT_TRUE(Shows(c.shows)) << form->TranscriptText().substr(0, 2000);
        }
    }

    // A window that has gone leaves nothing that keeps the next start from being the
    // first; while it runs, a further start is not.
    EXPECT_FALSE(SingleWindow(folder).First());
    single.reset();
    EXPECT_TRUE(SingleWindow(folder).First());
}

}  // namespace
}  // namespace lexon::test
