// UrlLabel: a link label with hand cursor, pressed colour, a "Copy" menu and an optional URL.
#pragma once

#include <QColor>
#include <QLabel>
#include <QUrl>

#include "ui/theme.h"

class QAction;
class QMenu;

namespace pipkorn::ui {

class UrlLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QColor normalColor READ normalColor WRITE setNormalColor)
    Q_PROPERTY(QColor activeColor READ activeColor WRITE setActiveColor)
public:
    explicit UrlLabel(const QString& text, QWidget* parent = nullptr);

    void setNormalColor(const QColor& color);
    void setActiveColor(const QColor& color) { activeColor_ = color; }
    QColor normalColor() const { return normalColor_; }
    QColor activeColor() const { return activeColor_; }
    // Colour the text is drawn in now: the active colour while the left button is held.
    QColor currentColor() const;

    void setBold(bool bold);
    bool isBold() const { return font().bold(); }
    void setUnderlined(bool underlined);

    // When set, a click opens this URL through the desktop services (a mailto: starts a mail).
    void setUrl(const QUrl& url) { url_ = url; }
    QUrl url() const { return url_; }

    // One of a window's page tabs rather than a link: a screen reader reads it as a tab, selected
    // while it is bold (its page is shown).
    void setPageTab(bool on) { pageTab_ = on; }
    bool isPageTab() const { return pageTab_; }

    // What a click does: opens the URL, if any, and tells.
    void activate();

    // The context menu and its single item, which copies the label's text to the clipboard.
    QMenu* contextMenu() const { return menu_; }
    QAction* copyAction() const { return copy_; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Space or Enter with the focus is a click; the focus shows as a dotted frame in the text colour.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyColor(const QColor& color);

    QColor normalColor_ = theme::skin().text;
    QColor activeColor_ = theme::skin().text;
    bool pressed_ = false;
    bool pageTab_ = false;
    QUrl url_;
    QMenu* menu_;
    QAction* copy_;
};

}  // namespace pipkorn::ui
