#include "ui/app/requests.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <utility>

#include "base/translation.h"
#include "client/dict_url.h"
#include "client/transcript.h"
#include "ui/popup/popup_selection.h"
#include "ui/qt/message_box.h"
#include "ui/qt/text.h"

namespace lexon {
namespace {

bool SameHost(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Selects the listed server that the link names, or lists it for this session only.
void SelectServer(TForm1& form, const DictUrl& url) {
    int index = -1;
    for (std::size_t i = 0; i < CurrentInfo.Servers.size() && index < 0; ++i)
        if (SameHost(CurrentInfo.Servers[i].Address, url.host) &&
            CurrentInfo.Servers[i].Port == url.port)
            index = static_cast<int>(i);
    if (index < 0) {
        const std::string caption =
            url.port == 2628 ? url.host : url.host + ":" + std::to_string(url.port);
        // UTF-8 is the protocol's own encoding.
        form.Client().AddUnstoredServer({caption, url.host, url.port, true, {}});
        // Before "All servers", which stays the last entry.
        index = static_cast<int>(CurrentInfo.Servers.size()) - 1;
        form.SRVs->insertItem(index, ToQt(caption));
    }
    form.SRVs->setCurrentIndex(index);
    form.SRVsChange();
}

QString SelectedText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard->text(clipboard->supportsSelection() ? QClipboard::Selection
                                                          : QClipboard::Clipboard);
}

void LookUpSelection(TForm1& form) {
    const SelectedPhrase phrase = PhraseOfSelection(SelectedText());
    if (!phrase.refusal.empty())
        AddLine(form, phrase.refusal);
    else
        form.Client().LookUp(phrase.word);
}

void OpenUrl(TForm1& form, const DictUrl& url) {
    SelectServer(form, url);
    if (url.command == DictUrl::Command::Define)
        form.Client().LookUp(url.word, url.database);
    else
        form.Client().Match(url.word, url.database, url.strategy);
}

void Raise(TForm1& form) {
    form.setWindowState((form.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    form.show();
    // The offscreen platform stacks no windows and says so for every raise.
    if (QGuiApplication::platformName() != "offscreen")
        form.raise();
    form.activateWindow();
}

// Requests from outside wait while a modal dialog is open (Setup, a message box).
// Carried out behind it, a look-up would connect while Setup holds the connection
// closed, a link's server would join the list that Setup edits, and a burst of
// failing links would stack a box for each. Once the last dialog has closed, the
// newest of them is carried out and the others are dropped.
class DialogWait : public QObject {
  public:
    using Serve = std::function<void(const Request& request, int dropped)>;

    DialogWait(QObject* parent, Serve serve) : QObject(parent), serve_(std::move(serve)) {}

    // Whether `request` waits; it then replaces the one that waited before.
    bool Holds(const Request& request) {
        if (!newest_ && QApplication::activeModalWidget() == nullptr)
            return false;
        if (newest_)
            ++dropped_;
        else
            qApp->installEventFilter(this);
        newest_ = request;
        return true;
    }

  protected:
    // A dialog hides before its event loop has ended: the check comes after that.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            QTimer::singleShot(0, this, [this] { ServeWhenNoDialog(); });
        return QObject::eventFilter(watched, event);
    }

  private:
    void ServeWhenNoDialog() {
        if (!newest_ || QApplication::activeModalWidget() != nullptr)
            return;
        qApp->removeEventFilter(this);
        const Request request = *std::exchange(newest_, std::nullopt);
        serve_(request, std::exchange(dropped_, 0));
    }

    Serve serve_;
    std::optional<Request> newest_;
    int dropped_ = 0;
};

}  // namespace

void CarryOut(TForm1& form, const Request& request) {
    if (request.popup) {
        form.PopupLookUp(request.kind == Request::Kind::Selection
                             ? SelectedText()
                             : QString::fromStdString(request.text));
        return;
    }
    switch (request.kind) {
        case Request::Kind::Show:
            return;
        case Request::Kind::Word:
            form.Client().LookUp(request.text);
            return;
        case Request::Kind::Selection:
            LookUpSelection(form);
            return;
        case Request::Kind::Url:
            OpenUrl(form, ParseDictUrl(request.text));
            return;
    }
}

void ServeRequests(SingleWindow& single, TForm1& form, const Request& own) {
    auto serve = [&form](const Request& request, int dropped, const std::function<void()>& done) {
        // The popup comes to the front by itself, and the window stays where it is.
        if (!request.popup)
            Raise(form);
        form.WhenActivated([&form, request, dropped, done] {
            if (dropped > 0)
                AddLine(form, Format(Tr("Requests",
                                        "! Requests dropped while a dialog was open: "
                                        "%1 (the newest is carried out)"),
                                     {std::to_string(dropped)}));
            RunGuarded(&form, [&] { CarryOut(form, request); });
            // What the request set off and is already queued (the window's first
            // paint, a reply that has come) is handled before the peer hears back.
            QTimer::singleShot(0, &form, done);
        });
    };
    auto* wait = new DialogWait(
        &form, [serve](const Request& request, int dropped) { serve(request, dropped, [] {}); });
    // A request that waits has been taken: the peer need not wait for the dialog.
    QObject::connect(&single, &SingleWindow::requested, &form,
                     [serve, wait](const Request& request, const std::function<void()>& done) {
                         if (wait->Holds(request))
                             done();
                         else
                             serve(request, 0, done);
                     });
    single.Listen();
    serve(own, 0, [] {});
}

}  // namespace lexon
