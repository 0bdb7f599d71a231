// A one-line number field with small up/down arrows, in the manner of a classic spin edit.
#include "ui/widgets/spin_edit.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <algorithm>

#include "ui/theme.h"

namespace pipkorn::ui {

namespace {

// A tiny arrow button that never takes the focus, so the typed text stays as it is.
class ArrowButton : public QToolButton {
public:
    ArrowButton(bool up, QWidget* parent) : QToolButton(parent), up_(up) {
        nameIt();
        setFocusPolicy(Qt::NoFocus);
        setAutoRepeat(true);
        setAutoRaise(true);
        setCursor(Qt::ArrowCursor);
    }

protected:
    void changeEvent(QEvent* event) override {
        QToolButton::changeEvent(event);
        if (event->type() == QEvent::LanguageChange) nameIt();
    }

    void paintEvent(QPaintEvent* event) override {
        QToolButton::paintEvent(event);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(isEnabled() ? theme::skin().text : theme::skin().spinDisabled);
        const QPointF c = QRectF(rect()).center() + (isDown() ? QPointF(1, 1) : QPointF());
        const qreal w = 3.0, h = 2.0;
        QPolygonF tri;
        if (up_)
            tri << QPointF(c.x() - w, c.y() + h) << QPointF(c.x() + w, c.y() + h) << QPointF(c.x(), c.y() - h);
        else
            tri << QPointF(c.x() - w, c.y() - h) << QPointF(c.x() + w, c.y() - h) << QPointF(c.x(), c.y() + h);
        p.drawPolygon(tri);
    }

private:
    void nameIt() {
        setAccessibleName(up_ ? QCoreApplication::translate("SpinEdit", "Больше")
                              : QCoreApplication::translate("SpinEdit", "Меньше"));
    }

    bool up_;
};

constexpr int kArrowWidth = 12;

}  // namespace

SpinEdit::SpinEdit(QWidget* parent)
    : QLineEdit(parent), up_(new ArrowButton(true, this)), down_(new ArrowButton(false, this)) {
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[+-]?[0-9]{0,10}")), this));
    setTextMargins(0, 0, kArrowWidth, 0);
    connect(up_, &QToolButton::clicked, this, &SpinEdit::stepUp);
    connect(down_, &QToolButton::clicked, this, &SpinEdit::stepDown);
}

void SpinEdit::setRange(int minimum, int maximum) {
    min_ = minimum;
    max_ = std::max(minimum, maximum);
}

void SpinEdit::setValue(int value) { setText(QString::number(value)); }

std::optional<int> SpinEdit::parse(const QString& text) {
    bool ok = false;
    const QString t = text.trimmed();
    // toInt would take blanks and a lone "+0x" forms we do not type; the validator keeps to digits.
    const int v = t.toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return v;
}

std::optional<int> SpinEdit::value() const { return parse(text()); }

void SpinEdit::stepBy(int delta) {
    const int v = std::clamp(value().value_or(min_), min_, max_);
    setValue(std::clamp(v + delta, min_, max_));
}

void SpinEdit::clampToRange() {
    if (const auto v = value(); v && (*v < min_ || *v > max_)) setValue(std::clamp(*v, min_, max_));
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    // Only when focus moves on within the window: a question box or another window taking it
    // leaves the value as typed.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) clampToRange();
    QLineEdit::focusOutEvent(event);
}

void SpinEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    const int half = height() / 2;
    up_->setGeometry(width() - kArrowWidth, 0, kArrowWidth, half);
    down_->setGeometry(width() - kArrowWidth, half, kArrowWidth, height() - half);
}

}  // namespace pipkorn::ui
