// What the main window keeps between runs: its place and size, the server and
// database selected, the words looked up; and going back and forward through the
// replies it shows.
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "ui/main_window/main_window.h"
#include "ui/qt/text.h"

namespace lexon {
namespace {

// A database line's name: the text before its first blank.
QString DatabaseNameOf(const QString& line) {
    return line.section(' ', 0, 0);
}

// `place`, a window's client area with `frame` around it, moved and if need be shrunk
// to lie whole inside `room`, but no smaller than `least`.
QRect Inside(QRect place, const QMargins& frame, const QRect& room, QSize least) {
    const QRect inner = room.marginsRemoved(frame);
    place.setSize(place.size().boundedTo(inner.size()).expandedTo(least));
    place.moveLeft(
        std::max(inner.left(), std::min(place.left(), inner.right() + 1 - place.width())));
    place.moveTop(
        std::max(inner.top(), std::min(place.top(), inner.bottom() + 1 - place.height())));
    return place;
}

QMargins FrameOf(const QWidget& window) {
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

}  // namespace

// The place and size kept may be another screen's, another scale's or a hand-edited
// file's: the window keeps to the screen that holds most of it, no larger than that
// screen and never smaller than its controls need. A place that no screen shows any
// more (a monitor unplugged) keeps it centred where it opened.
void TForm1::RestoreGeometry() {
    const ViewState& view = memory_->View();
    QRect wanted = geometry();
    if (view.width && view.height)
        wanted.setSize({*view.width, *view.height});
    const QScreen* home = screen();
    bool placed = false;
    if (view.x && view.y) {
        wanted.moveTopLeft({*view.x, *view.y});
        qint64 most = 0;
        for (const QScreen* candidate : QGuiApplication::screens()) {
            const QRect shared = candidate->availableGeometry().intersected(wanted);
            const qint64 area = qint64{shared.width()} * shared.height();
            if (area > most) {
                most = area;
                home = candidate;
                placed = true;
            }
        }
    }
    if (home != nullptr) {
        const QRect room = home->availableGeometry();
        if (!placed)
            wanted.moveCenter(room.center());
        wanted = Inside(wanted, FrameOf(*this), room, minimumSize());
    }
    setGeometry(wanted);
    if (view.maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

// The window's frame is known once it is shown: with it, the window still lies inside
// its screen.
void TForm1::KeepOnScreen() {
    if (isMaximized() || isFullScreen() || screen() == nullptr)
        return;
    const QRect inside =
        Inside(geometry(), FrameOf(*this), screen()->availableGeometry(), minimumSize());
    if (inside != geometry())
        setGeometry(inside);
}

void TForm1::RememberSelection() {
    ViewState& view = memory_->View();
    const ServersRec* server = client_.SelectedServer();
    view.server = client_.AllServersSelected() ? kAllServersEntry
                  : server != nullptr          ? server->Address
                                               : std::string();
    view.database = DBs->currentIndex() > 0
                        ? FromQt(DatabaseNameOf(DBs->currentText())).value_or(std::string())
                        : std::string();
}

// A server that is no longer in the list leaves the first one selected.
void TForm1::SelectRememberedServer() {
    const std::string& address = memory_->View().server;
    if (address == kAllServersEntry && SRVs->count() > 1) {
        SRVs->setCurrentIndex(SRVs->count() - 1);
        return;
    }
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
