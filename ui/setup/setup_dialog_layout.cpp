// The Setup dialog's controls: positions in pixels at 96 dpi, relative to their frame,
// created in the order that sets their stacking. The text is in the program's font.
#include <QScreen>
#include <iterator>
#include <utility>

#include "ui/qt/caption_fit.h"
#include "ui/qt/enter_key.h"
#include "ui/setup/setup_dialog.h"

namespace lexon {
namespace {

constexpr QSize kLaidOutSize(534, 347);

template <class Control>
Control* Place(QWidget* frame, const char* name, int left, int top, int width, int height) {
    auto* control = new Control(frame);
    control->setObjectName(name);
    control->setGeometry(left, top, width, height);
    return control;
}

// Labels size themselves to their text, as their positions assume.
QLabel* PlaceLabel(QWidget* frame, const char* name, int left, int top, const QString& text) {
    auto* label = new QLabel(text, frame);
    label->setObjectName(name);
    label->move(left, top);
    label->adjustSize();
    return label;
}

// Enter presses no button of this dialog by itself, only the button that has the
// focus; Esc closes the dialog as Cancel does.
QPushButton* PlaceButton(QWidget* frame, const char* name, int left, int top, int width, int height,
                         const QString& text) {
    auto* button = Place<QPushButton>(frame, name, left, top, width, height);
    button->setText(text);
    button->setAutoDefault(false);
    button->setDefault(false);
    PressOnEnter(button);
    return button;
}

QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

}  // namespace

void TForm2::CreateControls() {
    setObjectName("Form2");
    setWindowTitle(tr("Setup"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(kLaidOutSize);

    GroupBox2 = Place<QGroupBox>(this, "GroupBox2", 0, 0, 529, 281);
    Label5 = PlaceLabel(GroupBox2, "Label5", 8, 24, tr("Server"));
    Label6 = PlaceLabel(GroupBox2, "Label6", 8, 60, tr("Caption"));
    Label7 = PlaceLabel(GroupBox2, "Label7", 8, 88, tr("Address"));
    Label8 = PlaceLabel(GroupBox2, "Label8", 8, 131, tr("Port"));
    Label9 = PlaceLabel(GroupBox2, "Label9", 144, 88, tr("Databases"));
    Exit = PlaceButton(GroupBox2, "Exit", 21, 243, 99, 25, tr("Cancel"));
    Server = Place<QComboBox>(GroupBox2, "Server", 56, 20, 393, 21);
    Server->addItem(tr("New Server"));
    Server->setCurrentIndex(-1);
    UTF8 = Place<QCheckBox>(GroupBox2, "UTF8", 8, 179, 65, 17);
    UTF8->setText("UTF-8");
    UTF8->setFont(Bold(UTF8->font()));
    AddDel = PlaceButton(GroupBox2, "AddDel", 459, 16, 57, 25, tr("Add/Del"));
    AddDel->setToolTip(tr("Add/Delete Server"));
    AddDel->setFont(Bold(AddDel->font()));
    QPalette red = AddDel->palette();
    red.setColor(QPalette::ButtonText, Qt::red);
    AddDel->setPalette(red);
    AddDel->setCursor(Qt::ArrowCursor);
    Caption = Place<QLineEdit>(GroupBox2, "Caption", 56, 56, 463, 21);
    Databases = Place<QListWidget>(GroupBox2, "Databases", 144, 104, 377, 169);
    Databases->setToolTip(tr("List of Databases"));
    Address = Place<QLineEdit>(GroupBox2, "Address", 8, 104, 121, 21);
    Address->setToolTip(tr("Address/IP Of Server"));
    Port = Place<QLineEdit>(GroupBox2, "Port", 8, 147, 121, 21);
    Port->setText("2628");
    OK = PlaceButton(GroupBox2, "OK", 21, 208, 99, 25, tr("OK"));
    OK->setToolTip(tr("DONT FORGET To Press \"Add\" Button"));

    GroupBox1 = Place<QGroupBox>(this, "GroupBox1", 0, 280, 529, 65);
    Label1 = PlaceLabel(GroupBox1, "Label1", 104, 16, tr("Proxy Address"));
    Label2 = PlaceLabel(GroupBox1, "Label2", 232, 16, tr("Proxy Port"));
    Label3 = PlaceLabel(GroupBox1, "Label3", 296, 16, tr("Login"));
    Label4 = PlaceLabel(GroupBox1, "Label4", 368, 16, tr("Password"));
    ProxyCheckbox = Place<QCheckBox>(GroupBox1, "ProxyCheckbox", 8, 16, 57, 17);
    ProxyCheckbox->setText(tr("Proxy"));
    ProxyAdr = Place<QLineEdit>(GroupBox1, "ProxyAdr", 104, 32, 121, 21);
    ProxyPort = Place<QLineEdit>(GroupBox1, "ProxyPort", 232, 32, 57, 21);
    Sock = Place<QRadioButton>(GroupBox1, "Sock", 456, 16, 65, 17);
    Sock->setText("SOCKS");
    Sock->setChecked(true);
    http = Place<QRadioButton>(GroupBox1, "http", 456, 40, 65, 17);
    http->setText("HTTP/S");
    Auth = Place<QCheckBox>(GroupBox1, "Auth", 8, 40, 97, 17);
    Auth->setText(tr("Authentication"));
    Log = Place<QLineEdit>(GroupBox1, "Log", 296, 32, 65, 21);
    Psw = Place<QLineEdit>(GroupBox1, "Psw", 368, 32, 65, 21);
    Psw->setEchoMode(QLineEdit::Password);
    Psw->setStyleSheet("lineedit-password-character: 42");
    QWidget* const hidden[] = {Label1, Label2, Label3, Label4, ProxyAdr, ProxyPort,
                               Sock,   http,   Auth,   Log,    Psw};
    for (QWidget* control : hidden)
        control->hide();
    FitCaptions();
    Describe();
    move(screen()->availableGeometry().center() - rect().center());
}

// The places above are pixels at 96 dpi in the program's font: on a screen of more
// dots per inch, or where a caption does not fit in the font its control has, the
// dialog and its controls grow alike. Labels keep the size of their text. Measured
// from the places as laid out, so that a smaller font shrinks them again.
void TForm2::FitCaptions() {
    const QList<QWidget*> frames = {GroupBox2, GroupBox1};
    QList<QWidget*> controls;
    for (QWidget* frame : frames)
        controls += frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (laidOut_.empty()) {
        for (QWidget* control : frames + controls)
            laidOut_.emplace_back(control, control->geometry());
    }
    for (const auto& [control, place] : laidOut_)
        control->setGeometry(place);
    setFixedSize(kLaidOutSize);
    for (QWidget* control : controls)
        if (auto* label = qobject_cast<QLabel*>(control))
            label->adjustSize();
    const auto grow = [&](Growth growth) {
        if (growth.across == 1.0 && growth.down == 1.0)
            return;
        for (QWidget* control : frames + controls)
            control->setGeometry(Grown(control->geometry(), growth));
        setFixedSize(Grown(size(), growth));
    };
    const double dpi = logicalDpiX() / 96.0;
    grow({dpi, dpi});
    grow(GrowthToFit(controls));
    // In the font they show with, which a style sheet may set only now.
    for (QWidget* control : controls)
        if (auto* label = qobject_cast<QLabel*>(control))
            label->adjustSize();
}

// What a screen reader says of each control: a name, and what it does.
void TForm2::Describe() {
    const struct {
        QWidget* control;
        QString name;
        QString description;
    } controls[] = {
        {GroupBox2, tr("Servers"), QString()},
        {Server, tr("Server"),
         tr("New Server gives a blank for a new entry; a server shows its entry")},
        {AddDel, tr("Add or delete server"),
         tr("Adds the blank as a new entry, or deletes the shown entry")},
        {Caption, tr("Caption"), tr("The name the server is listed by")},
        {Address, tr("Address"), tr("Address/IP Of Server")},
        {Port, tr("Port"), tr("The server's port, 2628 for most")},
        {UTF8, tr("UTF-8"), tr("The server sends and takes UTF-8 text")},
        {Databases, tr("Databases"), tr("The databases fetched from the server")},
        {OK, tr("OK"), tr("Stores the settings and closes")},
        {Exit, tr("Cancel"), tr("Closes without storing")},
        {GroupBox1, tr("Proxy settings"), QString()},
        {ProxyCheckbox, tr("Proxy"), tr("Connect through a proxy")},
        {ProxyAdr, tr("Proxy address"), tr("The proxy's host name or address")},
        {ProxyPort, tr("Proxy port"), tr("The proxy's port")},
        {Sock, tr("SOCKS"), tr("A SOCKS5 proxy")},
        {http, tr("HTTP/S"), tr("An HTTP proxy that connects with CONNECT")},
        {Auth, tr("Authentication"), tr("The proxy asks for a login and password")},
        {Log, tr("Login"), tr("The login for the proxy")},
        {Psw, tr("Password"), tr("The password for the proxy")},
    };
    for (const auto& c : controls) {
        c.control->setAccessibleName(c.name);
        c.control->setAccessibleDescription(c.description);
    }
    // A label names the box it stands over or beside; on Linux a screen reader learns
    // a list's name only that way, the list's own name being its current item.
    const std::pair<QLabel*, QWidget*> labelled[] = {
        {Label5, Server},    {Label6, Caption},   {Label7, Address},
        {Label8, Port},      {Label9, Databases}, {Label1, ProxyAdr},
        {Label2, ProxyPort}, {Label3, Log},       {Label4, Psw}};
    for (const auto& [label, box] : labelled)
        label->setBuddy(box);
}

void TForm2::SetTabOrder() {
    QWidget* const order[] = {Server,    AddDel, Caption,   Address,       Port, UTF8,
                              OK,        Exit,   Databases, ProxyCheckbox, Auth, ProxyAdr,
                              ProxyPort, Log,    Psw,       Sock,          http};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The dialog opens with the focus on the first control in Tab order.
    Server->setFocus();
}

}  // namespace lexon
