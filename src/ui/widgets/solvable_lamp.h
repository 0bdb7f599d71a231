// A small round lamp that tells whether the board can still be cleared.
#pragma once

#include <QString>
#include <QWidget>

#include "core/shell.h"

namespace pipkorn::ui {

class SolvableLamp : public QWidget {
    Q_OBJECT
    // "cleared", "impossible", "unknown" or "searching", for tests and scripts.
    Q_PROPERTY(QString answer READ answer)

public:
    explicit SolvableLamp(QWidget* parent = nullptr);

    void setLamp(const Lamp& lamp);
    QString answer() const;

    QSize sizeHint() const override { return {12, 12}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void nameIt();

    LampAnswer answer_ = LampAnswer::Unknown;
};

}  // namespace pipkorn::ui
