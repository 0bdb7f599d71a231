// TFormWin: the winner's form that asks for the name, with its outlined texts and animation.
#include "ui/winner_form.h"
#include "ui/window_place.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScreen>
#include <QTimer>
#include <cmath>
#include <numbers>

#include "storage/cp1251.h"
#include "core/winners.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/theme.h"
#include "ui/widgets/art_label.h"

namespace pipkorn::ui {

namespace {

constexpr int kWidth = 446;
constexpr int kHeight = 325;

QPainterPath star(QPointF c, qreal outer, qreal inner, qreal turn = 0) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? inner : outer;
        const qreal a = turn - std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// One laurel branch: a curved stem with paired leaves, mirrored for the right side.
void laurel(QPainter& p, QPointF base, bool mirror) {
    p.save();
    p.translate(base);
    if (mirror) p.scale(-1, 1);
    const QColor& leaf = theme::pictures().leaf;
    const QColor& leafDark = theme::pictures().leafDark;
    p.setPen(QPen(leafDark, 2));
    QPainterPath stem;
    stem.moveTo(0, 0);
    stem.cubicTo(-40, -10, -60, -50, -50, -90);
    p.drawPath(stem);
    for (int i = 0; i < 7; ++i) {
        const qreal t = (i + 0.5) / 7.0;
        const QPointF at = stem.pointAtPercent(t);
        const qreal angle = stem.angleAtPercent(t);
        for (int side : {-1, 1}) {
            p.save();
            p.translate(at);
            p.rotate(-angle + side * 45);
            QPainterPath l;
            l.moveTo(0, 0);
            l.quadTo(8, -5, 16, 0);
            l.quadTo(8, 5, 0, 0);
            p.setPen(QPen(leafDark, 1));
            p.setBrush(leaf);
            p.drawPath(l);
            p.restore();
        }
    }
    p.restore();
}

}  // namespace

// ---- the name field's character set ----

bool Cp1251Validator::fits(char32_t c) {
    // A control character would break the line it is stored on.
    return c >= 0x20 && c != 0x7F && pipkorn::FitsCp1251(c);
}

QValidator::State Cp1251Validator::validate(QString& input, int&) const {
    refused_ = false;
    for (char32_t c : input.toUcs4())
        if (!fits(c)) {
            refused_ = true;
            return Invalid;
        }
    return Acceptable;
}

// ---- the animation ----

WinnerAnimation::WinnerAnimation(QWidget* parent) : QWidget(parent), timer_(new QTimer(this)) {
    setAttribute(Qt::WA_TranslucentBackground);
    resize(66, 96);
    timer_->setInterval(FrameMs);
    connect(timer_, &QTimer::timeout, this, [this] {
        frame_ = (frame_ + 1) % FrameCount;
        update();
    });
}

void WinnerAnimation::start() {
    frame_ = 0;
    timer_->start();
    update();
}

void WinnerAnimation::stop() { timer_->stop(); }

bool WinnerAnimation::isPlaying() const { return timer_->isActive(); }

QImage WinnerAnimation::frameImage(int frame, qreal scale) {
    QImage img = scaledCanvas(QSize(66, 96), scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal phase = qreal(frame % FrameCount) / FrameCount;
    const theme::PictureInks& ink = theme::pictures();

    // The cup: bowl, handles, stem and a two-step base.
    QLinearGradient metal(0, 0, 66, 0);
    metal.setColorAt(0, ink.goldDark);
    metal.setColorAt(0.35, ink.gold);
    metal.setColorAt(0.5, ink.goldLight);
    metal.setColorAt(0.7, ink.gold);
    metal.setColorAt(1, ink.goldDark);
    p.setPen(QPen(ink.goldEdge, 1.2));
    p.setBrush(metal);
    QPainterPath bowl;
    bowl.moveTo(12, 22);
    bowl.lineTo(54, 22);
    bowl.cubicTo(54, 48, 46, 60, 33, 62);
    bowl.cubicTo(20, 60, 12, 48, 12, 22);
    p.drawPath(bowl);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink.goldDark, 3.5));
    p.drawArc(QRectF(3, 26, 14, 18), 90 * 16, 180 * 16);
    p.drawArc(QRectF(49, 26, 14, 18), -90 * 16, 180 * 16);
    p.setPen(QPen(ink.goldEdge, 1.2));
    p.setBrush(metal);
    p.drawRect(QRectF(29, 62, 8, 12));
    p.drawRoundedRect(QRectF(20, 74, 26, 7), 2, 2);
    p.drawRoundedRect(QRectF(14, 81, 38, 9), 2, 2);

