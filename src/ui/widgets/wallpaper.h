// A panel that tiles a picture over its whole area as the background of its children.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace pipkorn::ui {

class Wallpaper : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap picture READ picture WRITE setPicture)

public:
    explicit Wallpaper(QWidget* parent = nullptr);
    explicit Wallpaper(const QPixmap& picture, QWidget* parent = nullptr);

    QPixmap picture() const { return picture_; }
    // Tiles start at the panel's top-left corner; with no picture the panel's window colour shows.
    void setPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

}  // namespace pipkorn::ui
