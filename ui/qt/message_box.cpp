/*
 * Every box goes through Run. Run records the request in shownBoxes, then either returns a queued
 * or default test answer or shows a modal QMessageBox and maps the pressed button to a MsgResult.
 * Queued answers are used first, in order and one per box; the default answer applies only when
 * none is queued. RunGuarded is the catch point that turns an exception from an event handler into
 * the error box.
 */
#include "ui/qt/message_box.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <deque>
#include <exception>

#include "base/translation.h"
#include "ui/qt/text.h"

namespace lexon {
namespace {

// Answers queued by tests, taken from the front, one per box.
std::deque<MsgResult> nextAnswers;
// When set, it answers every box that finds the queue empty.
std::optional<MsgResult> defaultAnswer;
// Every request, whether a test answered it or it was shown, until ClearShown.
std::vector<MessageBoxes::Shown> shownBoxes;

std::string TitleOf(MsgKind kind) {
    switch (kind) {
        case MsgKind::Warning:
            return Tr("MessageBoxes", "Warning");
        case MsgKind::Error:
            return Tr("MessageBoxes", "Error");
        case MsgKind::Information:
            return Tr("MessageBoxes", "Information");
        case MsgKind::Confirmation:
            return Tr("MessageBoxes", "Confirm");
    }
    // Reached only for a value outside the enum's names; the title is then empty.
    return {};
}

QMessageBox::Icon IconOf(MsgKind kind) {
    switch (kind) {
        case MsgKind::Warning:
            return QMessageBox::Warning;
        case MsgKind::Error:
            return QMessageBox::Critical;
        case MsgKind::Information:
            return QMessageBox::Information;
        case MsgKind::Confirmation:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Qt sizes a box for its title in the program's small font, but the window manager
// draws the title in the desktop's title font beside the title bar's icon and buttons:
// a box with a short message showed "Lexon Client" as "Le…nt". The box keeps room for
// the title, and for an icon and three buttons about a line high each.
void KeepRoomForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    // The title's width plus four line heights for the icon and three buttons: a 70-pixel title in
    // a 16-pixel font asks for 134 pixels.
    const int width = title.horizontalAdvance(box.windowTitle()) + 4 * title.height();
    // A spacer of fixed width and no height in a new bottom row spanning every column widens the
    // box without making it taller.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

std::optional<MsgResult> TakeAnswer() {
    if (!nextAnswers.empty()) {
        const MsgResult answer = nextAnswers.front();
        nextAnswers.pop_front();
        return answer;
    }
    // With the queue empty, this returns the default answer, or nullopt, which means the box is
    // really shown.
    return defaultAnswer;
}

MsgResult Run(QWidget* parent, const std::string& title, const std::string& text,
              QMessageBox::Icon icon, MsgKind kind, MsgButtons buttons) {
    // The request is recorded before it is answered, so tests see boxes they answered as well as
    // boxes that were shown.
    shownBoxes.push_back({title, text, kind, buttons});
    if (const std::optional<MsgResult> answer = TakeAnswer())
        return *answer;
    // A message names a file in the letters the file system gives it.
    QMessageBox box(icon, ToQt(title), QString::fromStdString(MessageToUnicode(text)),
                    QMessageBox::NoButton, parent);
    // Only YesNo gets two buttons; every other value gets OK alone.
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    KeepRoomForTitle(box);
    // A result that matches none of the three buttons maps to Cancel.
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MsgResult::Yes;
        case QMessageBox::No:
            return MsgResult::No;
        case QMessageBox::Ok:
            return MsgResult::Ok;
        default:
            return MsgResult::Cancel;
    }
}

std::string ProgramTitle() {
    return QApplication::applicationName().toStdString();
}

}  // namespace

MsgResult MessageBoxes::Show(QWidget* parent, const std::string& text, MsgKind kind,
                             MsgButtons buttons) {
    // The title and icon come from the kind, unlike ShowError and ShowNotice, which use the
    // program's name.
    return Run(parent, TitleOf(kind), text, IconOf(kind), kind, buttons);
}

void MessageBoxes::ShowError(QWidget* parent, const std::string& message) {
    Run(parent, ProgramTitle(), message, QMessageBox::Critical, MsgKind::Error, MsgButtons::Ok);
}

void MessageBoxes::ShowNotice(QWidget* parent, const std::string& text) {
    Run(parent, ProgramTitle(), text, QMessageBox::NoIcon, MsgKind::Information, MsgButtons::Ok);
}

void MessageBoxes::SetNextAnswer(MsgResult answer) {
    // Answers are used in the order they are queued.
    nextAnswers.push_back(answer);
}
void MessageBoxes::SetDefaultAnswer(std::optional<MsgResult> answer) {
    // Passing nullopt turns the default off, so boxes are shown again once the queue is empty.
    defaultAnswer = answer;
}
const std::vector<MessageBoxes::Shown>& MessageBoxes::ShownBoxes() {
    return shownBoxes;
}
void MessageBoxes::ClearShown() {
    // Clears only the record; queued and default answers stay.
    shownBoxes.clear();
}

void RunGuarded(QWidget* parent, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        MessageBoxes::ShowError(parent, e.what());
    } catch (...) {
        // An exception not derived from std::exception has no message, so a translated generic one
        // is shown.
        MessageBoxes::ShowError(parent, Tr("MessageBoxes", "Unknown error"));
    }
}

}  // namespace lexon