    // A glint that sweeps across the bowl.
    p.save();
    p.setClipPath(bowl);
    const qreal x = -20 + phase * 100;
    QLinearGradient glint(x - 8, 0, x + 8, 0);
    QColor clear = ink.goldGlint;
    clear.setAlpha(0);
    glint.setColorAt(0, clear);
    glint.setColorAt(0.5, ink.goldGlint);
    glint.setColorAt(1, clear);
    p.fillRect(QRectF(0, 0, 66, 96), glint);
    p.restore();

    // Three stars above the cup that grow and fade in turn.
    const QPointF places[] = {{12, 10}, {33, 7}, {54, 10}};
    for (int i = 0; i < 3; ++i) {
        const qreal t = std::fmod(phase + i / 3.0, 1.0);
        const qreal size = 2 + 5 * std::sin(t * std::numbers::pi);
        p.setPen(Qt::NoPen);
        QColor twinkle = ink.twinkle;
        twinkle.setAlpha(int(120 + 135 * std::sin(t * std::numbers::pi)));
        p.setBrush(twinkle);
        p.drawPath(star(places[i], size, size / 2.5, t * std::numbers::pi));
    }
    return img;
}

void WinnerAnimation::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, frameImage(frame_, devicePixelRatioF()));
}

// ---- the still pictures ----

QImage TFormWin::backgroundImage(qreal scale) {
    QImage img = scaledCanvas(QSize(kWidth, kHeight), scale, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const theme::PictureInks& ink = theme::pictures();
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, ink.skyTop);
    sky.setColorAt(1, ink.skyBottom);
    p.fillRect(img.rect(), sky);
    // Soft rays from behind the cup.
    const QPointF centre(226, 120);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 18; ++i) {
        const qreal a = i * std::numbers::pi / 9;
        QPainterPath ray;
        ray.moveTo(centre);
        ray.lineTo(centre + QPointF(600 * std::cos(a - 0.06), 600 * std::sin(a - 0.06)));
        ray.lineTo(centre + QPointF(600 * std::cos(a + 0.06), 600 * std::sin(a + 0.06)));
        ray.closeSubpath();
        p.setBrush(ink.ray);
        p.drawPath(ray);
    }
    QRadialGradient glow(centre, 120);
    QColor glowEnd = ink.glow;
    glowEnd.setAlpha(0);
    glow.setColorAt(0, ink.glow);
    glow.setColorAt(1, glowEnd);
    p.fillRect(img.rect(), glow);
    return img;
}

