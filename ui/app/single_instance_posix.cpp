/*
 * Claims a settings folder with a non-blocking exclusive flock on a lock file in a private runtime
 * folder, and serves requests on a local socket beside it. The constructor works out the paths and
 * tries the lock; only the holder may call Listen, which clears a stale socket file and serves
 * each connection. A served connection is checked for this user's uid, limited to one line of
 * kMaxRequest bytes within kHandOffPatience, and passed to Take, whose answer is written back
 * before disconnecting. HandOff is the other side: it connects with retries, sends the line and
 * waits for "ok\n". The destructor drops the server before it closes the lock descriptor.
 */
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <thread>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/path_text.h"
#include "base/translation.h"
#include "ui/app/single_instance.h"

namespace lexon {
namespace {

// lstat, not stat: a symlink put where the folder should be is not a directory here and is
// refused. Group and others must have no bits at all (077).
bool PrivateFolder(const std::filesystem::path& folder) {
    struct stat st {};
    return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 077) == 0;
}

std::string Hex(const QByteArray& bytes) {
    return bytes.toHex().toStdString();
}

// Whether the peer of an accepted connection (its socket descriptor) is this user.
bool PeerIsThisUser(qintptr descriptor) {
    // The credentials are those of the process that connected; if they cannot be read, the peer
    // counts as another user.
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials,
                        &size) == 0 &&
           credentials.uid == ::getuid();
}

}  // namespace

std::filesystem::path ProgramFolder() {
    std::error_code error;
    // If the link cannot be read, the path is empty and so is its parent.
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

std::filesystem::path PrivateRuntimeFolder() {
    std::filesystem::path folder;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // XDG_RUNTIME_DIR is used only when it is absolute and itself private. Otherwise TMPDIR is
    // used when absolute, else /tmp, with the uid in the name: uid 1000 and no TMPDIR give
    // /tmp/lexon-1000.
    if (runtime != nullptr && std::filesystem::path(runtime).is_absolute() &&
        PrivateFolder(runtime)) {
        folder = std::filesystem::path(runtime) / "lexon";
    } else {
        const char* tmp = std::getenv("TMPDIR");
        const std::filesystem::path base =
            tmp != nullptr && std::filesystem::path(tmp).is_absolute() ? tmp : "/tmp";
        folder = base / ("lexon-" + std::to_string(::getuid()));
    }
    // EEXIST is accepted because an earlier start may have made the folder. The check below then
    // refuses one that another user made or that others may enter.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        ThrowInOutError(errno, folder);
    if (!PrivateFolder(folder))
        throw RuntimeError(Format(Tr("CommandLine",
                                     "The folder %1 is not private to this user: "
                                     "another window cannot be found"),
                                  {Utf8OfPath(folder)}));
    return folder;
}

InstancePaths InstancePathsFor(const std::filesystem::path& settingsFolder) {
    const std::filesystem::path runtime = PrivateRuntimeFolder();
    // The same folder reached by another path is the same settings folder.
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(settingsFolder, error);
    if (error)
        canonical = settingsFolder;
    const QByteArray name = QCryptographicHash::hash(QByteArray::fromStdString(canonical.string()),
                                                     QCryptographicHash::Sha256);
    // 12 bytes give a 24-character stem, which keeps the socket path short for sun_path;
    // "<stem>.socket" is 31 characters below the runtime folder.
    const std::string stem = Hex(name.left(12));
    return {runtime / (stem + ".socket"), runtime / (stem + ".lock")};
}

SingleWindow::SingleWindow(const std::filesystem::path& settingsFolder) {
    InstancePaths paths;
    try {
        paths = InstancePathsFor(settingsFolder);
    } catch (const std::exception& e) {
        std::cerr << "lexon: " << e.what() << '\n';
        usable_ = false;
        return;
    }
    socket_ = paths.socket;
    // O_NOFOLLOW keeps a symlink at the lock path from being followed, and O_CLOEXEC keeps child
    // processes from holding the lock.
    const int fd = ::open(paths.lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        std::cerr << "lexon: " << paths.lock.string() << ": " << std::strerror(errno) << '\n';
        usable_ = false;
        return;
    }
    // The lock goes with this descriptor, and so with the process, even one that crashes. On
    // failure claim_ stays -1, First() is false, and the start hands off.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        claim_ = fd;
    else
        ::close(fd);
}

bool SingleWindow::Listen() {
    if (claim_ == -1)
        return false;
    const QString name = QString::fromStdString(socket_.string());
    // Holding the lock, this process is the only one that may listen here: a socket
    // file left by a window that crashed goes.
    QLocalServer::removeServer(name);
    auto server = std::make_unique<QLocalServer>();
    // The socket file is made accessible to this user only. The uid check on each connection comes
    // on top of that.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name)) {
        std::cerr << "lexon: " << socket_.string() << ": " << server->errorString().toStdString()
                  << '\n';
        return false;
    }
    QLocalServer* accepting = server.get();
    connect(accepting, &QLocalServer::newConnection, this, [this, accepting] {
        // One newConnection signal may stand for several peers, so all pending ones are taken.
        while (QLocalSocket* peer = accepting->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            if (!PeerIsThisUser(peer->socketDescriptor())) {
                peer->abort();
                continue;
            }
            // Qt holds no more of what the peer sends than a request may be.
            peer->setReadBufferSize(static_cast<qint64>(kMaxRequest));
            // A peer that never finishes its line is let go.
            auto* patience = new QTimer(peer);
            patience->setSingleShot(true);
            connect(patience, &QTimer::timeout, peer, &QLocalSocket::abort);
            patience->start(
                std::chrono::duration_cast<std::chrono::milliseconds>(kHandOffPatience));
            connect(peer, &QLocalSocket::readyRead, this,
                    [this, peer, patience, taken = false]() mutable {
                        // After a line has been taken, any further readyRead means the peer sent
                        // more. Without a line, the read buffer is capped at kMaxRequest, so a
                        // full buffer means the line is too long.
                        const bool line = peer->canReadLine();
                        if (taken ||
                            (!line && peer->bytesAvailable() >= static_cast<qint64>(kMaxRequest))) {
                            peer->abort();
                            return;
                        }
                        if (!line)
                            return;
                        patience->stop();
                        taken = true;
                        const std::string request = peer->readLine().toStdString();
                        // Bytes after the newline in the same read are extra data, so that peer is
                        // let go too.
                        if (peer->bytesAvailable() > 0) {
                            peer->abort();
                            return;
                        }
                        // The answer may come long after, once a dialog has closed; the peer may
                        // have been deleted meanwhile, and the answer is then dropped.
                        const QPointer<QLocalSocket> answer(peer);
                        Take(request, [answer](const char* text) {
                            if (answer) {
                                answer->write(text);
                                answer->disconnectFromServer();
                            }
                        });
                    });
        }
    });
    listener_ = std::move(server);
    return true;
}

