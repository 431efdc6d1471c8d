// What the main window keeps between runs: its place and size, the server and
// database selected, the words looked up; and going back and forward through the
// replies it shows.
#include <QGuiApplication>
#include <QScreen>

#include "ui/main_window/main_window.h"
#include "ui/qt/text.h"

namespace lexon {
namespace {

// A database line's name: the text before its first blank.
QString DatabaseNameOf(const QString& line) {
    return line.section(' ', 0, 0);
}

}  // namespace

// A place that no screen shows any more (a monitor unplugged) keeps the window
// centred where it opened.
void TForm1::RestoreGeometry() {
    const ViewState& view = memory_->View();
    if (view.width && view.height)
        resize(*view.width, *view.height);
    if (view.x && view.y) {
        const QRect wanted(*view.x, *view.y, width(), height());
        for (const QScreen* screen : QGuiApplication::screens())
            if (screen->availableGeometry().intersects(wanted)) {
                setGeometry(wanted);
                break;
            }
    }
    if (view.maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm1::RememberSelection() {
    ViewState& view = memory_->View();
    const ServersRec* server = client_.SelectedServer();
    view.server = server != nullptr ? server->Address : std::string();
    view.database = DBs->currentIndex() > 0
                        ? FromQt(DatabaseNameOf(DBs->currentText())).value_or(std::string())
                        : std::string();
}

// A server that is no longer in the list leaves the first one selected.
void TForm1::SelectRememberedServer() {
    const std::string& address = memory_->View().server;
    for (std::size_t i = 0; i < CurrentInfo.Servers.size(); ++i)
        if (CurrentInfo.Servers[i].Address == address) {
            SRVs->setCurrentIndex(static_cast<int>(i));
            return;
        }
}

void TForm1::SelectRememberedDatabase() {
    const QString name = ToQt(memory_->View().database);
    if (name.isEmpty())
        return;
    for (int i = 1; i < DBs->count(); ++i)
        if (DatabaseNameOf(DBs->itemText(i)) == name) {
            DBs->setCurrentIndex(i);
            return;
        }
}

// The normal geometry is what a maximised window returns to, and what it is kept
// with.
void TForm1::RememberAtClose() {
    RememberSelection();
    ViewState& view = memory_->View();
    const QRect normal = isMaximized() ? normalGeometry() : geometry();
    if (normal.isValid()) {
        view.x = normal.x();
        view.y = normal.y();
        view.width = normal.width();
        view.height = normal.height();
    }
    view.maximized = isMaximized();
    view.zoom = zoom_->Steps();
    memory_->SaveAll();
}

void TForm1::WordLookedUp(const std::string& word) {
    memory_->WordLookedUp(word);
}

void TForm1::GoBack() {
    navigation_->Back();
}

void TForm1::GoForward() {
    navigation_->Forward();
}

std::vector<QString> TForm1::RecentWords(std::size_t count) const {
    std::vector<QString> words;
    for (const std::string& word : client_.LookedUp().Newest(count))
        words.push_back(QString::fromStdString(word));
    return words;
}

}  // namespace lexon
