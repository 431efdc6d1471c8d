// Windows whose controls sit at fixed pixel places, laid out for one font. In a larger
// font (the desktop's, a scaled screen's) their captions would be cut: "Connec" reads
// as another word. Such a window grows, and its controls with it, by the factor across
// and the factor down that make every caption fit; where they fit already, nothing moves.
#pragma once

#include <QAbstractButton>
#include <QList>
#include <QMenuBar>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace lexon {

struct Growth {
    double across = 1.0;
    double down = 1.0;
};

// The part of a button, check box or radio button that its style gives to the caption.
QRect CaptionRoom(QAbstractButton* button);

// What `controls` need, at their laid-out places: a button's, check box's or radio
// button's caption inside the part its style gives to the caption, a label's text in
// the room up to its nearest neighbour among `controls`, the text of an input line or
// list in its height.
Growth GrowthToFit(const QList<QWidget*>& controls);

// The width that shows every menu of `bar` in one row, in the font it has: narrower,
// the bar hides the last menus behind its extension button.
int WholeWidth(const QMenuBar& bar);

// A place laid out for the program's font, grown: its edges move, so neighbours that
// did not overlap still do not.
QRect Grown(const QRect& place, Growth growth);
QSize Grown(const QSize& size, Growth growth);

}  // namespace lexon
