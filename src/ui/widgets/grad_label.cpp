// GradLabel: a heading whose letters a light diagonal band sweeps through, left to right.
#include "ui/widgets/grad_label.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace pipkorn::ui {

namespace {
// Width of the light band across the letters.
constexpr int BandWidth = 48;
}  // namespace

GradLabel::GradLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text), timer_(new QTimer(this)) {
    timer_->setObjectName(QStringLiteral("GradTimer"));
    timer_->setInterval(StepPeriod);
    connect(timer_, &QTimer::timeout, this, &GradLabel::step);
    timer_->start();
}

void GradLabel::setColors(const QColor& text, const QColor& gradient, const QColor& background) {
    textColor_ = text;
    gradColor_ = gradient;
    background_ = background;
    update();
}

void GradLabel::step() {
    offset_ += StepPixels;
    if (offset_ >= 2 * width()) offset_ = 0;
    update();
}

void GradLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), background_);

    QPainterPath path;
    const QFontMetrics fm(font());
    const int x = (width() - fm.horizontalAdvance(text_)) / 2;
    const int y = (height() + fm.ascent() - fm.descent()) / 2;
    path.addText(x, y, font(), text_);

    // The band enters from the left edge and leaves past the right one, leaning to the right.
    const qreal centre = offset_ - BandWidth / 2.0;
    QLinearGradient band(QPointF(centre - BandWidth / 2.0, height()), QPointF(centre + BandWidth / 2.0, 0));
    band.setColorAt(0.0, textColor_);
    band.setColorAt(0.5, gradColor_);
    band.setColorAt(1.0, textColor_);
    band.setSpread(QGradient::PadSpread);
    p.fillPath(path, band);
}

}  // namespace pipkorn::ui
