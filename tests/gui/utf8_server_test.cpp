// The main window with servers that speak UTF-8: what the input line takes and sends,
// and what the transcript shows of their replies; and a server of the local code page,
// which behaves as it always did. Scripted servers on their own loopback addresses
// record the bytes they receive; the test dictd serves the accented dictionary.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHostAddress>
#include <QKeyEvent>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/main_window_fixture.h"
#include "support/peers.h"
#include "ui/main_window/main_window.h"
#include "ui/qt/message_box.h"

namespace lexon::test {
namespace {

QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Types the text key by key, as a keyboard of its script would.
void TypeKeys(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() ? 2 : 1;
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text.mid(i, length));
        QApplication::sendEvent(widget, &press);
        i += length - 1;
    }
}

// Greets each connection, keeps every byte it receives, and answers each command line
// with the pieces that `answer` gives, written 20 ms apart, so that the client reads
// them one by one.
class ScriptedServer {
  public:
    std::function<std::vector<std::string>(const std::string& line)> answer;
    std::string received;

    explicit ScriptedServer(const char* address) {
        EXPECT_TRUE(server_.listen(QHostAddress(address), 0));
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* peer = server_.nextPendingConnection();
            peer->write("220 scripted server\r\n");
            QObject::connect(peer, &QTcpSocket::readyRead, [this, peer] {
                while (peer->canReadLine()) {
                    const std::string line = peer->readLine().toStdString();
                    received += line;
                    int delay = 0;
                    for (const std::string& piece : answer ? answer(line) : NoAnswer()) {
                        QTimer::singleShot(delay, peer, [peer, piece] {
                            peer->write(piece.data(), static_cast<qint64>(piece.size()));
                            peer->flush();
                        });
                        delay += 20;
                    }
                }
            });
        });
    }
    std::uint16_t Port() const { return server_.serverPort(); }

  private:
    static std::vector<std::string> NoAnswer() { return {"552 no match\r\n"}; }
    QTcpServer server_;
};

class Utf8ServerTest : public MainWindowFixture {
  protected:
    ScriptedServer utf8Server{"127.0.0.2"};
    ScriptedServer localServer{"127.0.0.3"};
    enum Server { kDictd, kUtf8, kLocal };

    void SetUp() override {
        WriteSettings({{"Test dictd", "127.0.0.1", DictdPort(), true, {}},
                       {"Scripted UTF-8", "127.0.0.2", utf8Server.Port(), true, {}},
                       {"Scripted Windows-1252", "127.0.0.3", localServer.Port(), false, {}}});
        Build();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return form->SRVs->count() == 4; }));
    }

    // Picks a server and connects to it.
    void ConnectTo(Server server) {
        form->SRVs->setCurrentIndex(server);
        form->SRVsChange();
        const qsizetype greetings = form->Memo1->toPlainText().count("220 ");
        form->Client().Button1Click();
        ASSERT_TRUE(QTest::qWaitFor([this, greetings] {
            return form->Socket().Active() && form->Memo1->toPlainText().count("220 ") > greetings;
        }));
    }
    // Types the text key by key and presses Enter; waits for the reply to end.
    void TypeAndSend(const std::string& utf8) {
        form->Edit1->clear();
        TypeKeys(form->Edit1, Q(utf8));
        QTest::keyClick(form->Edit1, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return form->Client().CommandState() == Awaited::Plain; }, 5000));
    }
    bool Shows(const std::string& utf8) {
        return QTest::qWaitFor([&] { return form->Memo1->toPlainText().contains(Q(utf8)); }, 5000);
    }
};

TEST_F(Utf8ServerTest, LookUpsTypedInAnyScriptGoOutAsUtf8) {
    ConnectTo(kUtf8);
    const struct {
        const char* name;
        std::string typed;
        std::string sent;
    } cases[] = {
        {"Greek", "λόγος", "DEFINE * λόγος\r\n"},
        {"Cyrillic phrase, quoted", "добрый день", "DEFINE * \"добрый день\"\r\n"},
        {"IPA inside blanks", "  ɡaʀsɔ̃ ", "DEFINE * ɡaʀsɔ̃\r\n"},
        {"IPA phrase with a quote", "ʃ \"ə\"", "DEFINE * \"ʃ \\\"ə\\\"\"\r\n"},
        {"raw line", "!MATCH * prefix жи", "MATCH * prefix жи\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        utf8Server.received.clear();
        TypeAndSend(c.typed);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !utf8Server.received.empty(); }, 5000));
        // A look-up that finds nothing is followed by a MATCH for similar words.
        EXPECT_EQ(utf8Server.received.substr(0, utf8Server.received.find("\r\n") + 2), c.sent);
        EXPECT_EQ(form->Edit1->text(), "");
        EXPECT_TRUE(form->Memo1->toPlainText().contains(Q("\n< " + c.typed + "\n")));
    }
    // The history gives back what was typed.
    QTest::keyClick(form->Edit1, Qt::Key_Up);
    EXPECT_EQ(form->Edit1->text(), Q("!MATCH * prefix жи"));
    QTest::keyClick(form->Edit1, Qt::Key_Up);
    QTest::keyClick(form->Edit1, Qt::Key_Up);
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return utf8Server.received.ends_with("ɡaʀsɔ̃\r\n"); }));
}

