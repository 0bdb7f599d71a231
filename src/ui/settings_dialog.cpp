// TFormSettings: the settings dialog with its number fields, lamps and three flat buttons.
#include "ui/settings_dialog.h"
#include "ui/window_place.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindow>

#include "core/texts.h"
#include "ui/qt_text.h"
#include "ui/theme.h"
#include "ui/widgets/bevel.h"
#include "ui/widgets/led_switch.h"
#include "ui/widgets/spin_edit.h"

namespace pipkorn::ui {

namespace {

// Built in the classic colours, which followSkin moves to the current skin; painting reads the
// current skin itself.
const QColor& kBack = theme::classic().form;
// The size inside the frame and the title bar; the places of the fields, lamps and buttons are
// reckoned in it.
constexpr int kClientWidth = 273;
constexpr int kClientHeight = 216;
// Our own title bar: the window manager's cannot show the gradient and the lime title.
constexpr int kFrame = 3;
// Besides the painting, the place of the client area and the strip that drags the window depend on
// this height.
constexpr int kTitle = 18;

QFont uiFont(int px, bool bold) { return theme::pixelFont({"MS Sans Serif"}, px, bold); }

// A caption that toggles its lamp when clicked, as the lamp itself does.
class LampLabel : public QLabel {
public:
    LampLabel(const QString& text, LedSwitch* lamp, QWidget* parent) : QLabel(text, parent), lamp_(lamp) {}

protected:
    // Only the left button toggles, but any press is accepted, which keeps it from going on to the
    // widgets beneath and to the dialog's own mousePressEvent.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) lamp_->toggle();
        event->accept();
    }

private:
    // Not owned: the lamp and its caption are both children of the client area.
    LedSwitch* lamp_;
};

// The close box of our title bar.
class CloseBox : public QToolButton {
public:
    explicit CloseBox(QWidget* parent) : QToolButton(parent) {
        // Neither Tab nor a click takes the focus from the number fields.
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("CloseBox"));
        setAccessibleName(QStringLiteral("Закрыть"));
    }

protected:
    // Draws the whole button without the style. When it is held down, the colours of the top left
    // and the bottom right edges change places and the cross moves by a pixel.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect();
        p.fillRect(r, theme::skin().form);
        const bool down = isDown();
        p.setPen(down ? shiftColor(theme::skin().form, -96) : theme::skin().bevelLight);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(down ? theme::skin().bevelLight : shiftColor(theme::skin().form, -96));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        QPen pen(theme::skin().text, 2);
        p.setPen(pen);
        // In the 16 by 14 button this leaves x from 4 to 11 and y from 3 to 10, a square of 8, so
        // the two strokes run at true diagonals.
        const QRect x = r.adjusted(4, 3, -4, -3).translated(down ? 1 : 0, down ? 1 : 0);
        p.drawLine(x.topLeft(), x.bottomRight());
        p.drawLine(x.bottomLeft(), x.topRight());
    }
};

}  // namespace

// ---- the flat buttons ----

SettingsButton::SettingsButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent), caption_(caption) {
    setFlat(true);
    // Tab reaches it, a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    // Enter in a number field must not press a button.
    setAutoDefault(false);
    setDefault(false);
    setAttribute(Qt::WA_Hover);
    setFont(uiFont(11, true));
}

// The text is made from caption_ each time, because upper case cannot be turned back into the
// caption as it was given. setHot(true) shows "сброс" as "СБРОС", setHot(false) puts "сброс" back.
void SettingsButton::setHot(bool hot) {
    hot_ = hot;
    setText(hot ? caption_.toUpper() : caption_);
    update();
}

// For when the pointer was over the button as a message opened or the dialog closed, and no leave
// event may come to end the hot look.
void SettingsButton::resetLook() { setHot(false); }

void SettingsButton::enterEvent(QEnterEvent* event) {
    setHot(true);
    QPushButton::enterEvent(event);
}

void SettingsButton::leaveEvent(QEvent* event) {
    setHot(false);
    QPushButton::leaveEvent(event);
}

// Takes the place of the style's drawing. At rest there is only the caption on the dialog's
// ground; the edges appear while the button is held down.
void SettingsButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    if (isDown()) {
        p.setPen(shiftColor(theme::skin().form, -64));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(shiftColor(theme::skin().form, 64));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    p.setFont(font());
    p.setPen(hot_ ? theme::skin().maroon : theme::skin().text);
    p.drawText(r.translated(isDown() ? 1 : 0, isDown() ? 1 : 0), Qt::AlignCenter, text());
    if (hasFocus()) {
        p.setPen(QPen(theme::skin().text, 1, Qt::DotLine));
        // drawRect reaches one pixel beyond the rectangle's width and height, hence 3 on the right
        // and bottom against 2 on the left and top. On a button 85 wide the line runs from 2 to 82
        // and leaves two pixels on either side.
        p.drawRect(r.adjusted(2, 2, -3, -3));
    }
}

// ---- the dialog ----