QImage TFormWin::bannerImage(qreal scale) {
    QImage img = scaledCanvas(QSize(393, 100), scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    laurel(p, QPointF(140, 96), false);
    laurel(p, QPointF(253, 96), true);
    // A ribbon across the top with folded ends.
    const theme::PictureInks& ink = theme::pictures();
    const QColor &red = ink.ribbon, &redDark = ink.ribbonDark;
    p.setPen(QPen(redDark, 1.5));
    p.setBrush(redDark);
    p.drawPolygon(QPolygonF({{40, 30}, {90, 30}, {90, 58}, {40, 58}, {52, 44}}));
    p.drawPolygon(QPolygonF({{353, 30}, {303, 30}, {303, 58}, {353, 58}, {341, 44}}));
    QPainterPath band;
    band.moveTo(80, 22);
    band.quadTo(196, 4, 313, 22);
    band.lineTo(313, 52);
    band.quadTo(196, 34, 80, 52);
    band.closeSubpath();
    QLinearGradient shine(0, 10, 0, 52);
    shine.setColorAt(0, ink.ribbonShine);
    shine.setColorAt(1, red);
    p.setBrush(shine);
    p.drawPath(band);
    // Gold stars along the ribbon.
    p.setPen(QPen(ink.goldDark, 1));
    p.setBrush(ink.gold);
    for (int i = 0; i < 5; ++i) {
        const qreal x = 126 + i * 35.25;
        const qreal t = (x - 80) / 233.0;
        const qreal y = 22 + 30 * 0.5 - 36 * t * (1 - t) + 2;
        p.drawPath(star(QPointF(x, y), 9, 4));
    }
    return img;
}

// ---- the form ----

TFormWin::TFormWin(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FormWin"));
    setModal(true);
    setFixedSize(kWidth, kHeight);

    // The banner is drawn when the form is first shown, not at start-up.
    banner_ = new QLabel(this);
    banner_->setObjectName(QStringLiteral("ImageBanner"));
    banner_->setGeometry(24, 2, 393, 100);

    animation_ = new WinnerAnimation(this);
    animation_->setObjectName(QStringLiteral("ImageCup"));
    animation_->setGeometry(193, 73, 66, 96);

    auto text = [&](const char* name, int x, int y, int px, const QColor& color) {
        auto* l = new ArtLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(px);
        f.setBold(true);
        l->setFont(f);
        l->setTextColor(color);
        l->setOutlineColor(theme::pictures().winnerOutline);
        l->setShadowColor(theme::pictures().winnerOutline);
        l->setShadowDepth(3);
        l->setProperty(theme::kPictureColours, true);
        l->move(x, y);
        return l;
    };
    artWon_ = text("ArtLabelWon", 50, 168, 27, theme::pictures().wonText);
    artPrize_ = text("ArtLabelPrize", 38, 194, 24, theme::pictures().prizeText);
    artWork_ = text("ArtLabelWork", 40, 224, 32, theme::pictures().workText);
    artName_ = text("ArtLabelName", 22, 274, 24, theme::pictures().nameText);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    artName_->setBuddy(Edit1);  // its name for a screen reader
    Edit1->setGeometry(248, 280, 177, 28);
    Edit1->setMaxLength(MaxNameLength);
    validator_ = new Cp1251Validator(Edit1);
    Edit1->setValidator(validator_);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(16);
    f.setBold(true);
    Edit1->setFont(f);
    QPalette pal = Edit1->palette();
    pal.setColor(QPalette::Base, theme::classic().editBack);
    pal.setColor(QPalette::Text, theme::classic().editText);
    Edit1->setPalette(pal);
    Edit1->installEventFilter(this);

    // Why a character was refused: a line over the lower texts, just above the field, until the
    // next edit the field takes. The field refuses for being full too, which needs no words.
    refusal_ = new QLabel(this);
    refusal_->setObjectName(QStringLiteral("LabelRefused"));
    refusal_->setWordWrap(true);
    refusal_->setFrameShape(QFrame::Box);
    refusal_->setMargin(2);
    refusal_->setBackgroundRole(QPalette::ToolTipBase);
    refusal_->setForegroundRole(QPalette::ToolTipText);
    refusal_->setAutoFillBackground(true);
    refusal_->hide();
    connect(Edit1, &QLineEdit::inputRejected, this, [this] {
        if (validator_->takeRefused()) showRefusal(true);
    });
    connect(Edit1, &QLineEdit::textEdited, this, [this] { showRefusal(false); });
    retranslate();
}

void TFormWin::retranslate() {
    setWindowTitle(tr("Слава победителю!!!"));
    banner_->setAccessibleName(tr("Слава победителю"));
    animation_->setAccessibleName(tr("Кубок победителя"));
    artWon_->setText(tr("ВЫ ВЫИГРАЛИ ЭТУ ИГРУ!"));
    artPrize_->setText(tr("и получаете виртуальный приз"));
    artWork_->setText(tr("ЗА УМСТВЕННЫЙ ТРУД!"));
    artName_->setText(tr("Ваше имя, герой:"));
    refusal_->setText(
        tr("Этот знак в таблицу победителей не записать: только буквы, цифры и знаки кодировки Windows-1251"));
    const int width = kWidth - 2 * 10;
    refusal_->setGeometry(10, Edit1->y() - 2 - refusal_->heightForWidth(width), width, refusal_->heightForWidth(width));
    if (refusal_->isVisibleTo(this)) showRefusal(true);
}

void TFormWin::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void TFormWin::showRefusal(bool shown) {
    refusal_->setVisible(shown);
    if (shown) refusal_->raise();
    // The field's description changes as the line shows, so a screen reader says it at once.
    Edit1->setAccessibleDescription(shown ? refusal_->text() : QString());
}

void TFormWin::showEvent(QShowEvent* event) {
    // The pictures are drawn at the screen's pixels.
    if (banner_->pixmap().isNull() || banner_->pixmap().devicePixelRatio() != devicePixelRatioF())
        banner_->setPixmap(QPixmap::fromImage(bannerImage(devicePixelRatioF())));
    centreOnScreen(*this);
    FormActivate();
    QDialog::showEvent(event);
}

void TFormWin::FormActivate() {
    animation_->start();
    Edit1->clear();
    showRefusal(false);
    Edit1->setEnabled(true);
    Edit1->setFocus(Qt::OtherFocusReason);
}

bool TFormWin::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter and Esc both close the form and keep the name typed.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormWin::done(int result) {
    animation_->stop();
    winnerName_ = QString::fromStdString(pipkorn::WinnerNameOf(Edit1->text().toStdString()));
    QDialog::done(result);
}

void TFormWin::paintEvent(QPaintEvent*) {
    static QImage background;
    if (background.isNull() || background.devicePixelRatio() != devicePixelRatioF())
        background = backgroundImage(devicePixelRatioF());
    QPainter p(this);
    p.drawImage(0, 0, background);
}

}  // namespace pipkorn::ui
