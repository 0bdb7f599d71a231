// Coloured panels, bevels shaded from their own colour, etched lines and frames.
#include "ui/widgets/bevel.h"

#include <QPainter>

#include <algorithm>

namespace pipkorn::ui {

QColor shiftColor(const QColor& color, int delta) {
    auto channel = [delta](int v) { return std::clamp(v + delta, 0, 255); };
    return QColor(channel(color.red()), channel(color.green()), channel(color.blue()), color.alpha());
}

namespace {

// One bevel ring of `width` pixels just inside r: light top and left, dark bottom and right
// for a raised bevel, the reverse for a lowered one.
void drawBevelRing(QPainter& p, QRect r, BevelStyle style, const QColor& light, const QColor& dark, int width) {
    if (style == BevelStyle::None) return;
    const QColor& topLeft = style == BevelStyle::Raised ? light : dark;
    const QColor& bottomRight = style == BevelStyle::Raised ? dark : light;
    for (int i = 0; i < width && r.width() > 0 && r.height() > 0; ++i) {
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
        r.adjust(1, 1, -1, -1);
    }
}

}  // namespace

void ShadedWidget::setColor(const QColor& color) {
    color_ = color;
    update();
}

void ShadedWidget::setShade(int shade) {
    shade_ = shade;
    update();
}

ColorPanel::ColorPanel(QWidget* parent) : ShadedWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    updateMargins();
}

void ColorPanel::setBevelOuter(BevelStyle style) {
    outer_ = style;
    updateMargins();
    update();
}

void ColorPanel::setBevelInner(BevelStyle style) {
    inner_ = style;
    updateMargins();
    update();
}

void ColorPanel::setBevelWidth(int width) {
    width_ = std::max(0, width);
    updateMargins();
    update();
}

void ColorPanel::updateMargins() {
    const int m = width_ * ((outer_ != BevelStyle::None) + (inner_ != BevelStyle::None));
    setContentsMargins(m, m, m, m);
}

void ColorPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), color());
    QRect r = rect();
    drawBevelRing(p, r, outer_, highlightColor(), shadowColor(), width_);
    if (outer_ != BevelStyle::None) r.adjust(width_, width_, -width_, -width_);
    drawBevelRing(p, r, inner_, highlightColor(), shadowColor(), width_);
}

Bevel::Bevel(QWidget* parent) : ShadedWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Bevel::Bevel(Shape shape, BevelStyle style, QWidget* parent) : Bevel(parent) {
    shape_ = shape;
    style_ = style;
}

void Bevel::setShape(Shape shape) {
    shape_ = shape;
    update();
}

void Bevel::setBevelStyle(BevelStyle style) {
    style_ = style;
    update();
}

void Bevel::paintEvent(QPaintEvent*) {
    if (style_ == BevelStyle::None) return;
    QPainter p(this);
    const QColor first = style_ == BevelStyle::Lowered ? shadowColor() : highlightColor();
    const QColor second = style_ == BevelStyle::Lowered ? highlightColor() : shadowColor();
    const QRect r = rect();
    switch (shape_) {
    case Shape::Box:
        drawBevelRing(p, r, style_, highlightColor(), shadowColor(), 1);
        break;
    case Shape::Frame:
        // Etched frame: a dark ring and a light ring offset by one pixel.
        p.setPen(second);
        p.drawRect(r.adjusted(1, 1, -1, -1));
        p.setPen(first);
        p.drawRect(r.adjusted(0, 0, -2, -2));
        break;
    case Shape::TopLine:
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), first);
        p.fillRect(QRect(r.left(), r.top() + 1, r.width(), 1), second);
        break;
    case Shape::BottomLine:
        p.fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 1), first);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), second);
        break;
    case Shape::LeftLine:
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), first);
        p.fillRect(QRect(r.left() + 1, r.top(), 1, r.height()), second);
        break;
    case Shape::RightLine:
        p.fillRect(QRect(r.right() - 1, r.top(), 1, r.height()), first);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), second);
        break;
    }
}

EtchedLine::EtchedLine(Qt::Orientation orientation, QWidget* parent)
    : Bevel(orientation == Qt::Horizontal ? Shape::TopLine : Shape::LeftLine, BevelStyle::Lowered, parent) {}

}  // namespace pipkorn::ui
