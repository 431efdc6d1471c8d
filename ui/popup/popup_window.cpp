/*
 * Builds and runs the look-up popup. The constructor creates the transcript pane and its styler,
 * view, reply-start marker and links, and routes socket signals into DictClient calls. LookUp
 * drops a connection made for another destination, clears the pane and sends the word through
 * client_. The client answers through the WindowPort overrides: these forward text to transcript_
 * and replyStart_, or read and report through the main-window callbacks. Input text is only stored
 * in input_, and the database-list calls do nothing.
 */
#include "ui/popup/popup_window.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cstddef>
#include <exception>
#include <utility>

#include "client/transcript.h"
#include "ui/qt/enter_key.h"
#include "ui/qt/look.h"
#include "ui/qt/text.h"
#include "ui/transcript/transcript_pane.h"

namespace lexon {
namespace {

// The popup's size at 96 dpi: a few definitions without scrolling, small beside
// what is being read.
constexpr QSize kDesignSize(460, 300);

}  // namespace

PopupWindow::PopupWindow(SettingsFiles& settings, MainWindow main)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      main_(std::move(main)),
      client_(*this, socket_, settings) {
    setObjectName("Popup");
    setWindowTitle("Lexon");
    setWindowIcon(ProgramIcon());
    setAccessibleName(tr("Look-up popup"));

    pane_ = new TranscriptPane(this);
    pane_->setObjectName("PopupTranscript");
    pane_->setAccessibleName(tr("Definitions"));
    pane_->setReadOnly(true);
    pane_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    pane_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont font = pane_->font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    pane_->setFont(font);
    // The styler must exist before the view's OnAppended callback and TranscriptLinks use it.
    styler_.emplace(pane_);
    transcript_.emplace(pane_, TranscriptView::Limits{});
    transcript_->OnAppended(
        [this](int start, const QString& shown) { styler_->Appended(start, shown); });
    replyStart_.emplace(pane_);
    links_ = new TranscriptLinks(pane_, *styler_,
                                 [this](const QString& word) { LookUp(word.toStdString()); });
    pane_->installEventFilter(this);

    open_ = new QPushButton(tr("Open in Lexon"), this);
    open_->setObjectName("OpenInLexon");
    open_->setAutoDefault(false);
    open_->setToolTip(tr("Show this word in the main window (Enter)"));
    PressOnEnter(open_);
    connect(open_, &QPushButton::clicked, this, [this] { OpenInMainWindow(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(open_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(pane_, 1);
    layout->addLayout(buttons);

    // At 144 dpi the scale is 1.5, giving 690 by 450.
    const double scale = logicalDpiX() / 96.0;
    resize(static_cast<int>(kDesignSize.width() * scale),
           static_cast<int>(kDesignSize.height() * scale));
    WireSocket();
    // A click in another window, of this program or another, closes the popup as a
    // menu closes. The focus window tells, not the widgets' active window: hidden
    // and shown again with no other window focused in between, the popup is never
    // the widgets' active window again, and would not hear that it lost the focus.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
        if (isVisible() && focus != windowHandle())
            hide();
    });
}

template <typename Handler>
void PopupWindow::Guarded(Handler handler) {
    // Only std::exception is caught; its message becomes a "!" line in the popup.
    try {
        handler();
    } catch (const std::exception& e) {
        Say(std::string("! ") + e.what());
    }
}

void PopupWindow::WireSocket() {
    connect(&socket_, &QtSocket::connected, this,
            [this] { Guarded([this] { client_.ClientSocket1Connect(); }); });
    connect(&socket_, &QtSocket::readReady, this,
            [this] { Guarded([this] { client_.ClientSocket1Read(); }); });
    connect(&socket_, &QtSocket::disconnected, this,
            [this] { Guarded([this] { client_.ClientSocket1Disconnect(); }); });
    const auto sayError = [this](const QString& message) {
        // A message that FromQt cannot convert is shown as its Latin-1 bytes.
        Say("! " + FromQt(message).value_or(message.toLatin1().toStdString()));
    };
    connect(&socket_, &QtSocket::failed, this, sayError);
    connect(&socket_, &QtSocket::connectFailed, this, [this, sayError](const QString& message) {
        bool tell = true;
        // If ConnectFailed throws, tell stays true, so both the exception's line and the socket's
        // message are shown.
        Guarded([&] { tell = client_.ConnectFailed(); });
        if (tell)
            sayError(message);
    });
}

// Top left at the pointer, moved as little as it takes to lie inside the screen that
// holds the pointer.
void PopupWindow::ShowAtPointer() {
    Clear();
    // The word is cleared as well, so Enter or "Open in Lexon" before a look-up only hides the
    // popup.
    word_.clear();
    setWindowTitle("Lexon");
    const QPoint pointer = QCursor::pos();
    const QScreen* screen = QGuiApplication::screenAt(pointer);
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    QRect place(pointer, size());
    if (screen != nullptr) {
        const QRect area = screen->availableGeometry();
        // Clamps into the available area. With an area 1920 wide starting at 0, a 460-wide popup
        // and the pointer at x 1800, min(1800, 1919 − 460 + 1) gives 1460.
        place.moveLeft(std::max(area.left(), std::min(place.left(), area.right() - width() + 1)));
        place.moveTop(std::max(area.top(), std::min(place.top(), area.bottom() - height() + 1)));
    }
    move(place.topLeft());
    show();
    // The offscreen platform stacks no windows and says so for every raise.
    if (QGuiApplication::platformName() != "offscreen")
        raise();
    activateWindow();
    pane_->setFocus();
}

void PopupWindow::LookUp(const std::string& word) {
    // This runs before the client is used, so the word goes over a connection to the server and
    // proxy now selected.
    DropStaleConnection();
    Clear();
    word_ = word;
    // A word too long to send is refused below; the title stays short.
    //: The popup's title; %1 is the word looked up.
    setWindowTitle(DefineLineSize(word) <= kMostCommandLineBytes
                       ? tr("Lexon: %1").arg(QString::fromStdString(word))
                       : QString("Lexon"));
    Guarded([&] { client_.LookUp(word); });
}

void PopupWindow::Say(const std::string& line) {
    AddLine(*this, line);
}

void PopupWindow::OpenInMainWindow() {
    // Hidden even with no word, so the key always closes the popup.
    hide();
    if (!word_.empty())
        main_.open(QString::fromStdString(word_));
}

void PopupWindow::Clear() {
    transcript_->SetText("");
}

std::string PopupWindow::Destination() const {
    const int index = ServerIndex();
    // An out-of-range index gives an empty destination.
    if (index < 0 || static_cast<std::size_t>(index) >= CurrentInfo.Servers.size())
        return {};
    const ServersRec& server = CurrentInfo.Servers[static_cast<std::size_t>(index)];
    const ProxyRec& proxy = CurrentInfo.Proxy;
    // The string is only compared for equality, so it joins every field that picks the
    // connection's endpoint, with newlines between them.
    return server.Address + '\n' + std::to_string(server.Port) + '\n' + proxy.ProxyType.str() +
           '\n' + proxy.ProxyAddress.str() + '\n' + proxy.ProxyPort.str() + '\n' + proxy.ProxyLogin;
}

void PopupWindow::DropStaleConnection() {
    const std::string destination = Destination();
    // On the first look-up destination_ is empty, so any non-empty destination calls
    // DropConnection.
    if (destination != destination_)
        client_.DropConnection();
    destination_ = destination;
}

bool PopupWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only the pane's keys are intercepted; other keys and widgets fall through to QWidget.
    if (watched == pane_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            hide();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenInMainWindow();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PopupWindow::AppendTranscript(const std::string& piece) {
    transcript_->Append(piece);
}

void PopupWindow::AppendTranscriptUtf8(const std::string& piece) {
    transcript_->AppendUtf8(piece);
}

bool PopupWindow::TranscriptAtLineStart() const {
    return transcript_->AtLineStart();
}

void PopupWindow::MarkEcho() {
    replyStart_->MarkEcho();
}

void PopupWindow::MarkReplyStart() {
    replyStart_->Mark();
}

void PopupWindow::ShowReplyStart() {
    replyStart_->Show();
}

void PopupWindow::WordLookedUp(const std::string& word) {
    main_.wordLookedUp(word);
}

int PopupWindow::ServerIndex() const {
    return main_.serverIndex();
}

int PopupWindow::DatabaseIndex() const {
    return main_.databaseIndex();
}

std::string PopupWindow::DatabaseText() const {
    return main_.databaseText();
}

MsgResult PopupWindow::MessageDlg(const std::string& text, MsgKind /*kind*/, MsgButtons buttons) {
    Say("! " + text);
    // A yes/no question is answered No without asking.
    return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
}

}  // namespace lexon
