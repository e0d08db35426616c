#include "app/keypicture.h"

#include <QPainter>
#include <QPainterPath>

namespace app {

QPixmap keyPicture() {
  QPixmap picture(32, 32);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor gold(255, 204, 0);
  const QColor edge(150, 105, 0);
  painter.setPen(QPen(edge, 1.2));
  painter.setBrush(gold);

  // The bow: a ring at the left, with its hole.
  QPainterPath key;
  key.addEllipse(QRectF(2, 8, 15, 15));
  // The shaft, and the two teeth of the bit hanging from it.
  key.addRect(QRectF(15, 13.5, 15, 4));
  key.addRect(QRectF(22, 17, 3, 5));
  key.addRect(QRectF(27, 17, 3, 7));
  key = key.simplified();
  QPainterPath hole;
  hole.addEllipse(QRectF(6, 12, 7, 7));
  painter.drawPath(key.subtracted(hole));

  // A glint on the bow.
  painter.setPen(QPen(QColor(255, 245, 180), 1.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawArc(QRectF(4, 10, 11, 11), 100 * 16, 70 * 16);
  return picture;
}

}  // namespace app
