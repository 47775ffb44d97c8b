// The canvas's colours as Qt colours.
#pragma once

#include <QColor>

#include "editing/colour_table.h"

namespace tabulix::canvas::colours {

// The canvas's colours are those of the colour table.
using namespace editing::colours;

inline QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace tabulix::canvas::colours
