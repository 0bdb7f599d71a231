// A round lamp that works as an on/off switch: a click toggles it.
#pragma once

#include <QColor>
#include <QWidget>

#include "ui/theme.h"

namespace pipkorn::ui {

// A grey disc 2 px inside the square; when lit, a pale inner disc 3 px smaller on every side.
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

private:
    bool lit_ = false;
};

}  // namespace pipkorn::ui