SingleWindow::~SingleWindow() {
    // The socket goes before the lock, which would let another window listen there.
    listener_.reset();
    if (claim_ != -1)
        ::close(static_cast<int>(claim_));
}

void HandOff(const std::filesystem::path& socket, const Request& request) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must also hold the terminating NUL, hence >=.
    if (socket.native().size() >= sizeof address.sun_path)
        throw RuntimeError(
            Format(Tr("CommandLine", "The socket path %1 is too long"), {Utf8OfPath(socket)}));
    std::strcpy(address.sun_path, socket.c_str());
    const auto deadline = std::chrono::steady_clock::now() + kHandOffPatience;
    std::optional<Fd> connected;
    for (;;) {
        // A socket whose connect failed is not reused. Each try makes a new one, every 2 ms until
        // the deadline, because the window may hold the lock before it listens.
        connected.emplace(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (::connect(connected->get(), reinterpret_cast<const sockaddr*>(&address),
                      sizeof address) == 0)
            break;
        if (std::chrono::steady_clock::now() > deadline)
            throw RuntimeError(Format(Tr("CommandLine", "The running window does not answer on %1"),
                                      {Utf8OfPath(socket)}));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const Fd& fd = *connected;
    const std::string line = EncodeRequest(request);
    // MSG_NOSIGNAL turns a window that closed into a failed send instead of SIGPIPE. A short send
    // also counts as failure.
    if (::send(fd.get(), line.data(), line.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(line.size()))
        throw RuntimeError(Tr("CommandLine", "The running window did not take the request"));
    std::string answer;
    char buffer[64];
    while (answer.find('\n') == std::string::npos) {
        pollfd wait{fd.get(), POLLIN, 0};
        // The answer may take until one more patience after the connect deadline, so at most 10 s
        // from the start. For example, a connect after 1 s leaves 9 s for the answer.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline + kHandOffPatience - std::chrono::steady_clock::now());
        if (left.count() <= 0 || ::poll(&wait, 1, static_cast<int>(left.count())) <= 0)
            throw RuntimeError(Tr("CommandLine",
                                  "The running window has the request but has not carried it out "
                                  "yet (is a dialog open there?)"));
        const ssize_t n = ::recv(fd.get(), buffer, sizeof buffer, 0);
        // The window closed before sending a newline. Such a cut answer is not "ok\n" and is
        // reported as refused.
        if (n <= 0)
            break;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    // Both "refused\n" and an answer cut short end here.
    if (answer != "ok\n")
        throw RuntimeError(Tr("CommandLine", "The running window refused the request"));
}

}  // namespace lexon
