// What a screen reader reads of the main window, and the announcements it hears.
#include "ui/access.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>

#include "core/rules.h"
#include "ui/widgets/led_switch.h"
#include "ui/widgets/url_label.h"

namespace pipkorn::ui {

namespace {

// Dynamic properties that choose our interfaces for a label.
constexpr const char* kStatisticCaption = "pipkornStatisticCaption";
constexpr const char* kLiveRegion = "pipkornLiveRegion";
// Written by LiveRegion::flush and read by LiveRegionLine. It stays invalid until the first
// announcement, and that is how both tell that nothing has been said yet.
constexpr const char* kAnnouncement = "pipkornAnnouncement";

QString statusLineName() { return QCoreApplication::translate("Access", "Строка состояния"); }

// A value of the statistics: "Цифр: 25" rather than a lone "25".
class StatisticValue : public QAccessibleWidget {
public:
    explicit StatisticValue(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    // Only the name is composed here. It is built anew at each query, so a changed number reads
    // right without another call to setStatisticCaption.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const auto* label = static_cast<const QLabel*>(widget());
        return label->property(kStatisticCaption).toString() + QStringLiteral(": ") + label->text();
    }
};

// The caption line: a status bar named by the caption it shows, whose text is the last
// announcement (the caption itself until the first one).
class LiveRegionLine : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LiveRegionLine(QLabel* label) : QAccessibleWidget(label, QAccessible::StatusBar) {}

    // Qt reaches the text methods below only through this cast. The static_cast has to come before
    // the conversion to void*, because the second base lies at another address than the first and
    // void* keeps no type.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: {
            // An empty caption would leave the status bar without a name, so the general one
            // stands in.
            const QString shown = label()->text();
            return shown.isEmpty() ? statusLineName() : shown;
        }
        case QAccessible::Description: return statusLineName();
        case QAccessible::Value: return words();
        default: return QAccessibleWidget::text(t);
        }
    }

    // QAccessibleTextInterface: read-only text, no caret, no selection.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // A negative end means the end of the text. start is clamped first because it is the lower
    // bound for end: with "Abc.", (2, -1) gives "c.", (1, 99) gives "bc." and (3, 1) gives an
    // empty string.
    QString text(int start, int end) const override {
        const QString all = words();
        start = std::clamp(start, 0, int(all.size()));
        end = end < 0 ? int(all.size()) : std::clamp(end, start, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(words().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    const QLabel* label() const { return static_cast<const QLabel*>(widget()); }
    QString words() const {
        // Validity decides, not emptiness: without the property the label's own text is the
        // answer.
        const QVariant said = label()->property(kAnnouncement);
        return said.isValid() ? said.toString() : label()->text();
    }
};

// A lamp of the settings dialog: a check box that says whether it is lit, toggled by its action.
class SwitchLamp : public QAccessibleWidget {
public:
    explicit SwitchLamp(LedSwitch* lamp) : QAccessibleWidget(lamp, QAccessible::CheckBox) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = lamp()->isLit();
        return s;
    }
    QStringList actionNames() const override { return {toggleAction(), pressAction()}; }
    void doAction(const QString& action) override {
        // Both names do the same, so a reader that offers only "press" can still switch the lamp.
        if (action == toggleAction() || action == pressAction()) lamp()->toggle();
    }

private:
    LedSwitch* lamp() const { return static_cast<LedSwitch*>(widget()); }
};

// A link label: a link that opens its address, or one of the help window's page tabs, which
// says whether its page is the one shown.
class LinkLabel : public QAccessibleWidget {
public:
    // The role is settled once, when the interface is made, while state() asks the label again at
    // each query.
    explicit LinkLabel(UrlLabel* label)
        : QAccessibleWidget(label, label->isPageTab() ? QAccessible::PageTab : QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        // A name set on the widget wins; the label's text serves only when there is none.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return link()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (link()->isPageTab()) {
            s.selectable = true;
            // The bold face is the mark of the shown page, so a change of page has to move it for
            // the reader to hear the right tab.
            s.selected = link()->isBold();
        }
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) link()->activate();
    }

private:
    UrlLabel* link() const { return static_cast<UrlLabel*>(widget()); }
};

// The factory Qt calls for an object without an interface; null lets Qt go on to its other
// factories. A caption counts as soon as it is set, even an empty one, while the live region's
// mark must be true. A label with both reads as a statistic.
QAccessibleInterface* ourInterface(const QString&, QObject* object) {
    if (auto* lamp = qobject_cast<LedSwitch*>(object)) return new SwitchLamp(lamp);
    if (auto* link = qobject_cast<UrlLabel*>(object)) return new LinkLabel(link);
    auto* label = qobject_cast<QLabel*>(object);
    if (!label) return nullptr;
    if (label->property(kStatisticCaption).isValid()) return new StatisticValue(label);
    if (label->property(kLiveRegion).toBool()) return new LiveRegionLine(label);
    return nullptr;
}

