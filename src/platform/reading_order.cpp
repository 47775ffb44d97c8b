#include "reading_order.h"

#include <QLayout>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <utility>

#include "platform/twips.h"

namespace tabulix {
namespace {

// Two places a hairline apart after rounding (a control placed 15 twips into the band of the
// one above it) are still apart.
constexpr double kSlackTwips = 30;

// The first cut along one axis: with `items` (indices into `places`) sorted by where they start
// along it, the first item that starts where all before it end (less the slack) begins the
// rest. The rest is empty when no band is free.
struct Cut {
  std::vector<int> first, rest;
};

Cut FirstCut(const std::vector<QRect>& places, std::vector<int> items, bool rows, int slack) {
  const auto start = [&](int i) { return rows ? places[i].top() : places[i].left(); };
  const auto end = [&](int i) { return rows ? places[i].top() + places[i].height() : places[i].left() + places[i].width(); };
  std::stable_sort(items.begin(), items.end(), [&](int a, int b) { return start(a) < start(b); });
  Cut cut;
  int firstEnd = INT_MIN;
  for (int i : items) {
    if (!cut.rest.empty() || (!cut.first.empty() && start(i) >= firstEnd - slack)) {
      cut.rest.push_back(i);
      continue;
    }
    cut.first.push_back(i);
    firstEnd = std::max(firstEnd, end(i));
  }
  return cut;
}

void Read(const std::vector<QRect>& places, const std::vector<int>& items, int slack, std::vector<int>& order) {
  if (items.size() <= 1) {
    order.insert(order.end(), items.begin(), items.end());
    return;
  }
  // One cut at a time, so what lies after the cut is looked at afresh, rows first: the corner
  // above a page beside a full-height panel is read before the page, not as a column of its own.
  for (const bool rows : {true, false}) {
    const Cut cut = FirstCut(places, items, rows, slack);
    if (cut.rest.empty()) continue;
    Read(places, cut.first, slack, order);
    Read(places, cut.rest, slack, order);
    return;
  }
  // Places that overlap both ways: by their tops, then their lefts.
  std::vector<int> rest = items;
  std::stable_sort(rest.begin(), rest.end(), [&](int a, int b) {
    return std::pair(places[a].top(), places[a].left()) < std::pair(places[b].top(), places[b].left());
  });
  order.insert(order.end(), rest.begin(), rest.end());
}

bool IsTabStop(const QWidget& widget) { return (widget.focusPolicy() & Qt::TabFocus) && !widget.focusProxy(); }

// The stops inside `parent`, in reading order: each child that is a stop, or the stops of a
// child that holds some, read whole where that child stands.
std::vector<QWidget*> StopsIn(QWidget& parent, int slack) {
  if (QLayout* layout = parent.layout()) layout->activate();  // the places a layout gives
  std::vector<QRect> places;
  std::vector<std::vector<QWidget*>> regions;
  for (QObject* object : parent.children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (!child || child->isWindow() || child->isHidden()) continue;
    std::vector<QWidget*> stops;
    if (IsTabStop(*child))
      stops.push_back(child);
    else
      stops = StopsIn(*child, slack);
    if (stops.empty()) continue;
    places.push_back(child->geometry());
    regions.push_back(std::move(stops));
  }
  std::vector<QWidget*> ordered;
  for (int k : ReadingOrder(places, slack)) ordered.insert(ordered.end(), regions[k].begin(), regions[k].end());
  return ordered;
}

}  // namespace

std::vector<int> ReadingOrder(const std::vector<QRect>& places, int slack) {
  std::vector<int> items(places.size());
  for (size_t k = 0; k < places.size(); ++k) items[k] = static_cast<int>(k);
  std::vector<int> order;
  order.reserve(places.size());
  Read(places, items, slack, order);
  return order;
}

std::vector<QWidget*> TabStopsInReadingOrder(QWidget& container) {
  return StopsIn(container, Twips::ToPixels(kSlackTwips));
}

void ChainInReadingOrder(QWidget& container) {
  const std::vector<QWidget*> stops = TabStopsInReadingOrder(container);
  if (stops.empty()) return;
  // The first stop right after the container: where the keyboard lands when the window (or
  // document window) is activated with nothing focused. Chaining the stops alone could leave
  // them in the right round but starting anywhere. setTabOrder passes over widgets that never
  // take the focus, so the container takes it (by click) for the call.
  const Qt::FocusPolicy policy = container.focusPolicy();
  if (policy == Qt::NoFocus) container.setFocusPolicy(Qt::ClickFocus);
  QWidget::setTabOrder(&container, stops.front());
  if (policy == Qt::NoFocus) container.setFocusPolicy(Qt::NoFocus);
  for (size_t k = 1; k < stops.size(); ++k) QWidget::setTabOrder(stops[k - 1], stops[k]);
}

}  // namespace tabulix
