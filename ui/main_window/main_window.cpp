#include "ui/main_window/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "base/translation.h"
#include "encoding/utf_table.h"
#include "ui/qt/enter_key.h"
#include "ui/qt/look.h"
#include "ui/qt/message_box.h"
#include "ui/qt/text.h"
#include "ui/setup/setup_dialog.h"
#include "ui/transcript/transcript_keys.h"
#include "ui/transcript/transcript_pane.h"

namespace lexon {
namespace {

// The window's client area at 96 dpi, which the control positions below assume.
constexpr QSize kDesignSize(539, 348);

// The indicator's background and text share one colour, so its caption never shows:
// it reads as a small green or red patch.
const QColor kConnectedColor(0, 255, 0);
const QColor kDisconnectedColor(255, 0, 0);

}  // namespace

TForm1::TForm1(SettingsFiles& settings, std::filesystem::path base, QWidget* parent)
    : QWidget(parent),
      settings_(settings),
      base_(std::move(base)),
      client_(*this, socket_, settings) {
    setObjectName("Form1");
    setWindowTitle("Lexon Client");
    setWindowIcon(ProgramIcon());
    allServers_ = new QtFanOut(
        *this, settings, [this](const std::function<void()>& handler) { Guarded(handler); }, this);
    client_.SetAllServers(&allServers_->Fan());
    CreateControls();
    Describe();
    WireHandlers();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    RestoreGeometry();
    client_.LookedUp() = memory_->LoadHistory();
    SetUpLookUpsFromOtherPrograms();
    // The first word typed goes into the input line.
    Edit1->setFocus();
}

// Closing the window takes the focus from the input line, whose validator then asks
// the client about the selected server; by then the client is gone. "All servers"
// goes first, as it writes to the window.
TForm1::~TForm1() {
    Edit1->setValidator(nullptr);
    // Before the window it writes to.
    client_.SetAllServers(nullptr);
    delete allServers_;
}

void TForm1::CreateControls() {
    const double scale = logicalDpiX() / 96.0;
    auto px = [scale](int v) { return static_cast<int>(v * scale + 0.5); };
    laidOutSize_ = QSize(px(kDesignSize.width()), px(kDesignSize.height()));
    designSize_ = laidOutSize_;
    area_ = new QWidget(this);
    area_->setObjectName("ClientArea");
    area_->resize(designSize_);
    QWidget* const parent = area_;

    auto place = [&](QWidget* widget, const char* name, QRect at, bool right, bool bottom,
                     bool stretch, const char* hint) {
        widget->setObjectName(name);
        const QRect design(px(at.x()), px(at.y()), px(at.width()), px(at.height()));
        widget->setGeometry(design);
        if (hint != nullptr)
            widget->setToolTip(tr(hint));
        anchored_.push_back({widget, design, design, right, bottom, stretch});
    };
    auto button = [&](const char* name, const char* caption, QRect at, const char* hint,
                      bool bold) {
        auto* b = new QPushButton(tr(caption), parent);
        b->setAutoDefault(false);
        b->setDefault(false);
        PressOnEnter(b);
        if (bold) {
            QFont font = b->font();
            font.setBold(true);
            b->setFont(font);
        }
        place(b, name, at, false, true, false, hint);
        return b;
    };

    Labels1 = new QLabel("##", parent);
    place(Labels1, "Labels1", {515, 301, 17, 13}, true, true, false, nullptr);
    QFont indicatorFont = Labels1->font();
    indicatorFont.setBold(true);
    indicatorFont.setPixelSize(px(9));
    Labels1->setFont(indicatorFont);
    Labels1->setAutoFillBackground(true);
    SetConnected(false);

    Button1 = button("Button1", QT_TR_NOOP("Connect"), {360, 294, 60, 25},
                     QT_TR_NOOP("Connect/Disconnect"), false);

    Edit1 = new QLineEdit(parent);
    place(Edit1, "Edit1", {8, 294, 281, 21}, false, true, false,
          QT_TR_NOOP("Type search word here"));
    // A server that speaks UTF-8 takes any character; the others, the code page's.
    Edit1->setValidator(new LocalTextValidator(Edit1, [this] {
        const ServersRec* server = client_.SelectedServer();
        return server != nullptr && server->UTF8;
    }));

    DBs = new QComboBox(parent);
    place(DBs, "DBs", {152, 325, 335, 21}, false, true, false, QT_TR_NOOP("Database List"));
    DBs->addItem(ToQt(Tr("Client", "All dics")));
    DBs->setCurrentIndex(-1);

    Setup = button("Setup", QT_TR_NOOP("Setup"), {424, 294, 60, 25}, QT_TR_NOOP("Setup"), true);
    Button2 = button("Button2", QT_TR_NOOP("Send"), {296, 294, 60, 25}, nullptr, false);

    auto* pane = new TranscriptPane(parent);
    Memo1 = pane;
    place(Memo1, "Memo1", {8, 8, 523, 281}, true, true, true, nullptr);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setTabChangesFocus(true);
    // Shaping Latin and IPA text, Qt draws some of DejaVu's combining marks below the
    // line (the tilde of IPA's nasal ɔ̃), though the base and the mark come from one
    // font; unshaped, each mark sits on its letter as the font draws it. Scripts that
    // need shaping are still shaped.
    QFont font = Memo1->font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    Memo1->setFont(font);
    styler_.emplace(Memo1);
    transcript_.emplace(Memo1, TranscriptView::Limits{});
    Memo1->installEventFilter(this);
    protocolLines_.emplace(Memo1);
    transcript_->OnAppended([this](int start, const QString& shown) {
        styler_->Appended(start, shown);
        protocolLines_->Appended(start, shown);
    });
    replyStart_.emplace(Memo1);
    links_ = new TranscriptLinks(Memo1, *styler_, [this](const QString& word) { LookUp(word); });
    memory_ = new WindowMemory(this, base_, TranscriptZoom::kSmallest, TranscriptZoom::kLargest,
                               settings_.GetLockWait());
    memory_->OnHistoryWritten([this](const WordHistory& words) { client_.LookedUp() = words; });
    zoom_ = new TranscriptZoom(Memo1, memory_->View().zoom,
                               [this](int steps) { memory_->ZoomChanged(steps); });
    ShowReadingView();
    navigation_ = new ReplyNavigation(this, Memo1);
    findBar_ = new FindBar(pane);

    SRVs = new QComboBox(parent);
    place(SRVs, "SRVs", {8, 325, 139, 21}, false, true, false, QT_TR_NOOP("Server List"));

    DefDB =
        button("DefDB", QT_TR_NOOP("D"), {492, 327, 21, 17}, QT_TR_NOOP("Define Databases"), true);
    DefInfo =
        button("DefInfo", QT_TR_NOOP("I"), {516, 327, 21, 17}, QT_TR_NOOP("Database Info"), true);

    QWidget::setTabOrder(Button1, Edit1);
    QWidget::setTabOrder(Edit1, Button2);
    QWidget::setTabOrder(Button2, Setup);
    QWidget::setTabOrder(Setup, SRVs);
    QWidget::setTabOrder(SRVs, DBs);
    QWidget::setTabOrder(DBs, DefDB);
    QWidget::setTabOrder(DefDB, DefInfo);
    // A screen reader's user reaches the reply with the keyboard too.
    QWidget::setTabOrder(DefInfo, Memo1);
    Edit1->installEventFilter(this);
    new TranscriptKeys(Edit1, Memo1);

    // Last, so that it sees the input line's keys first.
    completions_ = new CompletionList(
        Edit1,
        {.remembered =
             [this](const std::string& text) {
                 return client_.LookedUp().StartingWith(text, CompletionList::kMostWords);
             },
         .ask = [this](const std::string& text) { Guarded([&] { client_.Complete(text); }); },
         .lookUp = [this](const QString& word) { LookUp(word); }});

    CreateWordsBar(pane);
    menuBar_ = new MenuBar(*this);
    FitToFont();
    // Hidden, the window learns of no resize until it is shown.
    resize(minimumSize());
    LayOut();
}

// The places above are for the program's font. Where a caption does not fit in the
// font its control has (a desktop's larger font), the window and its controls grow
// alike; the transcript takes what is left. Measured from the places as laid out, so
// that a smaller font shrinks them again.
void TForm1::FitCaptions() {
    QList<QWidget*> controls;
    area_->resize(laidOutSize_);
    for (Anchored& a : anchored_) {
        a.widget->setGeometry(a.laidOut);
        controls << a.widget;
    }
    const Growth growth = GrowthToFit(controls);
    for (Anchored& a : anchored_)
        a.design = Grown(a.laidOut, growth);
    designSize_ = Grown(laidOutSize_, growth);
}

// A desktop's font may arrive after the window is built (a platform theme sets it
// once the event loop runs) or change while it is open: the captions are fitted
// again, and the window never gets narrower than its whole menu bar.
void TForm1::FitToFont() {
    FitCaptions();
    const int bar = menuBar_->sizeHint().height();
    setMinimumSize(std::max(designSize_.width(), WholeWidth(*menuBar_)),
                   designSize_.height() + bar);
    LayOut();
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange && menuBar_ != nullptr)
        FitToFont();
    QWidget::changeEvent(event);
}

