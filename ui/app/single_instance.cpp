#include "ui/app/single_instance.h"

#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <iostream>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/translation.h"
#include "settings/location.h"
#include "ui/app/link_registration.h"
#include "ui/app/process_text.h"

namespace lexon {
namespace {

// More than any request line can be: a longer one is not a request. One argument may
// be up to 128 KiB long (Linux's MAX_ARG_STRLEN); its line reaches the window, which
// tells the user when the word is too long to send.
constexpr qint64 kMaxRequest = 256 * 1024;

}  // namespace

void SingleWindow::Listen() {
    if (claim_ == -1)
        return;
    // Holding the lock, this process is the only one that may listen here: a socket
    // file left by a window that crashed goes.
    QLocalServer::removeServer(QString::fromStdString(socket_.string()));
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    // Connected first: on Windows a peer that was already waiting for the pipe is
    // announced inside listen() itself.
    connect(&server_, &QLocalServer::newConnection, this, &SingleWindow::Accept);
    if (!server_.listen(QString::fromStdString(socket_.string()))) {
        std::cerr << "lexon: " << socket_.string() << ": " << server_.errorString().toStdString()
                  << '\n';
        return;
    }
}

std::optional<int> AnswerWithoutWindow(const CommandLine& commandLine,
                                       std::optional<SingleWindow>& single) {
    switch (commandLine.action) {
        case CommandLine::Action::Help:
            WriteOut(HelpText());
            return 0;
        case CommandLine::Action::Version:
            WriteOut(VersionText());
            return 0;
        case CommandLine::Action::Error:
            WriteError("lexon: " + commandLine.error + '\n' +
                       Tr("CommandLine", "Try 'lexon --help'.") + '\n');
            return 2;
        case CommandLine::Action::Register:
        case CommandLine::Action::Unregister:
            try {
                if (commandLine.action == CommandLine::Action::Register)
                    RegisterDictLinks(ProgramFolder() / "lexon.exe");
                else
                    UnregisterDictLinks();
            } catch (const std::exception& e) {
                WriteError("lexon: " + std::string(e.what()) + '\n');
                return 1;
            }
            return 0;
        case CommandLine::Action::Run:
            break;
    }
    // The folder the settings are read from, found as the window finds it.
    single.emplace(SettingsFolder(ProgramFolder(), SettingsEnvironment::OfThisProcess()));
    if (single->First())
        return std::nullopt;
    try {
        HandOff(single->SocketPath(), commandLine.request);
    } catch (const std::exception& e) {
        WriteError("lexon: " + std::string(e.what()) + '\n');
        return 1;
    }
    return 0;
}

void SingleWindow::Accept() {
    while (QLocalSocket* peer = server_.nextPendingConnection()) {
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        if (!PeerIsThisUser(peer->socketDescriptor())) {
            peer->abort();
            continue;
        }
        // A peer that never finishes its line is let go.
        auto* patience = new QTimer(peer);
        patience->setSingleShot(true);
        connect(patience, &QTimer::timeout, peer, &QLocalSocket::abort);
        patience->start(std::chrono::duration_cast<std::chrono::milliseconds>(kHandOffPatience));
        connect(peer, &QLocalSocket::readyRead, this, [this, peer, patience] {
            if (!peer->canReadLine()) {
                if (peer->bytesAvailable() > kMaxRequest)
                    peer->abort();
                return;
            }
            patience->stop();
            const std::optional<Request> request =
                DecodeRequest(peer->readLine(kMaxRequest).toStdString());
            if (!request) {
                peer->write("refused\n");
                peer->disconnectFromServer();
                return;
            }
            // The peer hears back once the window has carried the request out, so a
            // start that hands over ends when the window is ready.
            const QPointer<QLocalSocket> answer(peer);
            emit requested(*request, [answer] {
                if (answer) {
                    answer->write("ok\n");
                    answer->disconnectFromServer();
                }
            });
        });
    }
}

}  // namespace lexon
