// The shortcut taken through the desktop portal, as a Wayland session does: against a
// GlobalShortcuts service of the test's own, on a private session bus, served from a
// thread of its own because the grab asks the portal with a blocking call.
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <memory>

#include "ui/popup/global_shortcut_linux.h"

namespace lexon::test {
namespace {

// The bus name, object path and interface the grab under test calls; FakePortal answers at kPath
// and below it, and Activate sends its signals from kPath on kInterface.
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

// What the fake portal was asked, read by the test thread.
struct PortalLog {
    // Guards the fields below, which handleMessage writes on the portal thread while the test
    // thread reads them through Logged.
    QMutex mutex;
    QString session;
    QString bound_id;
    QString bound_trigger;
    bool closed = false;
};

// Registered with SubPath, so one object gets the calls to kPath and to every session and request
// path under it, and picks its answer by the called member's name.
class FakePortal : public QDBusVirtualObject {
  public:
    FakePortal(PortalLog& log, bool grant) : log_(log), grant_(grant) {}

    QString introspect(const QString&) const override { return {}; }

    // A unique name such as ":1.42" becomes "1_42": the leading colon is dropped and dots become
    // underscores, the form used in the request and session paths below. Every message returns
    // true; members not named here get no reply.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override {
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString member = message.member();
        // Any property Get, whichever property it names, is answered with the version 1.
        if (member == QLatin1String("Get")) {
            bus.send(message.createReply(QVariant::fromValue(QDBusVariant(1u))));
        } else if (member == QLatin1String("CreateSession")) {
            const auto options = qdbus_cast<QVariantMap>(message.arguments().at(0));
            const QString session = kPath + QStringLiteral("/session/") + sender + '/' +
                                    options.value("session_handle_token").toString();
            {
                QMutexLocker lock(&log_.mutex);
                log_.session = session;
            }
            Answer(message, bus, sender, options, 0, {{"session_handle", session}});
        } else if (member == QLatin1String("BindShortcuts")) {
            // Argument 1 is an array of (id, properties) structures; only the last one read is
            // kept, which is the whole of it when one shortcut is bound.
            const auto shortcuts = qvariant_cast<QDBusArgument>(message.arguments().at(1));
            QString id;
            QVariantMap properties;
            shortcuts.beginArray();
            while (!shortcuts.atEnd()) {
                shortcuts.beginStructure();
                shortcuts >> id >> properties;
                shortcuts.endStructure();
            }
            shortcuts.endArray();
            {
                QMutexLocker lock(&log_.mutex);
                log_.bound_id = id;
                log_.bound_trigger = properties.value("preferred_trigger").toString();
            }
            // Argument 3 holds the options with the handle_token; response 0 grants and 1 refuses,
            // with no results either way.
            Answer(message, bus, sender, qdbus_cast<QVariantMap>(message.arguments().at(3)),
                   grant_ ? 0 : 1, {});
        } else if (member == QLatin1String("Close")) {
            // Set from the path the Close came on: true only for the logged session, and false
            // again for any other path.
            QMutexLocker lock(&log_.mutex);
            log_.closed = message.path() == log_.session;
        }
        return true;
    }

