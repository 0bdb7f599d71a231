// A small round lamp that tells whether the board can still be cleared.
#include "ui/widgets/solvable_lamp.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "ui/theme.h"

namespace pipkorn::ui {

SolvableLamp::SolvableLamp(QWidget* parent) : QWidget(parent) {
    // Screen readers: the lamp's name, and its answer as the description.
    nameIt();
    resize(sizeHint());
    hide();
}

void SolvableLamp::nameIt() { setAccessibleName(QCoreApplication::translate("SolvableLamp", "Решаемость")); }

void SolvableLamp::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) nameIt();
}

void SolvableLamp::setLamp(const Lamp& lamp) {
    answer_ = lamp.answer;
    const QString words = QString::fromStdString(lamp.words);
    setToolTip(words);
    setAccessibleDescription(words);
    setVisible(lamp.on);
    update();
}

QString SolvableLamp::answer() const {
    switch (answer_) {
    case LampAnswer::Cleared: return QStringLiteral("cleared");
    case LampAnswer::Impossible: return QStringLiteral("impossible");
    case LampAnswer::Unknown: return QStringLiteral("unknown");
    case LampAnswer::Searching: return QStringLiteral("searching");
    }
    return {};
}

void SolvableLamp::paintEvent(QPaintEvent*) {
    QColor light = theme::skin().lampUnknown;
    switch (answer_) {
    case LampAnswer::Cleared: light = theme::skin().lampCleared; break;
    case LampAnswer::Impossible: light = theme::skin().lampImpossible; break;
    case LampAnswer::Unknown: break;
    case LampAnswer::Searching: light = theme::skin().lampSearching; break;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc = QRectF(rect()).adjusted(1, 1, -1, -1);
    // The rim is whole device pixels wide on a scaled screen: one logical pixel would blur there.
    const qreal scale = devicePixelRatioF();
    p.setPen(QPen(theme::skin().lampRim, std::max(1.0, std::round(scale)) / scale));
    p.setBrush(light);
    p.drawEllipse(disc);
    // A glint, so the lamp reads as a lamp and not a dot.
    p.setPen(Qt::NoPen);
    QColor glint = theme::skin().lampGlint;
    if (answer_ == LampAnswer::Searching) glint.setAlpha(glint.alpha() * 4 / 15);  // dimmed while it searches
    p.setBrush(glint);
    p.drawEllipse(QRectF(disc.x() + disc.width() * 0.25, disc.y() + disc.height() * 0.2, disc.width() * 0.3,
                         disc.height() * 0.25));
}

}  // namespace pipkorn::ui