// Every character of the reply shows, however the network cut it, and a malformed
// byte shows as U+FFFD; the "#" mark finds the Greek headword.
TEST_F(Utf8ServerTest, TranscriptShowsEveryCharacterOfTheReply) {
    utf8Server.answer = [](const std::string& line) -> std::vector<std::string> {
        if (line.starts_with("DEFINE"))
            return {"150 1 definitions retrieved\r\n151 \"λόγ",
                    "ος\" el \"Ελλ",
                    "ηνικά\"\r\n/ˈlo.ɣos/ \xE2\x80",
                    "\x9Cword\xE2\x80\x9D \xE2\x80\x93 5 \xE2",
                    "\x82\xAC 日本 \xF0\x9F",
                    "\x98\x80 bad:\xFF\xC3(\r\n.\r\n250 ok\r\n"};
        return {"plain \xD0", "\xB6\xD0\xB8\xD0\xB7\xD0\xBD\xD1", "\x8C\r\n"};
    };
    ConnectTo(kUtf8);
    TypeAndSend("λόγος");
    const std::string body =
        "151 \"λόγος\" el \"Ελληνικά\"\n/ˈlo.ɣos/ “word” – 5 € 日本 😀 bad:"
        "\uFFFD\uFFFD(\n.\n250 ok\n-----------------------------\n";
    EXPECT_TRUE(Shows("< λόγος\n 1  entries found: #\n\n" + body))
        << form->Memo1->toPlainText().toStdString();

    TypeAndSend("!SHOW STRAT");
    EXPECT_TRUE(Shows("< !SHOW STRAT\nplain жизнь\n")) << form->Memo1->toPlainText().toStdString();
}

// The French-English look-up of the issue, against the test dictd.
TEST_F(Utf8ServerTest, DictdDefinitionKeepsItsIpa) {
    ConnectTo(kDictd);
    TypeAndSend("garçon");
    EXPECT_TRUE(Shows("151 \"garçon\" accents"));
    EXPECT_TRUE(Shows("/gaʀsɔ̃/ A boy; a waiter. “Garçon !” – a tip of 2 €."))
        << form->Memo1->toPlainText().toStdString();
    TypeAndSend("добрый день");
    EXPECT_TRUE(Shows("Russian: good afternoon."));
    TypeAndSend("日本");
    EXPECT_TRUE(Shows("Japan (にほん) 😀."));
}

// A server without the flag: typed text in the code page, its bytes shown as
// Windows-1252, nothing the code page lacks taken; a text recalled from a UTF-8
// server that the code page cannot hold is not sent.
TEST_F(Utf8ServerTest, CodePageServerBehavesAsBefore) {
    localServer.answer = [](const std::string&) -> std::vector<std::string> {
        return {
            "150 1 definitions retrieved\r\n151 \"caf\xE9\" fr \"Fran\xE7"
            "ais\"\r\n",
            "caf\xE9 \x80 \x93q\x94\r\n.\r\n250 ok\r\n"};
    };
    ConnectTo(kUtf8);
    TypeAndSend("λόγος");

    ConnectTo(kLocal);
    form->Edit1->clear();
    TypeKeys(form->Edit1, Q("cafλé"));
    EXPECT_EQ(form->Edit1->text(), Q("café")) << "λ is not taken";
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return form->Client().CommandState() == Awaited::Plain; }));
    EXPECT_EQ(localServer.received, "DEFINE * caf\xE9\r\n");
    EXPECT_TRUE(Shows("< café\n 1  entries found: #\n\n151 \"café\" fr \"Français\"\ncafé € “q”\n"))
        << form->Memo1->toPlainText().toStdString();

    QTest::keyClick(form->Edit1, Qt::Key_Up);
    QTest::keyClick(form->Edit1, Qt::Key_Up);
    EXPECT_EQ(form->Edit1->text(), Q("λόγος"));
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    EXPECT_TRUE(form->Memo1->toPlainText().endsWith(
        "! Not sent: the server is not set to UTF-8, and the text has characters outside the "
        "local code page\n"));
    EXPECT_EQ(form->Edit1->text(), Q("λόγος"));
    // A command sent next arrives behind whatever was sent before it.
    form->Edit1->clear();
    TypeKeys(form->Edit1, Q("!HELP"));
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return localServer.received.ends_with("HELP\r\n"); }));
    EXPECT_EQ(localServer.received, "DEFINE * caf\xE9\r\nHELP\r\n");
}

}  // namespace
}  // namespace lexon::test