// What a screen reader says of each control: a name, and what it does.
void TForm1::Describe() {
    const struct {
        QWidget* control;
        QString name;
        QString description;
    } controls[] = {
        {Button1, tr("Connect"), tr("Connect to the selected server, or disconnect")},
        {Edit1, tr("Word to look up"), tr("Enter looks it up; Up and Down recall earlier words")},
        {Button2, tr("Send"), tr("Look up the word")},
        {Setup, tr("Setup"), tr("Servers and proxy")},
        {Memo1, tr("Transcript"),
         tr("What was sent and what the server replied; the Menu key looks up the selection")},
        {SRVs, tr("Server"), tr("The server that words are looked up on")},
        {DBs, tr("Database"), tr("The database that words are looked up in")},
        {DefDB, tr("List databases"), tr("Fetch the server's list of databases")},
        {DefInfo, tr("Database information"), tr("Show the description of the selected database")},
        {Labels1, QString(), tr("Whether the window is connected to the server")},
    };
    for (const auto& c : controls) {
        if (!c.name.isEmpty())
            c.control->setAccessibleName(c.name);
        c.control->setAccessibleDescription(c.description);
    }
}

template <typename Handler>
void TForm1::Guarded(Handler handler) {
    RunGuarded(this, handler);
}

void TForm1::WireHandlers() {
    connect(Button1, &QPushButton::clicked, this,
            [this] { Guarded([this] { client_.Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this,
            [this] { Guarded([this] { client_.Button2Click(); }); });
    connect(DefDB, &QPushButton::clicked, this,
            [this] { Guarded([this] { client_.DefDBClick(); }); });
    connect(DefInfo, &QPushButton::clicked, this,
            [this] { Guarded([this] { client_.DefInfoClick(); }); });
    connect(Setup, &QPushButton::clicked, this, [this] { Guarded([this] { SetupClick(); }); });
    // A user's pick only: selecting in code runs no handler.
    connect(SRVs, &QComboBox::activated, this, [this] { Guarded([this] { SRVsChange(); }); });

    connect(&socket_, &QtSocket::connected, this,
            [this] { Guarded([this] { client_.ClientSocket1Connect(); }); });
    connect(&socket_, &QtSocket::readReady, this,
            [this] { Guarded([this] { client_.ClientSocket1Read(); }); });
    connect(&socket_, &QtSocket::disconnected, this,
            [this] { Guarded([this] { client_.ClientSocket1Disconnect(); }); });
    const auto showError = [this](const QString& message) {
        MessageBoxes::ShowError(this, FromQt(message).value_or(message.toLatin1().toStdString()));
    };
    connect(&socket_, &QtSocket::failed, this, showError);
    connect(&socket_, &QtSocket::connectFailed, this, [this, showError](const QString& message) {
        bool tell = true;
        Guarded([&] { tell = client_.ConnectFailed(); });
        if (tell)
            showError(message);
    });
}

// Only the first activation after start-up rebuilds the state; returning from a
// message box or from another program activates the window again.
bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        FirstActivation();
    return QWidget::event(event);
}

// A window manager that keeps new windows from taking the focus may never activate
// this one; the lists must not stay empty then. The first show counts as well, once
// the events that come with showing have been handled.
void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Back from the tray: closing the window ends the program again.
    QGuiApplication::setQuitOnLastWindowClosed(true);
    if (shown_)
        return;
    shown_ = true;
    KeepOnScreen();
    QMetaObject::invokeMethod(
        this, [this] { FirstActivation(); }, Qt::QueuedConnection);
}

void TForm1::FirstActivation() {
    if (activated_)
        return;
    activated_ = true;
    Guarded([this] { FormActivate(); });
    for (const std::function<void()>& action : std::exchange(afterActivation_, {}))
        action();
}

void TForm1::WhenActivated(std::function<void()> action) {
    if (activated_)
        action();
    else
        afterActivation_.push_back(std::move(action));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == Memo1)
        return enter;  // Enter inserts no line break into the transcript
    if (watched == Edit1) {
        if (key == Qt::Key_Up)
            Guarded([this] { client_.Edit1KeyDown(HistoryKey::Up); });
        else if (key == Qt::Key_Down)
            Guarded([this] { client_.Edit1KeyDown(HistoryKey::Down); });
        else if (enter)
            Guarded([this] { client_.Edit1KeyPress('\r'); });
    }
    return QWidget::eventFilter(watched, event);  // the line edit still sees the key
}

