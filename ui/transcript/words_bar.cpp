#include "ui/transcript/words_bar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>
#include <utility>

namespace lexon {
namespace {

// How many characters of a strategy the bar shows while its list is closed.
constexpr int kShownStrategyLength = 24;

}  // namespace

WordsBar::WordsBar(TranscriptPane* pane, Actions actions)
    : QWidget(pane),
      pane_(pane),
      actions_(std::move(actions)),
      strategies_(new QComboBox(this)),
      field_(new QLineEdit(this)) {
    setObjectName("WordsBar");
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(new QLabel(tr("Find words:"), this));
    layout->addWidget(strategies_);
    layout->addWidget(field_, 1);
    // A long description would leave the text no room; the list shows it whole.
    strategies_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    strategies_->setMinimumContentsLength(kShownStrategyLength);
    strategies_->setAccessibleName(tr("Strategy"));
    strategies_->setToolTip(tr("How the server finds the words"));
    field_->setAccessibleName(tr("Text to find words for"));
    field_->setToolTip(tr("Enter: find the words, Esc: close"));
    connect(strategies_, &QComboBox::activated, this,
            [this] { chosen_ = strategies_->currentData().toString(); });
    strategies_->installEventFilter(this);
    field_->installEventFilter(this);
    pane_->AddBar(this);
    hide();
}

void WordsBar::Open() {
    if (isHidden()) {
        returnTo_ = QApplication::focusWidget();
        show();
        pane_->PlaceBars();
        Refresh();
    }
    field_->setFocus();
    field_->selectAll();
}

void WordsBar::Close() {
    hide();
    pane_->PlaceBars();
    if (returnTo_ != nullptr)
        returnTo_->setFocus();
    else
        pane_->setFocus();
}

void WordsBar::Refresh() {
    strategies_->clear();
    strategies_->setPlaceholderText(tr("Asking the server..."));
    actions_.askStrategies();
}

void WordsBar::ShowNeedsOneServer() {
    strategies_->clear();
    strategies_->setPlaceholderText(tr("Pick one server to find words"));
}

void WordsBar::SetStrategies(const std::vector<Strategy>& strategies) {
    strategies_->clear();
    for (const Strategy& s : strategies) {
        const QString name = QString::fromStdString(s.name);
        //: A strategy in the list: %1 is its name, %2 the server's description of it.
        strategies_->addItem(tr("%1 - %2").arg(name, QString::fromStdString(s.description)), name);
    }
    strategies_->view()->setMinimumWidth(strategies_->view()->sizeHintForColumn(0));
    strategies_->setPlaceholderText(tr("The server offers no strategies"));
    // An empty list keeps no index, and the placeholder shows.
    strategies_->setCurrentIndex(std::max(0, strategies_->findData(chosen_)));
}

// Before the strategies have come, Enter asks for them again: the connection may have
// failed.
void WordsBar::Find() {
    if (strategies_->currentIndex() < 0) {
        Refresh();
        return;
    }
    chosen_ = strategies_->currentData().toString();
    actions_.find(field_->text(), chosen_);
}

bool WordsBar::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
        Close();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Find();
        return true;
    }
    return false;
}

}  // namespace lexon
