#include "ui/setup/setup_dialog.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>
#include <string>

#include "base/integers.h"
#include "base/translation.h"
#include "client/ip_literal.h"
#include "ui/qt/message_box.h"
#include "ui/qt/text.h"

namespace lexon {
namespace {

constexpr const char* kDefaultPort = "2628";

void ShowErrorBox(QWidget* parent, const std::string& text) {
    MessageBoxes::Show(parent, text, MsgKind::Error, MsgButtons::Ok);
}

}  // namespace

TForm2::TForm2(QWidget* owner, SettingsFiles& settings) : QDialog(owner), settings_(settings) {
    CreateControls();
    SetTabOrder();
    ConnectHandlers();
}

TForm2::~TForm2() {
    // The focus may leave the box while the children go; the dialog is gone by then.
    Caption->removeEventFilter(this);
}

void TForm2::ConnectHandlers() {
    const auto guarded = [this](void (TForm2::*handler)()) {
        return [this, handler] { RunGuarded(this, [this, handler] { (this->*handler)(); }); };
    };
    connect(Server, &QComboBox::activated, this, guarded(&TForm2::ServerChange));
    connect(AddDel, &QPushButton::clicked, this, guarded(&TForm2::AddDelClick));
    connect(OK, &QPushButton::clicked, this, guarded(&TForm2::OKClick));
    connect(Exit, &QPushButton::clicked, this, guarded(&TForm2::ExitClick));
    Caption->installEventFilter(this);

    const auto call = [this](void (TForm2::*handler)()) {
        return [this, handler] { (this->*handler)(); };
    };
    changes_.OnChange(Caption, call(&TForm2::CaptionChange));
    changes_.OnChange(Address, call(&TForm2::AddressChange));
    changes_.OnChange(Port, call(&TForm2::PortChange));
    changes_.OnClick(UTF8, call(&TForm2::UTF8Click));
    changes_.OnClick(ProxyCheckbox, call(&TForm2::ProxyCheckboxClick));
    changes_.OnClick(Sock, call(&TForm2::SockClick));
    changes_.OnClick(http, call(&TForm2::httpClick));
    changes_.OnClick(Auth, call(&TForm2::AuthClick));
    changes_.OnChange(ProxyAdr, call(&TForm2::ProxyAdrChange));
    changes_.OnChange(ProxyPort, call(&TForm2::ProxyPortChange));
    changes_.OnChange(Log, call(&TForm2::LogChange));
    changes_.OnChange(Psw, call(&TForm2::PswChange));
}

// The dialog reads the settings once, when it is first shown; message boxes that
// take the focus away and give it back do not read them again.
void TForm2::setVisible(bool visible) {
    QDialog::setVisible(visible);
    if (visible && !activated_) {
        activated_ = true;
        RunGuarded(this, [this] { FormActivate(); });
    }
}

// Every way of closing ends here: OK, Cancel, the close box.
void TForm2::done(int result) {
    FormClose();
    QDialog::done(result);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Caption && event->type() == QEvent::FocusOut && isVisible()) {
        // The window losing the focus (to a message box, another program, a menu)
        // is not the focus leaving the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            RunGuarded(this, [this] { CaptionExit(); });
    }
    return QDialog::eventFilter(watched, event);
}

// A desktop's font that arrives after the dialog is built, or changes while it is
// open, fits the captions again.
void TForm2::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange && !laidOut_.empty())
        FitCaptions();
    QDialog::changeEvent(event);
}

void TForm2::FormActivate() {
    CurrentInfo = settings_.File2Info();
    SavedInfo = CurrentInfo;
    filled_ = true;
    damaged_ = settings_.LastReadImperfect();
    Info2Form();
}

void TForm2::Info2Form() {
    Server->clear();
    Server->addItem(tr("New Server"));
    Server->setCurrentIndex(0);
    for (const std::string& name : CurrentInfo.ServerNames)
        Server->addItem(ToQt(name));
    ClearForm();
    ProxyInfo2Form();
}

void TForm2::ClearForm() {
    changes_.SetText(Caption, "");
    changes_.SetText(Address, "");
    changes_.SetText(Port, kDefaultPort);
    // DICT servers speak UTF-8 (RFC 2229 section 2.2).
    changes_.SetChecked(UTF8, true);
    Databases->clear();
}

ServersRec* TForm2::SelectedEntry() {
    const int k = Server->currentIndex();
    return k >= 1 ? &CurrentInfo.Servers[static_cast<std::size_t>(k - 1)] : nullptr;
}

void TForm2::ServerChange() {
    const ServersRec* selected = SelectedEntry();
    if (selected == nullptr) {
        ClearForm();
        return;
    }
    // A copy: the handlers set off below store each field back into the entry.
    const ServersRec entry = *selected;
    changes_.SetText(Caption, entry.Caption);
    changes_.SetText(Address, entry.Address);
    changes_.SetText(Port, std::to_string(entry.Port));
    changes_.SetChecked(UTF8, entry.UTF8);
    Databases->clear();
    for (const std::string& base : entry.Bases)
        Databases->addItem(ToQt(base));
}

void TForm2::CaptionChange() {
    if (ServersRec* entry = SelectedEntry())
        entry->Caption = LocalText(Caption);
}

void TForm2::AddressChange() {
    if (ServersRec* entry = SelectedEntry())
        entry->Address = LocalText(Address);
}

// A text that is no number raises the conversion error; the entry keeps its port.
void TForm2::PortChange() {
    if (ServersRec* entry = SelectedEntry())
        entry->Port = StrToPort(LocalText(Port));
}

