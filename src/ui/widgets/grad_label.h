// GradLabel: a heading whose letters a light diagonal band sweeps through, left to right.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include "ui/theme.h"

class QTimer;

namespace pipkorn::ui {

class GradLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor gradientColor READ gradientColor WRITE setGradientColor)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
public:
    static constexpr int StepPixels = 10;
    static constexpr int StepPeriod = 40;

    explicit GradLabel(const QString& text, QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setColors(const QColor& text, const QColor& gradient, const QColor& background);
    QColor textColor() const { return textColor_; }
    QColor gradientColor() const { return gradColor_; }
    QColor backgroundColor() const { return background_; }
    void setTextColor(const QColor& color) { setColors(color, gradColor_, background_); }
    void setGradientColor(const QColor& color) { setColors(textColor_, color, background_); }
    void setBackgroundColor(const QColor& color) { setColors(textColor_, gradColor_, color); }

    // How far the band has travelled; it starts again after twice the label's width.
    int offset() const { return offset_; }
    void step();
    QTimer* timer() const { return timer_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor textColor_ = theme::skin().headingInk;
    QColor gradColor_ = theme::skin().headingGlow;
    QColor background_ = theme::skin().form;
    int offset_ = 0;
    QTimer* timer_;
};

}  // namespace pipkorn::ui
