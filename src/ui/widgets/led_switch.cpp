// A round lamp that works as an on/off switch: a click toggles it.
#include "ui/widgets/led_switch.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace pipkorn::ui {

LedSwitch::LedSwitch(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(20, 20);
}

void LedSwitch::setLit(bool on) {
    if (lit_ == on) return;
    lit_ = on;
    update();
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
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
    if (hasFocus()) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(theme::skin().text, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(0, 0, side - 1, side - 1));
    }
}

void LedSwitch::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        toggle();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LedSwitch::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) toggle();
    event->accept();
}

}  // namespace pipkorn::ui
