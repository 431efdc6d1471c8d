// The Setup dialog: the list of dictionary servers and the proxy settings. It edits
// CurrentInfo in place, writes it to the settings files on OK, and puts back the copy
// taken at opening whichever way it closes; so its only lasting effect is what OK
// wrote. Created afresh for each opening and shown with exec().
//
// The controls keep the names that the dialog's handlers are known by:
//
// | Control         | The user sees                            | Handler              |
// |-----------------|------------------------------------------|----------------------|
// | `GroupBox2`     | the frame of the server entries          |                      |
// | `Label5`        | "Server"                                 |                      |
// | `Server`        | the list of entries, "New Server" first  | `ServerChange`       |
// | `AddDel`        | "Add/Del"                                | `AddDelClick`        |
// | `Label6`        | "Caption"                                |                      |
// | `Caption`       | the entry's caption                      | `CaptionChange`,     |
// |                 |                                          | `CaptionExit`        |
// | `Label7`        | "Address"                                |                      |
// | `Address`       | the server's address                     | `AddressChange`      |
// | `Label8`        | "Port"                                   |                      |
// | `Port`          | the server's port                        | `PortChange`         |
// | `UTF8`          | "UTF-8"                                  | `UTF8Click`          |
// | `Label9`        | "Databases"                              |                      |
// | `Databases`     | the entry's stored database lines        |                      |
// | `OK`            | "OK": store and close                    | `OKClick`            |
// | `Exit`          | "Cancel"                                 | `ExitClick`          |
// | `GroupBox1`     | the frame of the proxy settings          |                      |
// | `ProxyCheckbox` | "Proxy"                                  | `ProxyCheckboxClick` |
// | `Label1`        | "Proxy Address"                          |                      |
// | `ProxyAdr`      | the proxy's address                      | `ProxyAdrChange`     |
// | `Label2`        | "Proxy Port"                             |                      |
// | `ProxyPort`     | the proxy's port                         | `ProxyPortChange`    |
// | `Sock`          | "SOCKS"                                  | `SockClick`          |
// | `http`          | "HTTP/S"                                 | `httpClick`          |
// | `Auth`          | "Authentication"                         | `AuthClick`          |
// | `Label3`        | "Login"                                  |                      |
// | `Log`           | the proxy login                          | `LogChange`          |
// | `Label4`        | "Password"                               |                      |
// | `Psw`           | the proxy password, shown as "*"         | `PswChange`          |
//
// The dialog's own events go to `FormActivate` (first shown) and `FormClose`.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <utility>
#include <vector>

#include "settings/files.h"
#include "ui/qt/change_handlers.h"

namespace lexon {

class TForm2 : public QDialog {
    Q_OBJECT

  public:
    TForm2(QWidget* owner, SettingsFiles& settings);
    ~TForm2() override;

    void setVisible(bool visible) override;
    void done(int result) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void CreateControls();
    void FitCaptions();
    void Describe();
    void SetTabOrder();
    void ConnectHandlers();

    // Server entries.
    void FormActivate();
    void Info2Form();
    void ClearForm();
    void ServerChange();
    void CaptionChange();
    void AddressChange();
    void PortChange();
    void UTF8Click();
    void CaptionExit();
    void AddDelClick();
    void AddEntry();
    void DeleteEntry(int k);
    void OKClick();
    void ExitClick();
    void FormClose();

    // Proxy settings.
    void ProxyInfo2Form();
    void ProxyCheckboxClick();
    void ShowLoginFields();
    void SockClick();
    void httpClick();
    void AuthClick();
    void ProxyAdrChange();
    void ProxyPortChange();
    void LogChange();
    void PswChange();

    // The entry that the selected item stands for; none while "New Server" (or,
    // before a successful fill, nothing) is selected.
    ServersRec* SelectedEntry();
    // The proxy settings that the proxy frame edits; none before a successful fill.
    ProxyRec* EditedProxy();
    bool RefusedAddress(const std::string& caption, const std::string& address,
                        std::size_t earlier);

    SettingsFiles& settings_;
    ChangeHandlers changes_{this};
    bool activated_ = false;
    bool filled_ = false;
    bool damaged_ = false;  // the read at opening warned of a damaged file
    // The frames and their controls at their places as laid out, before any fitting.
    std::vector<std::pair<QWidget*, QRect>> laidOut_;

    QGroupBox* GroupBox2;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QPushButton* Exit;
    QComboBox* Server;
    QCheckBox* UTF8;
    QPushButton* AddDel;
    QLineEdit* Caption;
    QListWidget* Databases;
    QLineEdit* Address;
    QLineEdit* Port;
    QPushButton* OK;

    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QCheckBox* ProxyCheckbox;
    QLineEdit* ProxyAdr;
    QLineEdit* ProxyPort;
    QRadioButton* Sock;
    QRadioButton* http;
    QCheckBox* Auth;
    QLineEdit* Log;
    QLineEdit* Psw;
};

}  // namespace lexon
