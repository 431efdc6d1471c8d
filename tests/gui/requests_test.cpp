// The command line and what the window does with it: the options, the request line
// that a second start hands on, dict: links to listed and unlisted servers, and the
// hand-off from a second process to the running window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <cstdlib>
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
        {{"--help"}, Action::Help, {}, ""},
        {{"apple", "-h"}, Action::Help, {}, ""},
        {{"--version"}, Action::Version, {}, ""},
        {{"--frobnicate"}, Action::Error, {}, "unknown option --frobnicate"},
        {{"ice", "cream"},
         Action::Error,
         {},
         "give one WORD or dict: URL; quote a phrase (\"ice cream\")"},
        {{"--selection", "apple"}, Action::Error, {}, "--selection takes no WORD or URL"},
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
    for (const Request& request : {Request{Kind::Show, ""}, Request{Kind::Selection, ""},
                                   Request{Kind::Word, "caf\xC3\xA9 au lait"},
                                   Request{Kind::Url, "dict://h:1/m:sun:wn:prefix"}})
        EXPECT_EQ(DecodeRequest(EncodeRequest(request)), request);
    for (const char* forged : {"word apple", "word \n", "word a\rQUIT\n", "url dict://h/\n",
                               "selection x\n", "define apple\n", ""})
        EXPECT_EQ(DecodeRequest(forged), std::nullopt) << forged;
}

// Sockets and locks in a folder of the test's own, away from any window that runs.
class PrivateRuntime {
  public:
    PrivateRuntime() {
        if (const char* old = std::getenv("XDG_RUNTIME_DIR"))
            old_ = old;
        ::setenv("XDG_RUNTIME_DIR", folder_.path().c_str(), 1);
    }
    ~PrivateRuntime() {
        if (old_)
            ::setenv("XDG_RUNTIME_DIR", old_->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }

  private:
    TempDir folder_;
    std::optional<std::string> old_;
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
    ASSERT_EQ(form->SRVs->count(), 2);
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

TEST_F(RequestsTest, ALinkToAListedServerSelectsItAndMatchesShowTheList) {
    ASSERT_NE(DictdPort(), 0) << kDictdNotRunning;
    WholeInfo info = files.File2Info();
    info.ServerNames.push_back("127.0.0.1");
    info.Servers.push_back({"Test dictd", "127.0.0.1", DictdPort(), false, {}});
    files.Info2File(info);
    form->FormActivate();
    CarryOut(*form, {Kind::Url, Link("m:app:words:prefix")});
    EXPECT_EQ(form->SRVs->count(), 2);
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

// The window for a settings folder runs in this process; the program started again
// for the same folder hands its link on and exits without a display: building a
// widget there would fail.
TEST_F(RequestsTest, ASecondStartHandsItsLinkToTheRunningWindow) {
    ASSERT_NE(DictdPort(), 0) << kDictdNotRunning;
    const PrivateRuntime runtime;
    const std::filesystem::path program = LEXON_PROGRAM;
    const std::filesystem::path folder =
        SettingsFolder(program.parent_path(), SettingsEnvironment::OfThisProcess());
    std::optional<SingleWindow> single(std::in_place, folder);
    ASSERT_TRUE(single->First());
    ServeRequests(*single, *form, Request{});

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    second.setProcessEnvironment(environment);
    second.start(QString::fromStdString(program.string()),
                 {QString::fromStdString(Link("d:apple:words"))});
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_TRUE(Shows("A round fruit of the apple tree")) << form->TranscriptText();

    // A window that has gone leaves nothing that keeps the next start from being the
    // first; while it runs, a further start is not.
    EXPECT_FALSE(SingleWindow(folder).First());
    single.reset();
    EXPECT_TRUE(SingleWindow(folder).First());
}

}  // namespace
}  // namespace lexon::test
