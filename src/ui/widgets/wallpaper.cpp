// A panel that tiles a picture over its whole area as the background of its children.
#include "ui/widgets/wallpaper.h"

#include <QPaintEvent>
#include <QPainter>

namespace pipkorn::ui {

Wallpaper::Wallpaper(QWidget* parent) : QWidget(parent) {}

Wallpaper::Wallpaper(const QPixmap& picture, QWidget* parent) : Wallpaper(parent) { setPicture(picture); }

void Wallpaper::setPicture(const QPixmap& picture) {
    picture_ = picture;
    setAttribute(Qt::WA_OpaquePaintEvent, !picture_.isNull() && !picture_.hasAlphaChannel());
    update();
}

void Wallpaper::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (picture_.isNull()) {
        p.fillRect(event->rect(), palette().window());
        return;
    }
    // Offsetting by the exposed rect keeps the tiles anchored at the panel's origin.
    // The picture's size in logical pixels: a picture drawn for a scaled screen has more of its own.
    const QRect r = event->rect();
    const QSize tile = (QSizeF(picture_.size()) / picture_.devicePixelRatio()).toSize();
    p.drawTiledPixmap(r, picture_, QPoint(r.x() % tile.width(), r.y() % tile.height()));
}

}  // namespace pipkorn::ui