void TForm1::resizeEvent(QResizeEvent* event) {
    LayOut();
    QWidget::resizeEvent(event);
}

void TForm1::LayOut() {
    // Menus that do not fit go behind the bar's extension button: it keeps one row.
    const int bar = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), bar);
    area_->setGeometry(0, bar, width(), height() - bar);
    const int dx = area_->width() - designSize_.width();
    const int dy = area_->height() - designSize_.height();
    for (const Anchored& a : anchored_) {
        QRect r = a.design;
        if (a.stretch) {
            r.setWidth(std::max(0, r.width() + dx));
            r.setHeight(std::max(0, r.height() + dy));
        } else {
            r.translate(a.right ? dx : 0, a.bottom ? dy : 0);
        }
        a.widget->setGeometry(r);
    }
}

void TForm1::FormActivate() {
    // Forgotten before the read, which may fail: CurrentInfo then holds what Setup
    // read, without them.
    client_.ForgetUnstoredServers();
    CurrentInfo = settings_.File2Info();
    readOnce_ = true;
    AllServers().Reset();
    PopulateSRV();
    SelectRememberedServer();
    lastServerIndex_ = -1;
    SRVsChange();
    client_.SetProxyInfo();
    File2UTFTable(base_);
    client_.ResetForActivation();
    DBs->setCurrentIndex(0);
    SelectRememberedDatabase();
}