  private:
    // The call's reply names the request object; its Response signal follows.
    static void Answer(const QDBusMessage& call, const QDBusConnection& bus, const QString& sender,
                       const QVariantMap& options, uint response, const QVariantMap& results) {
        // For example, sender "1_42" with handle_token "t" gives
        // "/org/freedesktop/portal/desktop/request/1_42/t".
        const QString request = kPath + QStringLiteral("/request/") + sender + '/' +
                                options.value("handle_token").toString();
        bus.send(call.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QDBusMessage signal = QDBusMessage::createSignal(
            request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        signal << response << results;
        bus.send(signal);
    }

    // Refers to the fixture's log_, which is declared before portal_ and so is destroyed after it.
    PortalLog& log_;
    bool grant_;
};

class PortalShortcutTest : public ::testing::Test {
  protected:
    // One dbus-daemon serves the whole suite; --print-address=1 writes its address on stdout, and
    // the first line read is that address.
    static void SetUpTestSuite() {
        bus_daemon_ = new QProcess;
        bus_daemon_->start(QStringLiteral("dbus-daemon"),
                           {"--session", "--nofork", "--print-address=1"});
        ASSERT_TRUE(bus_daemon_->waitForReadyRead()) << "dbus-daemon did not start";
        address_ = QString::fromUtf8(bus_daemon_->readLine().trimmed());
    }

    static void TearDownTestSuite() {
        bus_daemon_->kill();
        bus_daemon_->waitForFinished();
        delete bus_daemon_;
    }

    // The grab goes first, while both connections still exist; the portal's thread runs only if
    // ServePortal was called, so a test without a portal skips that part.
    void TearDown() override {
        grab_.reset();
        if (portal_thread_.isRunning()) {
            QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
            portal_thread_.quit();
            portal_thread_.wait();
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    }

    // Starts the fake portal; `grant` says whether it grants the shortcut.
    void ServePortal(bool grant) {
        // Registered before it moves, so that what the connection hangs on it moves
        // along; nothing calls it before the service name is taken.
        portal_ = std::make_unique<FakePortal>(log_, grant);
        // Named "portal", so that Activate and TearDown reach this same connection by name.
        QDBusConnection bus = QDBusConnection::connectToBus(address_, QStringLiteral("portal"));
        ASSERT_TRUE(bus.registerVirtualObject(kPath, portal_.get(), QDBusConnection::SubPath));
        portal_thread_.start();
        portal_->moveToThread(&portal_thread_);
        ASSERT_TRUE(bus.registerService(kService));
    }

    // The grab is made on the first call, on a connection named "client", and reused by later
    // calls. An empty answer means no problem right away; a refusal comes later through the failed
    // callback.
    QString Take(const QKeySequence& keys) {
        if (!grab_) {
            ShortcutCallbacks callbacks;
            callbacks.activated = [this] { ++activations_; };
            callbacks.failed = [this](const QString& problem) { failure_ = problem; };
            grab_ = MakePortalGrab(
                QDBusConnection::connectToBus(address_, QStringLiteral("client")), callbacks);
        }
        return grab_->Take(keys);
    }

    // Sent on the portal's own connection, so the signal comes from the service the grab talks to,
    // with timestamp 0 and no options.
    void Activate(const QString& session, const QString& id) {
        QDBusMessage signal =
            QDBusMessage::createSignal(kPath, kInterface, QStringLiteral("Activated"));
        signal << QVariant::fromValue(QDBusObjectPath(session)) << id << qulonglong(0)
               << QVariantMap();
        QDBusConnection(QStringLiteral("portal")).send(signal);
    }

    // Polls, with qWaitFor's default timeout, taking the mutex on each check, since the log is
    // written on the portal thread.
    bool Logged(const std::function<bool(const PortalLog&)>& condition) {
        return QTest::qWaitFor([&] {
            QMutexLocker lock(&log_.mutex);
            return condition(log_);
        });
    }

    static QProcess* bus_daemon_;
    static QString address_;
    PortalLog log_;
    QThread portal_thread_;
    std::unique_ptr<FakePortal> portal_;
    std::unique_ptr<ShortcutGrab> grab_;
    int activations_ = 0;
    QString failure_;
};

QProcess* PortalShortcutTest::bus_daemon_ = nullptr;
QString PortalShortcutTest::address_;

TEST_F(PortalShortcutTest, BindsTheKeyAndAnswersItsActivationAlone) {
    ServePortal(true);
    // The empty answer shows the key was handed to the portal; the binding itself is checked in
    // the log.
    EXPECT_EQ(Take(QKeySequence(QStringLiteral("Ctrl+Alt+W"))).toStdString(), "");
    ASSERT_TRUE(Logged([](const PortalLog& log) { return !log.bound_id.isEmpty(); }));
    QString session;
    {
        QMutexLocker lock(&log_.mutex);
        EXPECT_EQ(log_.bound_trigger.toStdString(), "CTRL+ALT+w");
        session = log_.session;
    }
    // Another program's session and another shortcut of ours do not count; the signals
    // arrive in order, so the right one coming last shows the others were seen first.
    Activate(kPath + QStringLiteral("/session/other/s1"), log_.bound_id);
    Activate(session, QStringLiteral("another-shortcut"));
    Activate(session, log_.bound_id);
    ASSERT_TRUE(QTest::qWaitFor([this] { return activations_ > 0; }));
    EXPECT_EQ(activations_, 1);
    EXPECT_EQ(failure_.toStdString(), "");

    // An empty sequence gives the key back, which the portal sees as a Close on the logged
    // session.
    EXPECT_EQ(Take(QKeySequence()).toStdString(), "");
    EXPECT_TRUE(Logged([](const PortalLog& log) { return log.closed; }));
}

TEST_F(PortalShortcutTest, ARefusalOrNoPortalGivesTheCommandToBind) {
    const std::string bind =
        "; bind the command lexon --popup --selection to a key in the desktop's settings "
        "instead";
    // No portal is served yet, so there is no service on the bus and Take answers at once.
    EXPECT_EQ(Take(QKeySequence(QStringLiteral("Ctrl+Alt+W"))).toStdString(),
              "! No global shortcut: the desktop offers no portal for global shortcuts" + bind);

    ServePortal(false);
    // Now the portal is there but refuses: Take still answers empty, and the refusal arrives later
    // through the failed callback.
    EXPECT_EQ(Take(QKeySequence(QStringLiteral("Ctrl+Alt+W"))).toStdString(), "");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !failure_.isEmpty(); }));
    EXPECT_EQ(failure_.toStdString(),
              "! No global shortcut: the desktop did not grant Ctrl+Alt+W" + bind);
}

}  // namespace
}  // namespace lexon::test
