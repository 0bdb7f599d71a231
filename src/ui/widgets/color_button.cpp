// A push button with a coloured face that lightens under the mouse.
#include "ui/widgets/color_button.h"

#include <QEnterEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include "ui/widgets/bevel.h"

namespace pipkorn::ui {

ColorButton::ColorButton(QWidget* parent) : ColorButton(QString(), parent) {}

ColorButton::ColorButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setAttribute(Qt::WA_Hover);
}

void ColorButton::setFaceColor(const QColor& color) {
    face_ = color;
    update();
}

QColor ColorButton::textColor() const { return autoText_ ? contrastTextColor(face_) : text_; }

void ColorButton::setTextColor(const QColor& color) {
    text_ = color;
    autoText_ = false;
    update();
}

void ColorButton::setAutoTextColor(bool on) {
    autoText_ = on;
    update();
}

void ColorButton::setHoverLightening(int delta) {
    hoverDelta_ = delta;
    update();
}

void ColorButton::setTextColorFocusFrame(bool on) {
    textFocusFrame_ = on;
    update();
}

QColor ColorButton::currentFaceColor() const {
    return hovered_ && isEnabled() ? shiftColor(face_, hoverDelta_) : face_;
}

int ColorButton::greyValue(const QColor& c) {
    // Integer rounding half up; all terms are non-negative.
    return (20 * c.red() + 50 * c.green() + 30 * c.blue() + 50) / 100;
}

QColor ColorButton::contrastTextColor(const QColor& face) {
    return greyValue(face) >= 128 ? theme::skin().captionOnLight : theme::skin().captionOnDark;
}

QSize ColorButton::sizeHint() const {
    const QFontMetrics fm(font());
    return QSize(fm.horizontalAdvance(text()) + 16, fm.height() + 10).expandedTo(QSize(75, 25));
}

void ColorButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QPushButton::enterEvent(event);
}

void ColorButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QPushButton::leaveEvent(event);
}

void ColorButton::changeEvent(QEvent* event) {
    // Enabling or disabling under the mouse switches the lightening on or off.
    if (event->type() == QEvent::EnabledChange) update();
    QPushButton::changeEvent(event);
}

void ColorButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor face = currentFaceColor();
    const QRect r = rect();
    p.fillRect(r, face);

    // Three-dimensional edge in the manner of classic buttons, shaded from the face.
    const bool down = isDown() || isChecked();
    const QColor light = shiftColor(face, 96);
    const QColor dark = shiftColor(face, -64);
    const QColor darkest = shiftColor(face, -160);
    auto hline = [&p](int x1, int x2, int y, const QColor& c) { p.fillRect(QRect(x1, y, x2 - x1 + 1, 1), c); };
    auto vline = [&p](int x, int y1, int y2, const QColor& c) { p.fillRect(QRect(x, y1, 1, y2 - y1 + 1), c); };
    QRect e = r;
    if (isDefault() || hasFocus()) {
        p.setPen(darkest);
        p.drawRect(e.adjusted(0, 0, -1, -1));
        e.adjust(1, 1, -1, -1);
    }
    if (down) {
        p.setPen(dark);
        p.drawRect(e.adjusted(0, 0, -1, -1));
    } else {
        hline(e.left(), e.right() - 1, e.top(), light);
        vline(e.left(), e.top(), e.bottom() - 1, light);
        hline(e.left(), e.right(), e.bottom(), darkest);
        vline(e.right(), e.top(), e.bottom(), darkest);
        hline(e.left() + 1, e.right() - 1, e.bottom() - 1, dark);
        vline(e.right() - 1, e.top() + 1, e.bottom() - 1, dark);
    }

    QRect textRect = r.adjusted(4, 2, -4, -2);
    if (down) textRect.translate(1, 1);
    p.setFont(font());
    if (isEnabled()) {
        p.setPen(textColor());
        p.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    } else if (const QColor& flat = theme::skin().buttonDisabledText; flat.isValid()) {
        // Where the engraving would vanish into a black face: one readable grey.
        p.setPen(flat);
        p.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    } else {
        // Engraved text: a light copy one pixel down-right under a dark one.
        p.setPen(light);
        p.drawText(textRect.translated(1, 1), Qt::AlignCenter | Qt::TextShowMnemonic, text());
        p.setPen(dark);
        p.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    }

    if (hasFocus() && textFocusFrame_) {
        p.setPen(QPen(textColor(), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(4, 4, -5, -5));
    } else if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = r.adjusted(4, 4, -4, -4);
        focus.backgroundColor = face;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

}  // namespace pipkorn::ui
