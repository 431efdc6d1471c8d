/*
 * Takes one key for the whole desktop through the portal's GlobalShortcuts interface over D-Bus.
 * Take gives back any earlier session, checks that the portal answers a read of its version
 * property, then asks for CreateSession. The session's Response leads to BindShortcuts for the
 * single shortcut id, and that call's Response reports a refusal through the `failed` callback.
 * Every call's answer is a Response signal on a request path that is listened to before the call
 * goes out. The session's Activated signal, filtered by session and id, reaches the `activated`
 * callback, and Release (also run on destruction) closes the session.
 */
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include "ui/popup/global_shortcut_linux.h"

// One entry of BindShortcuts' list: an id and its properties, D-Bus type (sa{sv}).
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};
// QVariant::fromValue on a list of these needs the metatype. The constructor's
// qDBusRegisterMetaType calls need both streaming operators below to marshal the (sa{sv}) struct.
Q_DECLARE_METATYPE(PortalShortcut)

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut) {
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut) {
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

namespace lexon {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
// The only id bound in a session; Activated signals for any other id are ignored.
const QString kShortcutId = QStringLiteral("look-up-selection");

// The trigger in the form the portal's shortcuts take: "CTRL+ALT+w".
QString TriggerOf(const QKeyCombination& keys) {
    QString trigger;
    const Qt::KeyboardModifiers modifiers = keys.keyboardModifiers();
    if (modifiers & Qt::ControlModifier)
        trigger += QLatin1String("CTRL+");
    if (modifiers & Qt::AltModifier)
        trigger += QLatin1String("ALT+");
    if (modifiers & Qt::ShiftModifier)
        trigger += QLatin1String("SHIFT+");
    if (modifiers & Qt::MetaModifier)
        trigger += QLatin1String("LOGO+");
    // The modifiers always come in the order CTRL, ALT, SHIFT, LOGO. Ctrl+Alt+W gives "CTRL+ALT+"
    // and "W", which is lowered to "w"; F5 keeps Qt's portable name, "F5".
    const int key = keys.key();
    QString name = QKeySequence(key).toString(QKeySequence::PortableText);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        name = name.toLower();
    return trigger + name;
}

// The portal answers each call with a request object, whose Response signal carries
// the outcome later; the signal is awaited on the path the portal will use, known in
// advance from the handle token, so that no answer comes before its listener.
class PortalGrab : public QObject, public ShortcutGrab {
    Q_OBJECT
  public:
    PortalGrab(const QDBusConnection& bus, const ShortcutCallbacks& callbacks)
        : bus_(bus), callbacks_(callbacks) {
        // The types are registered before any call can marshal them.
        qDBusRegisterMetaType<PortalShortcut>();
        qDBusRegisterMetaType<QList<PortalShortcut>>();
    }

    ~PortalGrab() override { Release(); }

    QString Take(const QKeySequence& keys) override {
        // At most one session is held: the earlier key is given back first, and an empty sequence
        // stops there with no problem.
        Release();
        if (keys.isEmpty())
            return {};
        QDBusMessage version = QDBusMessage::createMethodCall(
            kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        version << kInterface << QStringLiteral("version");
        // A blocking call; no reply at all is taken as a desktop without the portal.
        if (!bus_.isConnected() || bus_.call(version).type() != QDBusMessage::ReplyMessage)
            return ShortcutProblem(QCoreApplication::translate(
                "GlobalShortcut", "the desktop offers no portal for global shortcuts"));
        // Only the first combination is used. The empty return below means asked, not granted: a
        // later refusal comes through `failed`.
        trigger_ = TriggerOf(keys[0]);
        name_ = keys.toString(QKeySequence::NativeText);
        QVariantMap options;
        // The session token comes from the same counter as the request tokens, so it never repeats
        // one.
        options.insert(QStringLiteral("session_handle_token"), NextToken());
        Ask(QStringLiteral("CreateSession"), {}, options, SLOT(SessionCreated(uint, QVariantMap)));
        return {};
    }

  private slots:
    void SessionCreated(uint response, const QVariantMap& results) {
        // Each request answers once, so its listener is dropped before anything else.
        Listen(false, SLOT(SessionCreated(uint, QVariantMap)));
        if (response != 0)
            return Fail(QCoreApplication::translate(
                "GlobalShortcut", "the desktop's portal refused a shortcut session"));
        const QVariant handle = results.value(QStringLiteral("session_handle"));
        // The handle may arrive as an object path or as a plain string; both give the session's
        // path.
        session_ = handle.userType() == qMetaTypeId<QDBusObjectPath>()
                       ? handle.value<QDBusObjectPath>().path()
                       : handle.toString();
        // Connected before BindShortcuts, so a press right after the grant is not missed.
        bus_.connect(kService, kPath, kInterface, QStringLiteral("Activated"), this,
                     SLOT(Activated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
        QVariantMap properties;
        properties.insert(QStringLiteral("description"),
                          QCoreApplication::translate("GlobalShortcut", "Look up selection"));
        properties.insert(QStringLiteral("preferred_trigger"), trigger_);
        const QList<PortalShortcut> shortcuts = {{kShortcutId, properties}};
        // The arguments are the session, the shortcut list and an empty parent window; Ask appends
        // the options with the handle token.
        Ask(QStringLiteral("BindShortcuts"),
            {QVariant::fromValue(QDBusObjectPath(session_)), QVariant::fromValue(shortcuts),
             QString()},
            {}, SLOT(Bound(uint, QVariantMap)));
    }

    void Bound(uint response, const QVariantMap&) {
        Listen(false, SLOT(Bound(uint, QVariantMap)));
        // On success nothing more happens; the key stays held until Release.
        if (response != 0)
            //: %1 is a key combination such as Ctrl+Alt+W.
            Fail(QCoreApplication::translate("GlobalShortcut", "the desktop did not grant %1")
                     .arg(name_));
    }

    void Activated(const QDBusObjectPath& session, const QString& id, qulonglong,
                   const QVariantMap&) {
        if (session.path() == session_ && id == kShortcutId)
            callbacks_.activated();
    }

  private:
    // The counter never resets, so every request path differs, across Takes too: "lexon1",
    // "lexon2", ...
    QString NextToken() { return QStringLiteral("lexon%1").arg(++tokens_); }

    // Calls `method` on the portal with `arguments` and the options (a handle token
    // added), the Response to come to `slot`.
    void Ask(const QString& method, QVariantList arguments, QVariantMap options, const char* slot) {
        const QString token = NextToken();
        options.insert(QStringLiteral("handle_token"), token);
        QString sender = bus_.baseService().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        // A base service ":1.42" with token "lexon3" gives ".../desktop/request/1_42/lexon3", the
        // path the portal derives for the request.
        request_ = kPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
        Listen(true, slot);
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
        arguments.append(options);
        call.setArguments(arguments);
        // The watcher is a child of this object so that Release can find and delete it while the
        // call is pending.
        auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, watcher, slot = QByteArray(slot)] {
                    // deleteLater, since the watcher is still emitting its own signal.
                    watcher->deleteLater();
                    QDBusPendingReply<QDBusObjectPath> reply = *watcher;
                    if (reply.isError()) {
                        Listen(false, slot.constData());
                        return Fail(QCoreApplication::translate(
                            "GlobalShortcut", "the desktop's portal refused the shortcut"));
                    }
                    // A portal older than handle tokens answers on a path of its own.
                    if (reply.value().path() != request_) {
                        // The listener moves to the path the portal actually returned.
                        Listen(false, slot.constData());
                        request_ = reply.value().path();
                        Listen(true, slot.constData());
                    }
                });
    }

    // Disconnecting matches on the same slot signature that was connected.
    void Listen(bool on, const char* slot) {
        if (on)
            bus_.connect(kService, request_, kRequest, QStringLiteral("Response"), this, slot);
        else
            bus_.disconnect(kService, request_, kRequest, QStringLiteral("Response"), this, slot);
    }

    void Fail(const QString& reason) {
        // The session is closed before `failed` reports, so no key stays half held.
        Release();
        callbacks_.failed(ShortcutProblem(reason));
    }

    // Closes the session, which gives the key back; answers still on their way are
    // no longer listened to.
    void Release() {
        if (!request_.isEmpty()) {
            // Either answer may be the one awaited, so both slots are disconnected.
            Listen(false, SLOT(SessionCreated(uint, QVariantMap)));
            Listen(false, SLOT(Bound(uint, QVariantMap)));
            request_.clear();
        }
        // Deleting pending watchers drops their finished handlers, so a late reply changes
        // nothing.
        for (QDBusPendingCallWatcher* watcher : findChildren<QDBusPendingCallWatcher*>())
            delete watcher;
        if (session_.isEmpty())
            return;
        bus_.disconnect(kService, kPath, kInterface, QStringLiteral("Activated"), this,
                        SLOT(Activated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
        // Sent without waiting for a reply.
        bus_.send(QDBusMessage::createMethodCall(kService, session_,
                                                 QStringLiteral("org.freedesktop.portal.Session"),
                                                 QStringLiteral("Close")));
        session_.clear();
    }

    QDBusConnection bus_;
    ShortcutCallbacks callbacks_;
    // Kept from Take for the later steps: the portal's trigger form and the user-facing name for
    // messages.
    QString trigger_;
    QString name_;
    // The request path whose Response is awaited; empty when none is.
    QString request_;
    // The open session's object path; empty when no session is held.
    QString session_;
    int tokens_ = 0;
};

}  // namespace

std::unique_ptr<ShortcutGrab> MakePortalGrab(const QDBusConnection& bus,
                                             const ShortcutCallbacks& callbacks) {
    return std::make_unique<PortalGrab>(bus, callbacks);
}

}  // namespace lexon

#include "global_shortcut_portal.moc"
