/*
 * Sizes and places the fixed-size layout on the available screen area.
 */
#include "app/window/window_fit.h"

#include <algorithm>

namespace kavero::app {

WindowPlace FitWindow(QSize layout, QRect available, QMargins frame, int scroll_bar) {
  const QSize room = available.marginsRemoved(frame).size();
  WindowPlace place;
  QSize size = layout;
  // Order matters: a vertical bar widens the layout, which can then overflow sideways. With layout
  // 1000×700, room 1000×560 and bars of 16, the size becomes 1016×716, scrolls is set and the size
  // is bounded to 1000×560.
  if (size.height() > room.height()) size.rwidth() += scroll_bar;
  if (size.width() > room.width()) size.rheight() += scroll_bar;
  place.scrolls = size != layout;
  size = size.boundedTo(room);
  const QSize outer = size.grownBy(frame);
  // Clamping at 0 pins an oversized window to the top left corner instead of pushing it off
  // screen.
  const QPoint corner(available.left() + std::max(0, (available.width() - outer.width()) / 2),
                      available.top() + std::max(0, (available.height() - outer.height()) / 2));
  place.client = QRect(corner + QPoint(frame.left(), frame.top()), size);
  return place;
}

}  // namespace kavero::app
