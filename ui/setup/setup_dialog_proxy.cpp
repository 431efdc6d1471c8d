// The proxy frame of the Setup dialog. Its controls show and hide with two check
// boxes: all but Proxy while no proxy is used, the login fields while no
// authentication is asked for.
#include "ui/setup/setup_dialog.h"

namespace lexon {

// The handlers that these changes set off store back the values the controls take;
// what lasts is the visibility of the controls.
void TForm2::ProxyInfo2Form() {
    const ProxyRec& proxy = CurrentInfo.Proxy;
    if (proxy.ProxyType == kProxyNone)
        changes_.SetChecked(ProxyCheckbox, false);
    if (proxy.ProxyType == kProxySocks5) {
        changes_.Check(Sock);
        changes_.SetChecked(ProxyCheckbox, true);
    }
    if (proxy.ProxyType == kProxyHttp) {
        changes_.Check(http);
        changes_.SetChecked(ProxyCheckbox, true);
    }
    changes_.SetText(ProxyAdr, proxy.ProxyAddress);
    changes_.SetText(ProxyPort, proxy.ProxyPort);
    changes_.SetChecked(Auth, proxy.ProxyAuth == kAuthYes);
    changes_.SetText(Log, proxy.ProxyLogin);
    changes_.SetText(Psw, proxy.ProxyPassword);
}

ProxyRec* TForm2::EditedProxy() {
    return filled_ ? &CurrentInfo.Proxy : nullptr;
}

// Turning the proxy off keeps its address, port and login; only the type changes.
void TForm2::ProxyCheckboxClick() {
    const bool on = ProxyCheckbox->isChecked();
    QWidget* const proxyControls[] = {Label1, ProxyAdr, Label2, ProxyPort, Sock, http, Auth};
    for (QWidget* control : proxyControls)
        control->setVisible(on);
    ShowLoginFields();
    if (ProxyRec* proxy = EditedProxy())
        proxy->ProxyType = !on ? kProxyNone : Sock->isChecked() ? kProxySocks5 : kProxyHttp;
}

void TForm2::ShowLoginFields() {
    const bool shown = ProxyCheckbox->isChecked() && Auth->isChecked();
    Label3->setVisible(shown);
    Log->setVisible(shown);
    Label4->setVisible(shown);
    Psw->setVisible(shown);
}

void TForm2::SockClick() {
    ProxyRec* proxy = EditedProxy();
    if (proxy != nullptr && Sock->isChecked())
        proxy->ProxyType = kProxySocks5;
}

void TForm2::httpClick() {
    ProxyRec* proxy = EditedProxy();
    if (proxy != nullptr && http->isChecked())
        proxy->ProxyType = kProxyHttp;
}

void TForm2::AuthClick() {
    ShowLoginFields();
    ProxyRec* proxy = EditedProxy();
    if (proxy == nullptr)
        return;
    proxy->ProxyAuth = Auth->isChecked() ? kAuthYes : kAuthNo;
    if (proxy->ProxyAuth == kAuthNo) {
        proxy->ProxyLogin.clear();
        proxy->ProxyPassword.clear();
        proxy->UnreadablePassword.clear();
    }
}

void TForm2::ProxyAdrChange() {
    if (ProxyRec* proxy = EditedProxy())
        proxy->ProxyAddress = LocalText(ProxyAdr);
}

void TForm2::ProxyPortChange() {
    if (ProxyRec* proxy = EditedProxy())
        proxy->ProxyPort = LocalText(ProxyPort);
}

void TForm2::LogChange() {
    if (ProxyRec* proxy = EditedProxy())
        proxy->ProxyLogin = LocalText(Log);
}

// A password typed in replaces one that could not be read.
void TForm2::PswChange() {
    if (ProxyRec* proxy = EditedProxy()) {
        proxy->ProxyPassword = LocalText(Psw);
        proxy->UnreadablePassword.clear();
    }
}

}  // namespace lexon
