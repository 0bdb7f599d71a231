// ShadowLabel: centred multi-line text with a one-pixel shadow up and to the left.
#include "ui/widgets/shadow_label.h"

#include <QPainter>

namespace pipkorn::ui {

ShadowLabel::ShadowLabel(QWidget* parent) : QWidget(parent) {}

void ShadowLabel::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    // Painted now, so the typing of the credits shows while its step still runs.
    repaint();
    emit textChanged(text_);
}

void ShadowLabel::setTextColor(const QColor& color) {
    color_ = color;
    update();
}

void ShadowLabel::setShadowColor(const QColor& color) {
    shadow_ = color;
    update();
}

void ShadowLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    p.setPen(shadow_);
    p.drawText(rect().translated(-1, -1), flags, text_);
    p.setPen(color_);
    p.drawText(rect(), flags, text_);
}

}  // namespace pipkorn::ui