TFormSettings::TFormSettings(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FormSettings"));
    setWindowTitle(u("Настройки программы"));
    setModal(true);
    // With the frame on both sides and the title bar this comes to 279 by 240. Everything is
    // placed by hand, so the size must not change.
    setFixedSize(kClientWidth + 2 * kFrame, kClientHeight + kTitle + 2 * kFrame);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBack);
    // Base is the ground of entry fields; set to the dialog's colour, it lets the number fields
    // blend in.
    pal.setColor(QPalette::Base, kBack);
    pal.setColor(QPalette::WindowText, theme::classic().text);
    pal.setColor(QPalette::Text, theme::classic().text);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(uiFont(11, false));

    auto* close = new CloseBox(this);
    // Puts the box at x 258 and y 5, two pixels inside the title bar at the top, the right and the
    // bottom.
    close->setGeometry(width() - kFrame - 2 - 16, kFrame + 2, 16, 14);
    connect(close, &QToolButton::clicked, this, &TFormSettings::ButtonCancelClick);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("Client"));
    // Starts just under the title bar, at 3, 21. The children's coordinates below count from
    // there.
    client_->setGeometry(kFrame, kFrame + kTitle, kClientWidth, kClientHeight);

    // The two bevels are made before the fields because later children lie on top; made after
    // them, they would cover the fields.
    auto* outer = new Bevel(Bevel::Shape::Box, BevelStyle::Raised, client_);
    outer->setColor(kBack);
    outer->setGeometry(0, 0, kClientWidth, kClientHeight);
    auto* inner = new Bevel(Bevel::Shape::Box, BevelStyle::Lowered, client_);
    inner->setColor(kBack);
    inner->setGeometry(8, 8, 257, 169);

    // There is no layout to size the label, so adjustSize fits it to its text.
    auto label = [&](const char* text, int x, int y) {
        auto* l = new QLabel(u(text), client_);
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    auto number = [&](const char* name, int y, int min, int max) {
        auto* e = new SpinEdit(client_);
        e->setObjectName(QString::fromLatin1(name));
        e->setGeometry(176, y, 51, 20);
        // The range is set here, before fill puts in the first value.
        e->setRange(min, max);
        e->setFrame(false);
        e->setFont(uiFont(11, true));
        return e;
    };
    // Each field and switch is named by the words beside it, for a screen reader.
    QLabel* kletCaption = label("Число клеток при старте:", 18, 20 + 3);
    EditNumKlet = number("EditNumKlet", 20, pipkorn::kMinKlet, pipkorn::kMaxKlet);
    kletCaption->setBuddy(EditNumKlet);
    QLabel* colCaption = label("Число столбцов:", 18, 42 + 3);
    EditNumCol = number("EditNumCol", 42, pipkorn::kMinCols, pipkorn::kMaxCols);
    colCaption->setBuddy(EditNumCol);

    // The caption starts at 42, clear of the lamp that ends at 36, and toggles the lamp when
    // clicked. Its object name is the lamp's with "Label" before it, such as "LabelLedDel".
    auto lamp = [&](const char* name, const char* caption, int y) {
        auto* led = new LedSwitch(client_);
        led->setObjectName(QString::fromLatin1(name));
        led->setGeometry(16, y, 20, 20);
        auto* l = new LampLabel(u(caption), led, client_);
        l->setObjectName(QStringLiteral("Label") + QString::fromLatin1(name));
        l->move(42, y + 4);
        l->adjustSize();
        l->setBuddy(led);
        return led;
    };
    LedRandom = lamp("LedRandom", "Произвольные числа при старте", 72);
    LedDel = lamp("LedDel", "Удалять пустые строки", 96);
    LedDelH = lamp("LedDelH", "Сокращать подсказанные клетки", 120);
    LedFlash = lamp("LedFlash", "Моргать при этом убираемыми клетками", 144);

    // The captions are one word, upper case under the mouse; the spoken names say what they do.
    auto button = [&](const char* name, const char* caption, const char* spoken, int x,
                      void (TFormSettings::*handler)()) {
        auto* b = new SettingsButton(u(caption), client_);
        b->setObjectName(QString::fromLatin1(name));
        b->setAccessibleName(u(spoken));
        // Three buttons of 85 at 8, 94 and 180 stand one pixel apart, and the last ends at 265,
        // level with the inner bevel.
        b->setGeometry(x, 184, 85, 25);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    ButtonDefault = button("ButtonDefault", "сброс", "Сбросить к исходным", 8, &TFormSettings::ButtonDefaultClick);
    ButtonCancel = button("ButtonCancel", "отмена", "Отменить изменения", 94, &TFormSettings::ButtonCancelClick);
    ButtonSave = button("ButtonSave", "сохранить", "Сохранить настройки", 180, &TFormSettings::ButtonSaveClick);
}

// The fields are filled before the window is seen.
void TFormSettings::showEvent(QShowEvent* event) {
    centreOnScreen(*this);
    FormActivate();
    QDialog::showEvent(event);
}

// Asks for the settings afresh at each showing, so whatever was typed and not saved last time is
// gone. Without a source the defaults are shown. The copy in inForce_ is what ButtonDefaultClick
// works from.
void TFormSettings::FormActivate() {
    inForce_ = source_ ? source_() : pipkorn::Settings{};
    fill(inForce_);
    resetButtons();
    EditNumKlet->setFocus(Qt::OtherFocusReason);
}

// Any flag other than 0 lights its lamp, while saving writes back just 1 or 0.
void TFormSettings::fill(const pipkorn::Settings& v) {
    LedRandom->setLit(v.fRandom != 0);
    LedDel->setLit(v.fDelete != 0);
    LedDelH->setLit(v.fDeleteH != 0);
    LedFlash->setLit(v.fFlash != 0);
    EditNumKlet->setValue(v.numklet);
    EditNumCol->setValue(v.numcols);
}

void TFormSettings::resetButtons() {
    for (SettingsButton* b : {ButtonDefault, ButtonCancel, ButtonSave}) b->resetLook();
}

// Reads the fields into a new Settings, hands it to saver_ and closes only when that succeeds. On
// either failure the dialog stays open with what was typed.
void TFormSettings::ButtonSaveClick() {
    // Both numbers are read before anything changes, so a field left empty or holding only a
    // sign neither stops the game nor takes over half of the settings.
    struct Field {
        SpinEdit* edit;
        text::Text name;
    };
    pipkorn::Settings v;
    for (const Field& f : {Field{EditNumKlet, text::FieldNumKlet}, Field{EditNumCol, text::FieldNumCols}}) {
        // Asks whether the field holds a number at all; 0 passes. The values are dereferenced
        // further down, so this test has to come first.
        if (!f.edit->value()) {
            QMessageBox box(QMessageBox::Critical, u(text::CapNotANumber), qs(text::NotANumber(f.name)),
                            QMessageBox::Ok, this);
            box.exec();
            resetButtons();
            // After the message is closed, the faulty field has the focus with its text selected,
            // so typing replaces it.
            f.edit->setFocus(Qt::OtherFocusReason);
            f.edit->selectAll();
            return;
        }
    }
    // The numbers keep their low 16 bits as typed; the game brings them into range.
    v.numklet = static_cast<std::uint16_t>(*EditNumKlet->value());
    // The cast wraps modulo 65536: 65537 becomes 1 and -1 becomes 65535.
    v.numcols = static_cast<std::uint16_t>(*EditNumCol->value());
    v.fRandom = LedRandom->isLit() ? 1 : 0;
    v.fDelete = LedDel->isLit() ? 1 : 0;
    v.fDeleteH = LedDelH->isLit() ? 1 : 0;
    v.fFlash = LedFlash->isLit() ? 1 : 0;
    // Without a saver the dialog closes as if saved; a saver that returns false keeps it open.
    if (saver_ && !saver_(v)) {
        resetButtons();
        return;
    }
    accept();
}

// Changes only what the fields and lamps show; nothing is in force until it is saved, and Cancel
// still drops it. It starts from the settings in force, not from those typed.
void TFormSettings::ButtonDefaultClick() { fill(pipkorn::ResetSettings(inForce_)); }

void TFormSettings::ButtonCancelClick() { reject(); }

// Accepting and rejecting, Escape included, both come through here, so no button keeps its hot
// look until the next showing.
void TFormSettings::done(int result) {
    resetButtons();
    QDialog::done(result);
}

void TFormSettings::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, theme::skin().form);
    // A raised window frame shaded from the dialog colour.
    p.setPen(shiftColor(theme::skin().form, 64));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(theme::skin().text);
    // Drawn after the light edges, so the corners at the bottom left and the top right, which the
    // two share, come out in this colour.
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(shiftColor(theme::skin().form, -64));
    // A second line one pixel inside the first, on the bottom and the right only, gives the frame
    // its depth.
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);

    // The title bar: a gradient from the system's caption colour into the dialog colour.
    const QRect title(kFrame, kFrame, width() - 2 * kFrame, kTitle);
    QLinearGradient g(title.topLeft(), title.topRight());
    g.setColorAt(0, QApplication::palette().color(QPalette::Active, QPalette::Highlight));
    g.setColorAt(1, theme::skin().form);
    p.fillRect(title, g);
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(theme::skin().settingsTitle);
    // The 22 pixels on the right end the title at x 253, short of the close box at 258.
    p.drawText(title.adjusted(4, 0, -22, 0), Qt::AlignVCenter | Qt::AlignLeft, windowTitle());
}

void TFormSettings::mousePressEvent(QMouseEvent* event) {
    // Dragging the title bar moves the window, as the system's own would.
    if (event->button() == Qt::LeftButton && event->position().y() < kFrame + kTitle && windowHandle())
        windowHandle()->startSystemMove();
    QDialog::mousePressEvent(event);
}

}  // namespace pipkorn::ui
