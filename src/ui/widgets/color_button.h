// A push button with a coloured face that lightens under the mouse.
#pragma once

#include <QColor>
#include <QPushButton>

#include "ui/theme.h"

namespace pipkorn::ui {

// Text colour follows the face by the grey rule unless an explicit text colour is set.
class ColorButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QColor faceColor READ faceColor WRITE setFaceColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(bool autoTextColor READ autoTextColor WRITE setAutoTextColor)
    Q_PROPERTY(int hoverLightening READ hoverLightening WRITE setHoverLightening)

public:
    explicit ColorButton(QWidget* parent = nullptr);
    explicit ColorButton(const QString& text, QWidget* parent = nullptr);

    QColor faceColor() const { return face_; }
    void setFaceColor(const QColor& color);
    // The colour the text is drawn in: black or white by the grey rule, or the one set.
    QColor textColor() const;
    // Fixes the text colour and turns the automatic choice off.
    void setTextColor(const QColor& color);
    bool autoTextColor() const { return autoText_; }
    void setAutoTextColor(bool on);
    int hoverLightening() const { return hoverDelta_; }
    void setHoverLightening(int delta);

    // With the focus, a dotted frame in the text colour rather than the style's faint one: for
    // buttons that Tab reaches on strong faces.
    bool textColorFocusFrame() const { return textFocusFrame_; }
    void setTextColorFocusFrame(bool on);

    bool isHovered() const { return hovered_; }
    // The face as painted now: lightened while the mouse is over the enabled button.
    QColor currentFaceColor() const;

    // (20 R + 50 G + 30 B) / 100, rounded to the nearest integer.
    static int greyValue(const QColor& color);
    // Black on faces whose grey value is 128 or more, white on darker ones.
    static QColor contrastTextColor(const QColor& face);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QColor face_ = theme::skin().face;
    QColor text_{theme::skin().text};
    bool autoText_ = true;
    int hoverDelta_ = 24;
    bool hovered_ = false;
    bool textFocusFrame_ = false;
};

}  // namespace pipkorn::ui
