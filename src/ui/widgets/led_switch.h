// A round lamp that works as an on/off switch: a click toggles it.
#pragma once

#include <QColor>
#include <QWidget>

#include "ui/theme.h"

namespace pipkorn::ui {

// A grey disc 2 px inside the square; when lit, a pale inner disc 3 px smaller on every side.
// Tab reaches it and Space toggles it; with the focus it shows a dotted ring in the text colour.
// A screen reader reads it as a check box with its state (access.cpp).
class LedSwitch : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool lit READ isLit WRITE setLit NOTIFY toggled)

public:
    explicit LedSwitch(QWidget* parent = nullptr);

    bool isLit() const { return lit_; }
    void setLit(bool on);
    void toggle() { setLit(!lit_); }

    static QColor discColor() { return theme::skin().ledDisc; }
    static QColor lightColor() { return theme::skin().ledLight; }

    QSize sizeHint() const override { return {20, 20}; }

signals:
    void toggled(bool lit);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool lit_ = false;
};

}  // namespace pipkorn::ui
