// Tab follows a page as it is read: left to right, top to bottom, a region at a time.
//
// The rule is the classic cut of a page into blocks, on the places alone:
//
//   1. Rows first: the first band across the page that is free of places cuts it; what lies
//      above is read, then what lies below.
//   2. Else columns: the first band down the page that is free cuts it; what lies to the left
//      is read, then what lies to the right.
//   3. Each piece is read again by 1 and 2; a piece no band cuts (places that overlap both
//      ways) is read by its tops, then its lefts.
//
// So a grid of aligned controls is read row by row, while a column of buttons beside a tall
// list, or two columns whose rows do not line up, is read whole before the next column.
// A child widget that holds Tab stops of its own (a group box, a panel, a strip) is one place
// in its parent, read whole where it stands; its inside is read by the same rule.
//
// Places are read where they are when the order is taken: a window calls ChainInReadingOrder
// once its controls are placed (a window with a layout after the layout ran, which
// TabStopsInReadingOrder makes happen), and again after it shows or moves controls. Hiding one
// needs nothing: Tab passes over hidden widgets.
#pragma once

#include <QRect>
#include <vector>

class QWidget;

namespace tabulix {

// The order a reader takes `places` in, as indices into `places`. Places whose bands overlap
// by no more than `slack` pixels count as apart (a hairline from rounding twips to pixels, or
// a frame's edge, does not join two rows).
std::vector<int> ReadingOrder(const std::vector<QRect>& places, int slack = 0);

// The Tab stops in `container`, in reading order: the descendants that take the focus by Tab
// (no focus proxy), leaving out what is hidden by hand and what lives in windows of its own.
// A stop is read as one: its own children (the parts of a list or a spin box) are not visited.
std::vector<QWidget*> TabStopsInReadingOrder(QWidget& container);

// Chains the Tab stops of `container` in reading order (QWidget::setTabOrder), the first right
// after the container: Tab and Shift+Tab then go through them as they are read, and a window
// activated with nothing focused gives the keyboard to the first.
void ChainInReadingOrder(QWidget& container);

}  // namespace tabulix