void TForm1::PopulateSRV() {
    SRVs->clear();
    for (const ServersRec& server : CurrentInfo.Servers)
        SRVs->addItem(ToQt(server.Caption));
    // The program's own entry, never stored with the servers.
    if (!CurrentInfo.Servers.empty())
        SRVs->addItem(tr("All servers"));
    SRVs->setCurrentIndex(SRVs->count() > 0 ? 0 : -1);
}

void TForm1::SRVsChange() {
    const int p = SRVs->currentIndex();
    if (p == lastServerIndex_)
        return;
    const ServersRec* server = client_.SelectedServer();
    ShowDatabases(*this, server != nullptr ? server->Bases : std::vector<std::string>());
    client_.DropConnection();
    // One server's commands.
    DefDB->setEnabled(!client_.AllServersSelected());
    DefInfo->setEnabled(!client_.AllServersSelected());
    lastServerIndex_ = p;
}

// The dialog's confirmed changes exist only in the settings files once it has
// closed, so the window rebuilds itself from them; an error in showing the dialog
// leaves the window as it was.
void TForm1::SetupClick() {
    RememberSelection();
    client_.DropConnection();
    {
        TForm2 form(this, settings_);
        form.exec();
    }
    // The window gives the keys back to the button that opened the dialog, where the
    // next word typed would be lost and Enter would open it again.
    Edit1->setFocus();
    FormActivate();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (KeepInTray()) {
        event->ignore();
        return;
    }
    bool close = true;
    Guarded([&] { close = FormClose(); });
    if (close)
        event->accept();
    else
        event->ignore();
}

