// A large caption with outlined letters and a shadow behind them, on a transparent background.
#pragma once

#include <QColor>
#include <QLabel>

#include "ui/theme.h"

namespace pipkorn::ui {

// Paints its text as an outlined path with a solid shadow `shadowDepth` pixels down and right.
// With autoSize on (the default) it resizes itself to its text on every setText and setFont.
class ArtLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor outlineColor READ outlineColor WRITE setOutlineColor)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor)
    Q_PROPERTY(int shadowDepth READ shadowDepth WRITE setShadowDepth)
    Q_PROPERTY(int outlineWidth READ outlineWidth WRITE setOutlineWidth)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)

public:
    explicit ArtLabel(QWidget* parent = nullptr);
    explicit ArtLabel(const QString& text, QWidget* parent = nullptr);

    // Hides QLabel::setText so that the label can size itself to the new text.
    void setText(const QString& text);

    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& color);
    QColor outlineColor() const { return outlineColor_; }
    void setOutlineColor(const QColor& color);
    QColor shadowColor() const { return shadowColor_; }
    void setShadowColor(const QColor& color);
    int shadowDepth() const { return shadowDepth_; }
    void setShadowDepth(int depth);
    // Outline thickness in pixels outside the letters.
    int outlineWidth() const { return outlineWidth_; }
    void setOutlineWidth(int width);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refit();
    int margin() const { return outlineWidth_; }

    QColor textColor_{theme::skin().statusText};
    QColor outlineColor_{theme::skin().statusOutline};
    QColor shadowColor_{theme::skin().statusShadow};
    int shadowDepth_ = 3;
    int outlineWidth_ = 1;
    bool autoSize_ = true;
};

}  // namespace pipkorn::ui