void TForm2::UTF8Click() {
    if (ServersRec* entry = SelectedEntry())
        entry->UTF8 = UTF8->isChecked();
}

// The item takes the caption as its name once the user leaves the box, and stays
// selected.
void TForm2::CaptionExit() {
    const int k = Server->currentIndex();
    if (k < 1)
        return;
    CurrentInfo.ServerNames[static_cast<std::size_t>(k - 1)] = LocalText(Caption);
    Info2Form();
    Server->setCurrentIndex(k);
    ServerChange();
}

void TForm2::AddDelClick() {
    // A dialog that could not read the settings shows none of them: changing the
    // list there would change what the user cannot see.
    if (!filled_) {
        ShowErrorBox(
            this, Tr("lexon::TForm2", "The settings could not be read, so they cannot be changed"));
        return;
    }
    const int k = Server->currentIndex();
    if (k == 0)
        AddEntry();
    else
        DeleteEntry(k);
}

void TForm2::AddEntry() {
    if (MessageBoxes::Show(this, Tr("lexon::TForm2", "Add new entry?"), MsgKind::Warning,
                           MsgButtons::YesNo) != MsgResult::Yes)
        return;
    const std::string caption = LocalText(Caption);
    const std::string address = LocalText(Address);
    const std::string portText = LocalText(Port);
    if (caption.empty() || address.empty() || portText.empty()) {
        ShowErrorBox(this, Tr("lexon::TForm2", "Empty fields [Caption], [Address] or [Port]"));
        return;
    }
    // Everything is checked before the lists change, so a refusal adds nothing.
    const std::uint16_t port = StrToPort(portText);
    if (RefusedAddress(caption, address, CurrentInfo.Servers.size()))
        return;
    CurrentInfo.ServerNames.push_back(caption);
    CurrentInfo.Servers.push_back({.Caption = caption,
                                   .Address = address,
                                   .Port = port,
                                   .UTF8 = UTF8->isChecked(),
                                   .Bases = {}});
    Info2Form();
    Server->setCurrentIndex(0);
    ServerChange();
}

void TForm2::DeleteEntry(int k) {
    if (MessageBoxes::Show(this, Tr("lexon::TForm2", "Are you sure to delete entry?"),
                           MsgKind::Warning, MsgButtons::YesNo) != MsgResult::Yes)
        return;
    const auto index = static_cast<std::ptrdiff_t>(k - 1);
    CurrentInfo.ServerNames.erase(CurrentInfo.ServerNames.begin() + index);
    CurrentInfo.Servers.erase(CurrentInfo.Servers.begin() + index);
    Info2Form();
    // The entry that followed takes the position; after the last one, the new last
    // item ("New Server" when none is left).
    Server->setCurrentIndex(std::min(k, Server->count() - 1));
    ServerChange();
}

// Shows why `address` cannot be the address of an entry that follows the first
// `earlier` entries, and then answers true. Of two entries with one address, the
// later one is blamed.
bool TForm2::RefusedAddress(const std::string& caption, const std::string& address,
                            std::size_t earlier) {
    std::string fault;
    if (address.empty()) {
        fault = Format(Tr("lexon::TForm2", "Server \"%1\" has no address"), {caption});
    } else if (!IsPlainServerFileName(address) && Ipv6Bytes(address)) {
        // Windows cannot name a file with the colons of such an address.
        //: %1 is an IPv6 address, %2 the server's caption.
        fault = Format(Tr("lexon::TForm2",
                          "The address \"%1\" of server \"%2\" cannot name a "
                          "file on Windows: use a host name for this IPv6 address"),
                       {address, caption});
    } else if (!IsPlainServerFileName(address)) {
        fault =
            Format(Tr("lexon::TForm2", "The address \"%1\" of server \"%2\" cannot name a file"),
                   {address, caption});
    } else {
        for (std::size_t j = 0; j < earlier; ++j) {
            if (ServerFileKey(CurrentInfo.Servers[j].Address) == ServerFileKey(address)) {
                fault = Format(Tr("lexon::TForm2",
                                  "The address \"%1\" of server \"%2\" is used by another server"),
                               {address, caption});
                break;
            }
        }
    }
    if (fault.empty())
        return false;
    ShowErrorBox(this, fault);
    return true;
}

// Each entry's address names its file, so the list is written only when every
// address can. Files that were damaged when read hold more than the dialog shows:
// the user decides whether to replace them.
void TForm2::OKClick() {
    if (!filled_) {
        ShowErrorBox(
            this, Tr("lexon::TForm2", "The settings could not be read, so they cannot be changed"));
        return;
    }
    for (std::size_t i = 0; i < CurrentInfo.ServerNames.size(); ++i) {
        const ServersRec& entry = CurrentInfo.Servers[i];
        if (RefusedAddress(entry.Caption, entry.Address, i))
            return;
    }
    if (damaged_ &&
        MessageBoxes::Show(this,
                           Tr("lexon::TForm2",
                              "The settings files were damaged when read. OK replaces them with "
                              "what this dialog shows. Replace them?"),
                           MsgKind::Warning, MsgButtons::YesNo) != MsgResult::Yes)
        return;
    settings_.Info2File(CurrentInfo);
    close();
}

// Closing puts SavedInfo back (FormClose).
void TForm2::ExitClick() {
    close();
}

// The dialog's changes live on only in what OK wrote. A dialog that could not read
// the settings took no copy and changed nothing, so it has nothing to put back.
void TForm2::FormClose() {
    if (filled_)
        CurrentInfo = SavedInfo;
}

}  // namespace lexon