// A label that Qt described before it was marked (its text was set while a reader listened)
// keeps that interface until it is taken away.
void replaceInterface(QObject* object) {
    // The query makes an interface when there is none yet, so callers must set their property
    // first: the factory then picks our class and nothing is left to replace. Only an interface of
    // another class is deleted, and the next query runs the factory again.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface || dynamic_cast<StatisticValue*>(iface) || dynamic_cast<LiveRegionLine*>(iface)) return;
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

// Readies text for another sentence: "Пара" becomes "Пара. ", "Пара!" becomes "Пара! ", and an
// empty text stays empty, so nothing begins with a stray full stop.
void endSentence(QString& text) {
    if (text.isEmpty()) return;
    const QChar last = text.back();
    if (last != u'.' && last != u'!' && last != u'?' && last != u':') text += u'.';
    text += u' ';
}

}  // namespace

QString cellAccessibleText(int col, int row, std::string_view text, std::string_view ffirst, std::string_view fsecond) {
    QString state;
    // tileForCell takes its picture from the same FaceOf, so what is read and what is painted
    // follow one reading of the cell.
    const CellFace face = FaceOf(text, ffirst, fsecond);
    switch (face.kind) {
    case CellKind::Live:
        state = face.hinted ? QCoreApplication::translate("Access", "подсказка, %1").arg(face.digit)
                            : QString::number(face.digit);
        break;
    case CellKind::Crossed: state = QCoreApplication::translate("Access", "зачёркнута"); break;
    case CellKind::Selected:
        // Without a digit above 0 the cell is read as selected and no number is given.
        state = face.digit > 0 ? QCoreApplication::translate("Access", "выбрана, %1").arg(face.digit)
                               : QCoreApplication::translate("Access", "выбрана");
        break;
    case CellKind::Past:
    case CellKind::Other: state = QCoreApplication::translate("Access", "пусто"); break;
    }
    return QCoreApplication::translate("Access", "строка %1, столбец %2: %3").arg(row + 1).arg(col + 1).arg(state);
}

void installAccessibleFactories() {
    // A local static is initialised once, so later calls do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(ourInterface);
        return true;
    }();
    (void)installed;
}

// May be called again with a new caption: the StatisticValue already in place stays and reads the
// property at its next query.
void setStatisticCaption(QLabel* value, const QString& caption) {
    value->setProperty(kStatisticCaption, caption);
    replaceInterface(value);
}

// Both ends of the ranges are included: rows 0 to 1 and columns 0 to 8 send 18 events. BoardView
// calls this for each dataChanged of its model.
void cellsRenamed(QAbstractItemView* view, int firstRow, int firstCol, int lastRow, int lastCol) {
    // With no reader listening, no interfaces are made for the cells.
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
    if (!cells) return;
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstCol; c <= lastCol; ++c) {
            if (QAccessibleInterface* cell = cells->cellAt(r, c)) {
                QAccessibleEvent renamed(cell, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&renamed);
            }
        }
    }
}

// ---- LiveRegion ----

LiveRegion::LiveRegion(QLabel* label) : QObject(label), label_(label) {
    label->setProperty(kLiveRegion, true);
    replaceInterface(label);
    // The two captions start equal, so the caption the window opens with is not announced until it
    // changes.
    caption_ = spokenCaption_ = label->text();
}

// Only noted here. A caption that changes and changes back before the flush is not announced,
// since flush compares the texts.
void LiveRegion::captionChanged(const QString& text) { caption_ = text; }

void LiveRegion::say(const QString& words) {
    endSentence(pending_);
    pending_ += words;
}

void LiveRegion::flush() {
    QString words = pending_;
    // Emptied before anything is sent, so words said by a slot of announced wait for the next
    // flush instead of being repeated or lost.
    pending_.clear();
    if (caption_ != spokenCaption_) {
        spokenCaption_ = caption_;
        // With "Пара убрана" pending and the caption now "Цифр: 25", the result is "Пара убрана.
        // Цифр: 25".
        endSentence(words);
        words += caption_;
    }
    // When the caption has become empty, endSentence leaves a space at the end, which goes here.
    // If nothing remains, nothing is announced, but the caption still counts as spoken.
    words = words.trimmed();
    if (words.isEmpty() || !label_) return;
    // The text the event reports as replaced. It must be taken before last_ and the property
    // change; until the first announcement it is the label's own text, as in
    // LiveRegionLine::words.
    const QString before = label_->property(kAnnouncement).isValid() ? last_ : label_->text();
    last_ = words;
    // Set before the event goes out, so that a reader asking for the text in reply gets the new
    // words.
    label_->setProperty(kAnnouncement, words);
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changed(label_, 0, before, words);
        QAccessible::updateAccessibility(&changed);
    }
    // Comes last, so a slot finds lastAnnouncement() and the label's property already renewed.
    emit announced(words);
}

}  // namespace pipkorn::ui
