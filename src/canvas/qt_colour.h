// The canvas's colours as Qt colours.
#pragma once

#include <QColor>

#include "editing/colour_table.h"

namespace tabulix::canvas {

// The canvas's colours are those of the colour table.
namespace colours = editing::colours;

inline QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace tabulix::canvas