// Closes the connection and saves the settings. A configuration that could not be
// read whole is not written back: that would replace the stored servers by what the
// damaged files yielded, an empty list at worst. When saving fails the user chooses
// whether to close all the same. What the window keeps of its own comes after the
// settings, so that another copy's long save is waited for once before the question,
// and a window kept open writes it at its real close.
bool TForm1::FormClose() {
    if (socket_.Active())
        socket_.Close();
    if (readOnce_) {
        try {
            client_.SaveSettings();
        } catch (const std::exception& e) {
            MessageBoxes::ShowError(this, e.what());
            if (MessageBoxes::Show(
                    this, Tr("lexon::TForm1", "The settings could not be saved. Close anyway?"),
                    MsgKind::Confirmation, MsgButtons::YesNo) != MsgResult::Yes)
                return false;
        }
    }
    RememberAtClose();
    return true;
}

}  // namespace lexon

namespace lexon {

std::string TForm1::TranscriptText() const {
    return transcript_->Text();
}

void TForm1::SetTranscriptText(const std::string& text) {
    transcript_->SetText(text);
}

void TForm1::AppendTranscript(const std::string& piece) {
    transcript_->Append(piece);
}

void TForm1::AppendTranscriptUtf8(const std::string& piece) {
    transcript_->AppendUtf8(piece);
}

bool TForm1::TranscriptAtLineStart() const {
    return transcript_->AtLineStart();
}

void TForm1::MarkEcho() {
    replyStart_->MarkEcho();
}

void TForm1::MarkReplyStart() {
    replyStart_->Mark();
}

void TForm1::ShowReplyStart() {
    replyStart_->Show();
}

// A link, a suggestion or "Look up" leaves the keys in the input line, where the next
// word is typed; the transcript would take it as an edit of the reply.
void TForm1::LookUp(const QString& word) {
    Edit1->setText(word);
    Edit1->setFocus();
    Guarded([this] { client_.Edit1KeyPress('\r'); });
}

std::string TForm1::InputText() const {
    return FromQt(Edit1->text()).value_or(std::string());
}
void TForm1::SetInputText(const std::string& text) {
    Edit1->setText(ToQt(text));
}
std::string TForm1::InputUnicode() const {
    return Edit1->text().toStdString();
}
void TForm1::SetInputUnicode(const std::string& text) {
    Edit1->setText(QString::fromStdString(text));
}

int TForm1::ServerIndex() const {
    return SRVs->currentIndex();
}
void TForm1::ClearDatabases() {
    DBs->clear();
}
void TForm1::AddDatabase(const std::string& line) {
    DBs->addItem(ToQt(line));
}
int TForm1::DatabaseIndex() const {
    return DBs->currentIndex();
}
void TForm1::SetDatabaseIndex(int index) {
    DBs->setCurrentIndex(index);
}
std::string TForm1::DatabaseText() const {
    return FromQt(DBs->currentText()).value_or(std::string());
}

void TForm1::SetConnected(bool connected) {
    Labels1->setAccessibleName(connected ? tr("Connected") : tr("Not connected"));
    const QColor color = connected ? kConnectedColor : kDisconnectedColor;
    QPalette palette = Labels1->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::WindowText, color);
    Labels1->setPalette(palette);
}

void TForm1::ShowCompletions(const std::string& text, const std::vector<std::string>& words) {
    completions_->Offer(text, words);
}

MsgResult TForm1::MessageDlg(const std::string& text, MsgKind kind, MsgButtons buttons) {
    return MessageBoxes::Show(this, text, kind, buttons);
}

}  // namespace lexon
