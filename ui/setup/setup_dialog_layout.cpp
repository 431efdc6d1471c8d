// The Setup dialog's controls: positions in pixels at 96 dpi, relative to their frame,
// created in the order that sets their stacking. The text is in the program's font.
#include <QScreen>
#include <iterator>

#include "ui/qt/enter_key.h"
#include "ui/setup/setup_dialog.h"

namespace lexon {
namespace {

template <class Control>
Control* Place(QWidget* frame, const char* name, int left, int top, int width, int height) {
    auto* control = new Control(frame);
    control->setObjectName(name);
    control->setGeometry(left, top, width, height);
    return control;
}

// Labels size themselves to their text, as their positions assume.
QLabel* PlaceLabel(QWidget* frame, const char* name, int left, int top, const char* text) {
    auto* label = new QLabel(text, frame);
    label->setObjectName(name);
    label->move(left, top);
    label->adjustSize();
    return label;
}

// Enter and Esc press no button of this dialog by themselves; Enter presses the
// button that has the focus.
QPushButton* PlaceButton(QWidget* frame, const char* name, int left, int top, int width, int height,
                         const char* text) {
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
    setWindowTitle("Setup");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(534, 347);
    move(screen()->availableGeometry().center() - rect().center());

    GroupBox2 = Place<QGroupBox>(this, "GroupBox2", 0, 0, 529, 281);
    Label5 = PlaceLabel(GroupBox2, "Label5", 8, 24, "Server");
    Label6 = PlaceLabel(GroupBox2, "Label6", 8, 60, "Caption");
    Label7 = PlaceLabel(GroupBox2, "Label7", 8, 88, "Address");
    Label8 = PlaceLabel(GroupBox2, "Label8", 8, 131, "Port");
    Label9 = PlaceLabel(GroupBox2, "Label9", 144, 88, "Databases");
    Exit = PlaceButton(GroupBox2, "Exit", 21, 243, 99, 25, "Cancel");
    Server = Place<QComboBox>(GroupBox2, "Server", 56, 20, 393, 21);
    Server->addItem("New Server");
    Server->setCurrentIndex(-1);
    UTF8 = Place<QCheckBox>(GroupBox2, "UTF8", 8, 179, 65, 17);
    UTF8->setText("UTF-8");
    UTF8->setFont(Bold(UTF8->font()));
    AddDel = PlaceButton(GroupBox2, "AddDel", 459, 16, 57, 25, "Add/Del");
    AddDel->setToolTip("Add/Delete Server");
    AddDel->setFont(Bold(AddDel->font()));
    QPalette red = AddDel->palette();
    red.setColor(QPalette::ButtonText, Qt::red);
    AddDel->setPalette(red);
    AddDel->setCursor(Qt::ArrowCursor);
    Caption = Place<QLineEdit>(GroupBox2, "Caption", 56, 56, 463, 21);
    Databases = Place<QListWidget>(GroupBox2, "Databases", 144, 104, 377, 169);
    Databases->setToolTip("List of Databases");
    Address = Place<QLineEdit>(GroupBox2, "Address", 8, 104, 121, 21);
    Address->setToolTip("Address/IP Of Server");
    Port = Place<QLineEdit>(GroupBox2, "Port", 8, 147, 121, 21);
    Port->setText("2628");
    OK = PlaceButton(GroupBox2, "OK", 21, 208, 99, 25, "OK");
    OK->setToolTip("DONT FORGET To Press \"Add\" Button");

    GroupBox1 = Place<QGroupBox>(this, "GroupBox1", 0, 280, 529, 65);
    Label1 = PlaceLabel(GroupBox1, "Label1", 104, 16, "Proxy Address");
    Label2 = PlaceLabel(GroupBox1, "Label2", 232, 16, "Proxy Port");
    Label3 = PlaceLabel(GroupBox1, "Label3", 296, 16, "Login");
    Label4 = PlaceLabel(GroupBox1, "Label4", 368, 16, "Password");
    ProxyCheckbox = Place<QCheckBox>(GroupBox1, "ProxyCheckbox", 8, 16, 57, 17);
    ProxyCheckbox->setText("Proxy");
    ProxyAdr = Place<QLineEdit>(GroupBox1, "ProxyAdr", 104, 32, 121, 21);
    ProxyPort = Place<QLineEdit>(GroupBox1, "ProxyPort", 232, 32, 57, 21);
    Sock = Place<QRadioButton>(GroupBox1, "Sock", 456, 16, 65, 17);
    Sock->setText("SOCKS");
    Sock->setChecked(true);
    http = Place<QRadioButton>(GroupBox1, "http", 456, 40, 65, 17);
    http->setText("HTTP/S");
    Auth = Place<QCheckBox>(GroupBox1, "Auth", 8, 40, 97, 17);
    Auth->setText("Authentication");
    Log = Place<QLineEdit>(GroupBox1, "Log", 296, 32, 65, 21);
    Psw = Place<QLineEdit>(GroupBox1, "Psw", 368, 32, 65, 21);
    Psw->setEchoMode(QLineEdit::Password);
    Psw->setStyleSheet("lineedit-password-character: 42");
    QWidget* const hidden[] = {Label1, Label2, Label3, Label4, ProxyAdr, ProxyPort,
                               Sock,   http,   Auth,   Log,    Psw};
    for (QWidget* control : hidden)
        control->hide();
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
