/*
 * A proxy style that redraws header sections carrying a sort indicator without the base style's
 * own arrow, then paints a small triangle at the section's top centre. Every other element passes
 * through unchanged. PutSortArrowAboveText installs the style on one header.
 */
#include "app/table/header_arrow_style.h"

#include <QPainter>
#include <QPolygon>
#include <QStyleOptionHeader>
#include <QWidget>

namespace kavero::app {

void HeaderArrowStyle::drawControl(ControlElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
  const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
  // Anything but a sorted header section is drawn by the base style as it is.
  if (element != CE_Header || header == nullptr ||
      header->sortIndicator == QStyleOptionHeader::None) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  QStyleOptionHeader plain = *header;
  // With no indicator the base style draws the section without its own arrow.
  plain.sortIndicator = QStyleOptionHeader::None;
  painter->save();  // the header leaves its clip behind, which would hide the arrow
  QProxyStyle::drawControl(CE_Header, &plain, painter, widget);
  painter->restore();
  // A small triangle, pointing the way the order runs.
  const QRect place = ArrowPlace(header->rect);
  const bool up = header->sortIndicator == QStyleOptionHeader::SortUp;
  // Up has its base on the bottom edge and its apex on top; down the reverse. The extra pixel on
  // the right corner widens the base to the box's full 7 columns.
  const QPolygon triangle = up ? QPolygon({place.bottomLeft(), place.bottomRight() + QPoint(1, 0),
                                           QPoint(place.center().x(), place.top())})
                               : QPolygon({place.topLeft(), place.topRight() + QPoint(1, 0),
                                           QPoint(place.center().x(), place.bottom())});
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  painter->setBrush(header->palette.color(QPalette::ButtonText));
  painter->drawPolygon(triangle);
  painter->restore();
}

QRect HeaderArrowStyle::ArrowPlace(const QRect& section) {
  constexpr int kWidth = 7;
  constexpr int kHeight = 4;
  // A 7×4 box centred across the section, one pixel below its top; for a section spanning x 0 to
  // 99 the centre is 49, so the box runs from 46 to 52.
  return {section.center().x() - kWidth / 2, section.top() + 1, kWidth, kHeight};
}

void PutSortArrowAboveText(QWidget* header) {
  auto* style = new HeaderArrowStyle;
  // Parented to the header so it is deleted with it, since setStyle does not take ownership.
  style->setParent(header);
  header->setStyle(style);
}

}  // namespace kavero::app
