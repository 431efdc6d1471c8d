#include "ui/main_window/completion_list.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "client/word_history.h"

namespace lexon {
namespace {

constexpr int kMostRowsShown = 10;

}  // namespace

CompletionList::CompletionList(QLineEdit* input, Handlers handlers)
    : QObject(input),
      input_(input),
      handlers_(std::move(handlers)),
      rest_(std::chrono::milliseconds(kRestMs), [this] { Ask(); }) {
    // A window of its own so that it may reach below the main window; it never takes
    // the focus. The main window owns it.
    list_ = new QListWidget(input->window());
    list_->setObjectName("Completions");
    list_->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    list_->setAttribute(Qt::WA_ShowWithoutActivating);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setUniformItemSizes(true);
    list_->setAccessibleName(QCoreApplication::translate("lexon::CompletionList", "Completions"));
    connect(list_, &QListWidget::itemClicked, this,
            [this](const QListWidgetItem* item) { Pick(item); });
    connect(input_, &QLineEdit::textEdited, this, [this] { Edited(); });
    // Text put in by the program (the history's Up and Down, a look-up that empties
    // the line) is not typed: it closes the list and asks nothing.
    connect(input_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.toStdString() != asked_)
            Hide();
    });
    input_->installEventFilter(this);
    input_->window()->installEventFilter(this);
}

void CompletionList::Edited() {
    Hide();
    asked_.clear();
    const QString text = input_->text();
    if (text.size() >= kShortestText && !text.startsWith('!'))
        rest_.Start();
    else
        rest_.Stop();
}

// The history answers at once; the server's words join it when they come.
void CompletionList::Ask() {
    asked_ = input_->text().toStdString();
    remembered_ = handlers_.remembered(asked_);
    if (!remembered_.empty())
        Show(remembered_);
    handlers_.ask(asked_);
}

void CompletionList::Offer(const std::string& text, const std::vector<std::string>& words) {
    if (text != asked_ || input_->text().toStdString() != text)
        return;
    const std::vector<std::string> shown = JoinWordLists(remembered_, words, kMostWords);
    if (shown.empty())
        Hide();
    else
        Show(shown);
}

void CompletionList::Show(const std::vector<std::string>& words) {
    const QString current = list_->currentItem() != nullptr ? list_->currentItem()->text() : "";
    list_->clear();
    for (const std::string& word : words)
        list_->addItem(QString::fromStdString(word));
    if (entered_) {
        const QList<QListWidgetItem*> same = list_->findItems(current, Qt::MatchExactly);
        list_->setCurrentRow(same.isEmpty() ? 0 : list_->row(same.front()));
    } else {
        list_->setCurrentRow(-1);
    }
    const int rows = std::min(list_->count(), kMostRowsShown);
    const int height = rows * list_->sizeHintForRow(0) + 2 * list_->frameWidth();
    const int width = std::max(input_->width(), list_->sizeHintForColumn(0) + 24);
    // Below the input line, or above it where the screen ends.
    QPoint at = input_->mapToGlobal(QPoint(0, input_->height()));
    if (const QScreen* screen = input_->screen();
        screen != nullptr && at.y() + height > screen->availableGeometry().bottom())
        at = input_->mapToGlobal(QPoint(0, -height));
    list_->setGeometry(at.x(), at.y(), width, height);
    list_->show();
}

void CompletionList::Hide() {
    entered_ = false;
    list_->hide();
}

// Closed by the user: a reply still on its way for the text does not bring the list
// back; the next edit does.
void CompletionList::Close() {
    rest_.Stop();
    asked_.clear();
    Hide();
}

void CompletionList::Pick(const QListWidgetItem* item) {
    if (item == nullptr)
        return;
    const QString word = item->text();
    Close();
    handlers_.lookUp(word);
}

// Keys the list takes from the input line; false leaves a key to the line.
bool CompletionList::Key(int key) {
    const bool shown = list_->isVisible();
    switch (key) {
        case Qt::Key_Down:
            if (!shown)
                return false;
            entered_ = true;
            list_->setCurrentRow(std::min(list_->currentRow() + 1, list_->count() - 1));
            return true;
        case Qt::Key_Up:
            if (!entered_)
                return false;
            if (list_->currentRow() <= 0) {
                entered_ = false;
                list_->setCurrentRow(-1);
            } else {
                list_->setCurrentRow(list_->currentRow() - 1);
            }
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (entered_) {
                Pick(list_->currentItem());
                return true;
            }
            // The text as typed goes out; no completion comes after it.
            Close();
            return false;
        case Qt::Key_Escape:
            if (!shown)
                return false;
            Close();
            return true;
        default:
            return false;
    }
}

bool CompletionList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == input_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        return Key(key->key());
    }
    // The list belongs under the line: it goes when the line loses the keys or the
    // window moves.
    if ((watched == input_ && event->type() == QEvent::FocusOut) ||
        (watched != input_ &&
         (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
          event->type() == QEvent::Hide || event->type() == QEvent::WindowDeactivate)))
        Close();
    return QObject::eventFilter(watched, event);
}

}  // namespace lexon
