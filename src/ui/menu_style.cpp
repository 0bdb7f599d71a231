// MenuStyle: the Fusion menus repainted in the program's colours, with an icon column.
#include "ui/menu_style.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QStyleOptionMenuItem>

#include "ui/theme.h"

namespace pipkorn::ui {

namespace {

// A caption as drawn: the mnemonic's "&" takes no room.
QString shownCaption(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

class MenuStyle : public QProxyStyle {
public:
    MenuStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    static constexpr int kIconColumn = 24;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
        case PM_MenuHMargin:
        case PM_MenuVMargin:
            return 0;
        case PM_MenuPanelWidth:
            return 1;
        case PM_MenuBarPanelWidth:
        case PM_MenuBarVMargin:
        case PM_MenuBarHMargin:
            return 0;
        case PM_MenuBarItemSpacing:
            return 0;
        case PM_SmallIconSize:
            return 16;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (!mi) return QProxyStyle::sizeFromContents(type, option, size, widget);
        const QFontMetrics fm(mi->font);
        if (type == CT_MenuItem) {
            if (mi->menuItemType == QStyleOptionMenuItem::Separator) return {size.width(), 5};
            const QString caption = mi->text.section(QLatin1Char('\t'), 0, 0);
            const QString keys = mi->text.section(QLatin1Char('\t'), 1);
            int w = kIconColumn + 8 + fm.horizontalAdvance(caption) + 16;
            if (!keys.isEmpty()) w += fm.horizontalAdvance(keys) + 16;
            return {w, std::max(22, fm.height() + 8)};
        }
        if (type == CT_MenuBarItem) {
            int w = fm.horizontalAdvance(shownCaption(mi->text)) + 14;
            if (!mi->icon.isNull()) w += 20;
            return {w, std::max(20, fm.height() + 6)};
        }
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    // Alt alone takes the keyboard to the menu bar, as on the desktop the game comes from.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                       const QWidget* widget) const override {
        if (element == PE_PanelMenu || element == PE_FrameMenu) {
            if (element == PE_PanelMenu) p->fillRect(option->rect, back());
            p->setPen(theme::skin().menuSeparator);
            p->drawRect(option->rect.adjusted(0, 0, -1, -1));
            return;
        }
        if (element == PE_PanelMenuBar) {
            p->fillRect(option->rect, bar());
            return;
        }
        QProxyStyle::drawPrimitive(element, option, p, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                     const QWidget* widget) const override {
        const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarEmptyArea) {
            p->fillRect(option->rect, bar());
            return;
        }
        if (element == CE_MenuBarItem && mi) {
            const bool hot = (mi->state & State_Selected) && (mi->state & State_Enabled);
            p->fillRect(mi->rect, hot ? theme::skin().menuHot : bar());
            if (hot) {
                p->setPen(theme::skin().menuHotBorder);
                p->drawRect(mi->rect.adjusted(0, 0, -1, -1));
            }
            QRect r = mi->rect.adjusted(6, 0, -6, 0);
            if (!mi->icon.isNull()) {
                const QPixmap pm = mi->icon.pixmap(16, 16);
                p->drawPixmap(r.left(), r.top() + (r.height() - 16) / 2, pm);
                r.setLeft(r.left() + 20);
            }
            p->setFont(mi->font);
            p->setPen(hot ? theme::skin().menuHotText : theme::skin().menuText);
            p->drawText(r, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextHideMnemonic, mi->text);
            return;
        }
        if (element == CE_MenuItem && mi) {
            const QRect r = mi->rect;
            p->fillRect(r, back());
            p->fillRect(QRect(r.left(), r.top(), kIconColumn, r.height()), theme::skin().menuIconBack);
            if (mi->menuItemType == QStyleOptionMenuItem::Separator) {
                p->setPen(theme::skin().menuSeparator);
                const int y = r.top() + r.height() / 2;
                p->drawLine(r.left() + kIconColumn + 4, y, r.right() - 2, y);
                return;
            }
            const bool enabled = mi->state & State_Enabled;
            const bool hot = (mi->state & State_Selected) && enabled;
            if (hot) {
                p->fillRect(r, theme::skin().menuHot);
                p->setPen(theme::skin().menuHotBorder);
                p->drawRect(r.adjusted(0, 0, -1, -1));
            }
            if (!mi->icon.isNull()) {
                const QPixmap pm = mi->icon.pixmap(16, 16, enabled ? QIcon::Normal : QIcon::Disabled);
                const int shift = hot ? -1 : 0;
                p->drawPixmap(r.left() + (kIconColumn - 16) / 2 + shift, r.top() + (r.height() - 16) / 2 + shift, pm);
            }
            const QColor ink = !enabled ? theme::skin().menuDisabled : hot ? theme::skin().menuHotText : theme::skin().menuText;
            if (mi->icon.isNull() && mi->checkType != QStyleOptionMenuItem::NotCheckable && mi->checked) {
                // An item without a picture shows its check as a dot in the picture's column.
                p->save();
                p->setRenderHint(QPainter::Antialiasing);
                p->setPen(Qt::NoPen);
                p->setBrush(ink);
                p->drawEllipse(QPointF(r.left() + kIconColumn / 2.0, r.top() + r.height() / 2.0), 3.5, 3.5);
                p->restore();
            }
            p->setFont(mi->font);
            p->setPen(ink);
            const QRect text = r.adjusted(kIconColumn + 8, 0, -10, 0);
            p->drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextHideMnemonic,
                        mi->text.section(QLatin1Char('\t'), 0, 0));
            const QString keys = mi->text.section(QLatin1Char('\t'), 1);
            if (!keys.isEmpty()) p->drawText(text, Qt::AlignVCenter | Qt::AlignRight, keys);
            return;
        }
        QProxyStyle::drawControl(element, option, p, widget);
    }

private:
    // The current skin's colours, read at every paint so that a new skin shows at once.
    static QColor back() { return theme::skin().face; }
    static QColor bar() { return theme::skin().form; }
};

}  // namespace

QProxyStyle& menuStyle() {
    static MenuStyle* style = [] {
        auto* s = new MenuStyle;
        s->setParent(qApp);
        return s;
    }();
    return *style;
}

}  // namespace pipkorn::ui
