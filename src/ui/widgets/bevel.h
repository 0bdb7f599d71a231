// Coloured panels, bevels shaded from their own colour, etched lines and frames.
#pragma once

#include <QColor>
#include <QWidget>

#include "ui/theme.h"

namespace pipkorn::ui {

// The colour moved by delta on every channel, clamped to 0..255 (alpha kept).
QColor shiftColor(const QColor& color, int delta);

enum class BevelStyle { None, Raised, Lowered };

// What ColorPanel and Bevel share: a colour of their own, and the lighter and darker shades of
// it, `shade` per channel either way, that their bevels are drawn in.
class ShadedWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(int shade READ shade WRITE setShade)

public:
    explicit ShadedWidget(QWidget* parent = nullptr) : QWidget(parent) {}

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    int shade() const { return shade_; }
    void setShade(int shade);

    QColor highlightColor() const { return shiftColor(color_, shade_); }
    QColor shadowColor() const { return shiftColor(color_, -shade_); }

private:
    QColor color_ = theme::skin().face;
    int shade_ = 64;
};

// A panel in its own colour with an outer and an inner bevel, each shaded `shade` lighter and
// darker per channel than the panel colour. The contents margins cover the bevels, so a layout
// with no margins of its own fills exactly the inside.
class ColorPanel : public ShadedWidget {
    Q_OBJECT
    Q_PROPERTY(int bevelWidth READ bevelWidth WRITE setBevelWidth)

public:
    explicit ColorPanel(QWidget* parent = nullptr);

    BevelStyle bevelOuter() const { return outer_; }
    void setBevelOuter(BevelStyle style);
    BevelStyle bevelInner() const { return inner_; }
    void setBevelInner(BevelStyle style);
    int bevelWidth() const { return width_; }
    void setBevelWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateMargins();

    BevelStyle outer_ = BevelStyle::Raised;
    BevelStyle inner_ = BevelStyle::None;
    int width_ = 1;
};

// A graphic bevel: a box, an etched frame or a single etched line along one edge of its rect.
// It takes no mouse input, so it may lie over other controls.
class Bevel : public ShadedWidget {
    Q_OBJECT

public:
    enum class Shape { Box, Frame, TopLine, BottomLine, LeftLine, RightLine };

    explicit Bevel(QWidget* parent = nullptr);
    Bevel(Shape shape, BevelStyle style, QWidget* parent = nullptr);

    Shape shape() const { return shape_; }
    void setShape(Shape shape);
    // Lowered: etched in (dark line, then light); raised: the reverse. None draws nothing.
    BevelStyle bevelStyle() const { return style_; }
    void setBevelStyle(BevelStyle style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape shape_ = Shape::Box;
    BevelStyle style_ = BevelStyle::Lowered;
};

// An etched line (a Bevel along the top or the left edge, lowered) that separates groups.
class EtchedLine : public Bevel {
    Q_OBJECT

public:
    explicit EtchedLine(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);
    explicit EtchedLine(QWidget* parent) : EtchedLine(Qt::Horizontal, parent) {}
};

}  // namespace pipkorn::ui
