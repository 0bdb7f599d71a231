// UrlLabel: a link label with hand cursor, pressed colour, a "Copy" menu and an optional URL.
#include "ui/widgets/url_label.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace pipkorn::ui {

UrlLabel::UrlLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent), menu_(new QMenu(this)), copy_(menu_->addAction(QStringLiteral("Copy"))) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    copy_->setObjectName(QStringLiteral("CopyAction"));
    connect(copy_, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(this->text()); });
    applyColor(normalColor_);
}

void UrlLabel::setNormalColor(const QColor& color) {
    normalColor_ = color;
    if (!pressed_) applyColor(color);
}

QColor UrlLabel::currentColor() const { return palette().color(QPalette::WindowText); }

void UrlLabel::setBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void UrlLabel::setUnderlined(bool underlined) {
    QFont f = font();
    f.setUnderline(underlined);
    setFont(f);
}

void UrlLabel::applyColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void UrlLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        applyColor(activeColor_);
    }
    QLabel::mousePressEvent(event);
}

void UrlLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    pressed_ = false;
    applyColor(normalColor_);
    // A click counts only when the button comes up over the label, as with any button.
    if (rect().contains(event->position().toPoint())) activate();
}

void UrlLabel::activate() {
    if (url_.isValid() && !url_.isEmpty()) QDesktopServices::openUrl(url_);
    emit clicked();
}

void UrlLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat()) {
        activate();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void UrlLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter p(this);
    p.setPen(QPen(currentColor(), 1, Qt::DotLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void UrlLabel::contextMenuEvent(QContextMenuEvent* event) { menu_->exec(event->globalPos()); }

}  // namespace pipkorn::ui
