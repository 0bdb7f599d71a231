// ShadowLabel: centred multi-line text with a one-pixel shadow up and to the left.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include "ui/theme.h"

namespace pipkorn::ui {

class ShadowLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor)
public:
    explicit ShadowLabel(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    QColor textColor() const { return color_; }
    void setTextColor(const QColor& color);
    QColor shadowColor() const { return shadow_; }
    void setShadowColor(const QColor& color);

signals:
    void textChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor color_ = theme::skin().text;
    QColor shadow_ = theme::skin().bevelLight;
};

}  // namespace pipkorn::ui
