#include "ui/app/requests.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <cctype>

#include "client/dict_url.h"
#include "client/transcript.h"
#include "ui/qt/message_box.h"
#include "ui/qt/text.h"

namespace lexon {
namespace {

// More than a word or a phrase; a selection this long was not meant to be looked up.
constexpr qsizetype kMaxSelection = 1000;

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
        form.SRVs->addItem(ToQt(caption));
        index = form.SRVs->count() - 1;
    }
    form.SRVs->setCurrentIndex(index);
    form.SRVsChange();
}

void LookUpSelection(TForm1& form) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QString selected = clipboard->text(
        clipboard->supportsSelection() ? QClipboard::Selection : QClipboard::Clipboard);
    // A selection may span lines; its words are one phrase.
    const QString phrase = selected.simplified();
    if (phrase.isEmpty()) {
        AddLine(form, "! Nothing is selected to look up");
        return;
    }
    if (phrase.size() > kMaxSelection) {
        AddLine(form, "! The selection is too long to look up");
        return;
    }
    form.Client().LookUp(phrase.toStdString());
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

}  // namespace

void CarryOut(TForm1& form, const Request& request) {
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
    auto serve = [&form](const Request& request, const std::function<void()>& done) {
        Raise(form);
        form.WhenActivated([&form, request, done] {
            RunGuarded(&form, [&] { CarryOut(form, request); });
            // What the request set off and is already queued (the window's first
            // paint, a reply that has come) is handled before the peer hears back.
            QTimer::singleShot(0, &form, done);
        });
    };
    QObject::connect(&single, &SingleWindow::requested, &form, serve);
    single.Listen();
    serve(own, [] {});
}

}  // namespace lexon
