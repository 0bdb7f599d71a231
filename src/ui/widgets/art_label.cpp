// A large caption with outlined letters and a shadow behind them, on a transparent background.
#include "ui/widgets/art_label.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>

namespace pipkorn::ui {

ArtLabel::ArtLabel(QWidget* parent) : ArtLabel(QString(), parent) {}

ArtLabel::ArtLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setAutoFillBackground(false);
    setText(text);
}

void ArtLabel::setText(const QString& text) {
    QLabel::setText(text);
    refit();
}

void ArtLabel::setTextColor(const QColor& color) {
    textColor_ = color;
    update();
}

void ArtLabel::setOutlineColor(const QColor& color) {
    outlineColor_ = color;
    update();
}

void ArtLabel::setShadowColor(const QColor& color) {
    shadowColor_ = color;
    update();
}

void ArtLabel::setShadowDepth(int depth) {
    shadowDepth_ = std::max(0, depth);
    refit();
}

void ArtLabel::setOutlineWidth(int width) {
    outlineWidth_ = std::max(0, width);
    refit();
}

void ArtLabel::setAutoSize(bool on) {
    autoSize_ = on;
    refit();
}

QSize ArtLabel::sizeHint() const {
    const QFontMetrics fm(font());
    const QStringList lines = text().split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines) width = std::max(width, fm.horizontalAdvance(line));
    const int height = fm.height() * int(lines.size());
    return QSize(width + 2 * margin() + shadowDepth_, height + 2 * margin() + shadowDepth_);
}

void ArtLabel::refit() {
    updateGeometry();
    if (autoSize_) resize(sizeHint());
    update();
}

void ArtLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) refit();
    QLabel::changeEvent(event);
}

void ArtLabel::paintEvent(QPaintEvent*) {
    const QFontMetrics fm(font());
    QPainterPath path;
    const QStringList lines = text().split(QLatin1Char('\n'));
    const QSize inner = size() - QSize(2 * margin() + shadowDepth_, 2 * margin() + shadowDepth_);
    for (int i = 0; i < lines.size(); ++i) {
        int x = margin();
        const int advance = fm.horizontalAdvance(lines[i]);
        if (alignment() & Qt::AlignHCenter) x += (inner.width() - advance) / 2;
        else if (alignment() & Qt::AlignRight) x += inner.width() - advance;
        path.addText(x, margin() + fm.ascent() + i * fm.height(), font(), lines[i]);
    }

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline is stroked once and filled where needed: stroking the letters afresh for
    // each shadow step cost more than the rest of the window's first frame.
    QPainterPath outline;
    if (outlineWidth_ > 0) {
        QPainterPathStroker stroker;
        stroker.setWidth(2.0 * outlineWidth_);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        outline = stroker.createStroke(path);
    }
    // The shadow: the outlined letters repeated step by step down and right, so it reads as a
    // solid extrusion rather than a blurred copy. They are filled once into an image that is
    // laid down at each step.
    if (shadowDepth_ > 0) {
        const qreal dpr = devicePixelRatioF();
        QImage shadow((QSizeF(size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        shadow.setDevicePixelRatio(dpr);
        shadow.fill(Qt::transparent);
        QPainter sp(&shadow);
        sp.setRenderHint(QPainter::Antialiasing);
        if (outlineWidth_ > 0) sp.fillPath(outline, shadowColor_);
        sp.fillPath(path, shadowColor_);
        sp.end();
        for (int d = shadowDepth_; d >= 1; --d) p.drawImage(QPointF(d, d), shadow);
    }
    if (outlineWidth_ > 0) p.fillPath(outline, outlineColor_);
    p.fillPath(path, textColor_);
}

}  // namespace pipkorn::ui
