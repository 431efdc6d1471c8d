/*
 * Compares, for controls placed at fixed pixels, the room their style gives their text with what
 * the text needs in the current font. GrowthToFit keeps the largest width and height ratio over
 * all of them: CaptionRoom, LabelRoom and TextRoom give the room for each kind of control, and
 * Factor turns need and room into a ratio. Grown then scales places by their edges. WholeWidth
 * adds up a menu bar's items so a caller can check that every menu fits in one row.
 */
#include "ui/qt/caption_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionMenuItem>
#include <algorithm>
#include <cmath>
#include <limits>

namespace lexon {
namespace {

// Room left between a label and its neighbour.
constexpr int kGap = 2;

// The part of an input line, or of a list's closed box, that its style gives to the
// text; an input line keeps a pixel free above and below the text inside it.
QRect TextRoom(QWidget* control) {
    QStyle* style = control->style();
    if (qobject_cast<QComboBox*>(control)) {
        QStyleOptionComboBox option;
        option.initFrom(control);
        option.frame = true;
        return style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                     control);
    }
    QStyleOptionFrame option;
    option.initFrom(control);
    option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, control);
    return style->subElementRect(QStyle::SE_LineEditContents, &option, control)
        .adjusted(0, 1, 0, -1);
}

// A label sized to its text may reach as far as the nearest control beside it, and
// below it.
QSize LabelRoom(QLabel* label, const QList<QWidget*>& controls) {
    const QRect at = label->geometry();
    const QSize frame = label->parentWidget()->size();
    // With nothing to its right, a label may reach the parent's right edge, less the gap.
    int right = frame.width() - kGap;
    int bottom = std::numeric_limits<int>::max();
    for (QWidget* other : controls) {
        if (other == label || other->parentWidget() != label->parentWidget())
            continue;
        const QRect o = other->geometry();
        // Overlap tests on QRect's inclusive edges: only controls that share the label's rows and
        // lie further right limit its width, and only those that share its columns and lie lower
        // limit its height.
        const bool sameRow = o.top() <= at.bottom() && o.bottom() >= at.top();
        const bool sameColumn = o.left() <= at.right() && o.right() >= at.left();
        if (sameRow && o.left() > at.left())
            right = std::min(right, o.left() - kGap);
        if (sameColumn && o.top() > at.top())
            bottom = std::min(bottom, o.top());
    }
    if (bottom == std::numeric_limits<int>::max())
        bottom = std::max(at.bottom() + 1, frame.height());
    // E.g. a label at x 8 with a control at x 100 on its row gets 100 - 2 - 8 = 90 pixels across.
    return {right - at.left(), bottom - at.top()};
}

// The factor by which `room` must grow to hold `need`, 1 when it holds it already. One
// pixel more than the bare need: the grown edges are rounded.
double Factor(int need, int room) {
    // A room of zero or less cannot be scaled, so it asks for no growth; need 60 in room 50 gives
    // 61 / 50 = 1.22.
    if (need <= room || room <= 0)
        return 1.0;
    return (need + 1.0) / room;
}

}  // namespace

QRect CaptionRoom(QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(button))
        element = QStyle::SE_RadioButtonContents;
    return button->style()->subElementRect(element, &option, button);
}

Growth GrowthToFit(const QList<QWidget*>& controls) {
    Growth growth;
    // Only the largest factor across and down is kept, so one Growth fits the tightest control of
    // the window.
    auto needs = [&growth](QSize need, QSize room) {
        growth.across = std::max(growth.across, Factor(need.width(), room.width()));
        growth.down = std::max(growth.down, Factor(need.height(), room.height()));
    };
    for (QWidget* control : controls) {
        // Polishing first gives the control the style and font it will show with, so its metrics
        // and rectangles match what is drawn.
        control->ensurePolished();
        const QFontMetrics metrics = control->fontMetrics();
        const QSize size = control->size();
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            const QRect room = CaptionRoom(button);
            const QSize text(metrics.horizontalAdvance(button->text()), metrics.height());
            // The control's size less its caption room is the padding its style adds; plus the
            // text, that is the size needed. A 75-pixel button with a 65-pixel room and 70-pixel
            // text needs 80, so its factor is 81 / 75 = 1.08.
            needs(text + size - room.size(), size);
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            needs(label->sizeHint(), LabelRoom(label, controls));
        } else if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control)) {
            // Only the height is checked; a need of 0 across always gives the factor 1.
            needs({0, metrics.height() + size.height() - TextRoom(control).height()}, size);
        }
    }
    return growth;
}

int WholeWidth(const QMenuBar& bar) {
    QStyle* style = bar.style();
    const int spacing = style->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, &bar);
    // The bar's panel and margin on both sides, and one spacing before the first item.
    int width = 2 * style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, &bar) +
                2 * style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, &bar) + spacing;
    for (QAction* action : bar.actions()) {
        if (!action->isVisible())
            continue;
        QStyleOptionMenuItem option;
        option.initFrom(&bar);
        option.menuItemType = QStyleOptionMenuItem::Normal;
        option.text = action->text();
        // TextShowMnemonic leaves the '&' marking a shortcut out of the measured width.
        const QSize text = bar.fontMetrics().size(Qt::TextShowMnemonic, action->text());
        width +=
            style->sizeFromContents(QStyle::CT_MenuBarItem, &option, text, &bar).width() + spacing;
    }
    return width;
}

QRect Grown(const QRect& place, Growth growth) {
    const auto across = [&](int v) { return static_cast<int>(std::lround(v * growth.across)); };
    const auto down = [&](int v) { return static_cast<int>(std::lround(v * growth.down)); };
    // Each edge is scaled and rounded on its own, so places that touched still touch: at 1.5,
    // [0,10) and [10,20) become [0,15) and [15,30).
    const int left = across(place.left());
    const int top = down(place.top());
    return {left, top, across(place.left() + place.width()) - left,
            down(place.top() + place.height()) - top};
}

QSize Grown(const QSize& size, Growth growth) {
    // A size is scaled as a place at the origin, so it rounds exactly like the far edge of a
    // place.
    return Grown(QRect(QPoint(0, 0), size), growth).size();
}

}  // namespace lexon
