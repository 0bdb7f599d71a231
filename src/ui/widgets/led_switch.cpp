// A round lamp that works as an on/off switch: a click toggles it.
#include "ui/widgets/led_switch.h"

#include <QMouseEvent>
#include <QPainter>

namespace pipkorn::ui {

LedSwitch::LedSwitch(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(20, 20);
}

void LedSwitch::setLit(bool on) {
    if (lit_ == on) return;
    lit_ = on;
    update();
    emit toggled(lit_);
}

void LedSwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const int side = std::min(width(), height());
    const QRectF square(0, 0, side, side);
    p.setBrush(discColor());
    p.drawEllipse(square.adjusted(2, 2, -2, -2));
    if (lit_) {
        p.setBrush(lightColor());
        p.drawEllipse(square.adjusted(5, 5, -5, -5));
    }
}

void LedSwitch::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) toggle();
    event->accept();
}

}  // namespace pipkorn::ui
