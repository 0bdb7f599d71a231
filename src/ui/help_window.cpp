// TFormAbout: the help window with the About page and its credits, the rules and the history.
#include "ui/help_window.h"
#include "ui/window_place.h"

#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "core/texts.h"
#include "core/version.h"
#include "ui/activation.h"
#include "ui/event_wait.h"
#include "ui/help_texts.h"
#include "ui/pictures.h"
#include "ui/readme_viewer.h"
#include "ui/theme.h"
#include "ui/widgets/bevel.h"
#include "ui/widgets/color_button.h"
#include "ui/widgets/grad_label.h"
#include "ui/widgets/shadow_label.h"
#include "ui/widgets/url_label.h"

namespace pipkorn::ui {

namespace {

// These references are bound once, before main runs, to the colours of theme::classic(). The
// credits are the exception: StopShow and Timer2Timer ask theme::skin() each time they need a
// colour.
const QColor& FormColor = theme::classic().form;
const QColor& PagePressed = theme::classic().pagePressed;
const QColor& LinkColor = theme::classic().link;
const QColor& LinkPressed = theme::classic().linkPressed;
const QColor& Ink = theme::classic().text;

// The arrows' x runs from 112 to 120. An arrow is 17 wide, so it stays between the portraits,
// which end at 108, and the name links, which start at 164.
constexpr int ArrowLeft = 112;
constexpr int ArrowRight = 120;

// Sizes are in pixels because the whole window is laid out in fixed pixel rectangles; a point size
// would grow with the screen's resolution and outgrow labels only 13 high.
QFont uiFont(int pixels, bool bold = false) {
    return theme::pixelFont({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}, pixels, bold);
}

// Sets both roles, since a label draws with WindowText and an edit field with Text. The rest of
// the widget's palette is kept.
void setTextColor(QWidget* w, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    w->setPalette(p);
}

// All pages share one rectangle under the row of page labels, so they lie on top of one another
// and showPage decides which is seen. The rectangle ends at y 369, inside the window's height of
// 370.
QWidget* makePage(const char* name, QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QString::fromLatin1(name));
    page->setGeometry(0, 32, 337, 337);
    page->setAutoFillBackground(true);
    return page;
}

// Builds the read-only text field that fills a page but for a left margin of 8 pixels.
QPlainTextEdit* makeMemo(const char* name, const QString& text, QWidget* page) {
    auto* memo = new QPlainTextEdit(page);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setGeometry(8, 0, 329, 337);
    memo->setFrameShape(QFrame::NoFrame);
    // Must come before the interaction flags are set: setReadOnly puts in its own set of flags,
    // which would take the keyboard caret away again.
    memo->setReadOnly(true);
    // A caret to read by, line by line, and Tab on to the next control.
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setTabChangesFocus(true);
    // The texts are already broken by hand. Wrapping catches the lines that a wider font pushes
    // past the edge, which would be out of reach with the horizontal scroll bar off.
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette p = memo->palette();
    // The field fills its background with Base, not Window, so this is the role that makes it
    // blend into the form.
    p.setColor(QPalette::Base, FormColor);
    p.setColor(QPalette::Text, Ink);
    memo->setPalette(p);
    memo->setPlainText(text);
    return memo;
}

// The caller gives only x and width; every label sits at y 8 and ends at 21, just above the bevel
// line at 24. Which label is bold is not settled here but by the click handlers.
UrlLabel* makePageLabel(const char* name, const QString& text, int x, int width, QWidget* parent) {
    auto* label = new UrlLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(x, 8, width, 13);
    label->setAlignment(Qt::AlignCenter);
    label->setNormalColor(Ink);
    label->setActiveColor(PagePressed);
    label->setPageTab(true);
    return label;
}

// The address is appended to the scheme as it stands, so mail must be a bare address. The caller
// chooses a y that matches the arrow beside the link.
UrlLabel* makeNameLink(const char* name, const QString& text, const QString& mail, int y, int width, QWidget* parent) {
    auto* link = new UrlLabel(text, parent);
    link->setObjectName(QString::fromLatin1(name));
    link->setGeometry(164, y, width, 13);
    link->setNormalColor(LinkColor);
    link->setActiveColor(LinkPressed);
    link->setUnderlined(true);
    link->setUrl(QUrl(QStringLiteral("mailto:") + mail));
    return link;
}

// A thick arrow pointing left, at the portrait beside its name.
QPixmap arrowPicture(const QColor& ink, qreal scale) {
    QImage pm = scaledCanvas(QSize(17, 17), scale, QImage::Format_ARGB32_Premultiplied);
    // The canvas has an alpha channel and starts out transparent, so the page shows through around
    // the arrow.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The outline starts at the tip (1, 8.5) and is symmetrical about y 8.5: the head spans 2 to
    // 15 and the shaft 6 to 11.
    const QPointF pts[] = {{1, 8.5}, {8, 2}, {8, 6}, {16, 6}, {16, 11}, {8, 11}, {8, 15}};
    p.drawPolygon(pts, 7);
    // Drawing has to be finished before the image is turned into a pixmap.
    p.end();
    return QPixmap::fromImage(pm);
}

// Our own drawing of a team member at work: a cartoon head and shoulders.
QPixmap portrait(QSize size, const theme::PictureInks::Sitter& sitter, bool glasses, qreal scale) {
    // Paints from back to front: backdrop, shoulders, neck, head, hair, face, frame. Most
    // positions are fractions of the size, so one drawing serves both the 100 x 104 and the 100 x
    // 94 picture.
    const theme::PictureInks& ink = theme::pictures();
    const QColor& backdrop = sitter.backdrop;
    const QColor& shirt = sitter.shirt;
    const QColor& hair = sitter.hair;
    QImage pm = scaledCanvas(size, scale, QImage::Format_RGB32);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, size.height());
    bg.setColorAt(0, backdrop.lighter(130));
    bg.setColorAt(1, backdrop.darker(115));
    p.fillRect(QRect(QPoint(0, 0), size), bg);

    const qreal w = size.width();
    const qreal h = size.height();
    const QColor& skin = ink.faceSkin;
    // shoulders
    p.setPen(QPen(shirt.darker(140), 1.5));
    p.setBrush(shirt);
    // The body reaches down to 1.12 of the height, past the lower edge: at a height of 104 it runs
    // from about 75 to 116, and the picture's edge cuts it off.
    p.drawRoundedRect(QRectF(w * 0.12, h * 0.72, w * 0.76, h * 0.4), w * 0.2, w * 0.2);
    // neck and head
    p.setPen(QPen(skin.darker(130), 1.2));
    p.setBrush(skin);
    // The neck spans 0.60 to 0.74 of the height. Its lower end overlaps the shoulders, which start
    // at 0.72, and the head drawn next covers its top down to 0.66.
    p.drawRect(QRectF(w * 0.43, h * 0.6, w * 0.14, h * 0.14));
    const QRectF head(w * 0.3, h * 0.22, w * 0.4, h * 0.44);
    p.drawEllipse(head);
    // hair
    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    QPainterPath cap;
    // The first curve goes over the top of the head from left to right, the second comes back
    // lower down as the hairline, so the filled shape leaves the face free.
    cap.moveTo(head.left() - 1, head.center().y());
    cap.cubicTo(head.left() - 2, head.top() - h * 0.06, head.right() + 2, head.top() - h * 0.06, head.right() + 1,
                head.center().y());
    cap.cubicTo(head.right() - w * 0.05, head.top() + h * 0.08, head.left() + w * 0.08, head.top() + h * 0.1,
                head.left() - 1, head.center().y());
    p.drawPath(cap);
    // eyes and smile
    const qreal eyeY = head.top() + head.height() * 0.5;
    p.setBrush(ink.eyes);
    p.drawEllipse(QPointF(head.left() + head.width() * 0.32, eyeY), 2.2, 2.6);
    p.drawEllipse(QPointF(head.left() + head.width() * 0.68, eyeY), 2.2, 2.6);
    if (glasses) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink.glasses, 1.4));
        p.drawEllipse(QPointF(head.left() + head.width() * 0.32, eyeY), 6, 5);
        p.drawEllipse(QPointF(head.left() + head.width() * 0.68, eyeY), 6, 5);
        // The bridge joins the inner rims, hence the 6, the lenses' horizontal radius. At a width
        // of 100 the eyes are at 42.8 and 57.2, and the bridge runs from 48.8 to 51.2.
        p.drawLine(QPointF(head.left() + head.width() * 0.32 + 6, eyeY), QPointF(head.left() + head.width() * 0.68 - 6, eyeY));
    }
    p.setPen(QPen(ink.mouth, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. From
    // 200 degrees over 140 the arc passes 270, the lowest point, which makes it a smile.
    p.drawArc(QRectF(head.left() + head.width() * 0.3, head.top() + head.height() * 0.58, head.width() * 0.4,
                     head.height() * 0.22),
              200 * 16, 140 * 16);
    // frame
    p.setPen(QPen(ink.portraitFrame, 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the one-pixel pen exactly on the outermost row and column.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    p.end();
    return QPixmap::fromImage(pm);
}

// The label stays empty here; finishForShow gives it its portrait.
QLabel* makePicture(const char* name, const QRect& place, QWidget* parent) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setGeometry(place);
    return picture;
}

QLabel* makeArrow(const char* name, int x, int y, QWidget* parent) {
    auto* arrow = new QLabel(parent);
    arrow->setObjectName(QString::fromLatin1(name));
    arrow->setGeometry(x, y, 17, 17);
    arrow->setPixmap(arrowPicture(Ink, parent->devicePixelRatioF()));
    return arrow;
}

}  // namespace

// Builds the window with fixed positions and no layouts, so a changed size or text has to be
// checked against its neighbours by hand. The credits are not started here, and the portraits and
// the heading's final width are left to finishForShow.
TFormAbout::TFormAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormAbout"));
    setWindowTitle(QStringLiteral("Справка"));
    setFixedSize(338, 370);
    setSizeGripEnabled(false);
    setFont(uiFont(11));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, FormColor);
    pal.setColor(QPalette::WindowText, Ink);
    // setPalette sends a PaletteChange event at once, before the arrows exist; that is why
    // changeEvent tests them for null.
    setPalette(pal);
    setAutoFillBackground(true);

    labelAbout_ = makePageLabel("LabelAbout", QStringLiteral("О программе"), 0, 97, this);
    labelPravila_ = makePageLabel("LabelPravila", QStringLiteral("Правила игры"), 110, 100, this);
    labelHistory_ = makePageLabel("LabelHistory", QStringLiteral("История версий"), 226, 100, this);
    connect(labelAbout_, &UrlLabel::clicked, this, &TFormAbout::LabelAboutClick);
    connect(labelPravila_, &UrlLabel::clicked, this, &TFormAbout::LabelPravilaClick);
    connect(labelHistory_, &UrlLabel::clicked, this, &TFormAbout::LabelHistoryClick);

    auto* clrBevel1 = new Bevel(Bevel::Shape::TopLine, BevelStyle::Lowered, this);
    clrBevel1->setObjectName(QStringLiteral("ClrBevel1"));
    clrBevel1->setColor(FormColor);
    clrBevel1->setGeometry(0, 24, 337, 2);

    panelPravila_ = makePage("PanelPravila", this);
    memo1_ = makeMemo("Memo1", rulesText(), panelPravila_);
    memo1_->setAccessibleName(QStringLiteral("Правила игры"));
    panelHistory_ = makePage("PanelHistory", this);
    memo2_ = makeMemo("Memo2", historyText(), panelHistory_);
    memo2_->setAccessibleName(QStringLiteral("История версий"));
    panelAbout_ = makePage("PanelAbout", this);

    // The About page; its portraits are drawn when the window is first shown.
    image1_ = makePicture("Image1", QRect(8, 8, 100, 104), panelAbout_);
    image2_ = makePicture("Image2", QRect(8, 120, 100, 94), panelAbout_);
    image1_->setAccessibleName(QStringLiteral("Портрет разработчика"));
    image2_->setAccessibleName(QStringLiteral("Портрет руководителя проекта"));

    maxGradLabel1_ = new GradLabel(QStringLiteral("PIPKORN"), panelAbout_);
    maxGradLabel1_->setObjectName(QStringLiteral("MaxGradLabel1"));
    maxGradLabel1_->setGeometry(144, 10, 167, 36);
    QFont heading;
    heading.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    heading.setPixelSize(32);
    heading.setBold(true);
    maxGradLabel1_->setFont(heading);
    maxGradLabel1_->setColors(theme::classic().headingInk, theme::classic().headingGlow, FormColor);

    labelver_ = new QLabel(panelAbout_);
    labelver_->setObjectName(QStringLiteral("Labelver"));
    labelver_->setGeometry(120, 44, 217, 13);
    labelver_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    labelver_->setFont(uiFont(11, true));
    setTextColor(labelver_, theme::classic().versionText);

    auto* label1 = new QLabel(QStringLiteral("Программку нацарапал"), panelAbout_);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->move(168, 80);
    label1->adjustSize();

    // The two arrows start at opposite ends of their range. On the first tick this one moves to
    // 113 while the other jumps back to 112, so from then on the second follows one pixel behind.
    label3_ = makeArrow("Label3", ArrowLeft, 96, panelAbout_);
    urlLabel1_ = makeNameLink("UrlLabel1", QStringLiteral("Разработчик Pipkorn"), QStringLiteral("developer@example.org"),
                              96, 136, panelAbout_);
    urlLabel2_ = makeNameLink("UrlLabel2", QStringLiteral("Руководитель проекта"), QStringLiteral("lead@example.org"), 128,
                              135, panelAbout_);
    label4_ = makeArrow("Label4", ArrowRight, 128, panelAbout_);

    auto* label2 = new QLabel(QStringLiteral("попросил это сделать"), panelAbout_);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->move(172, 144);
    label2->adjustSize();

    color95Button1_ = new ColorButton(QStringLiteral("Прочитай меня !"), panelAbout_);
    color95Button1_->setObjectName(QStringLiteral("Color95Button1"));
    color95Button1_->setGeometry(176, 176, 105, 25);
    color95Button1_->setFaceColor(FormColor);
    color95Button1_->setTextColor(theme::classic().readmeButtonText);
    color95Button1_->setHoverLightening(24);
    // Its focus shows in the caption's colour, whatever the style does with the focus.
    color95Button1_->setTextColorFocusFrame(true);
    connect(color95Button1_, &QPushButton::clicked, this, &TFormAbout::Color95Button1Click);

    auto* clrBevel2 = new Bevel(Bevel::Shape::Box, BevelStyle::Lowered, panelAbout_);
    clrBevel2->setObjectName(QStringLiteral("ClrBevel2"));
    clrBevel2->setColor(FormColor);
    clrBevel2->setGeometry(8, 224, 321, 110);

    labelt_ = new ShadowLabel(panelAbout_);
    labelt_->setObjectName(QStringLiteral("labelt"));
    // Lies inside the lowered box drawn above, which covers 8 to 329 across and 224 to 334 down.
    labelt_->setGeometry(16, 248, 305, 73);
    labelt_->setFont(uiFont(11, true));
    labelt_->setShadowColor(theme::classic().creditsShadow);
    labelt_->setTextColor(Ink);
    // The credits type themselves letter by letter; a reader gets them whole, not each letter.
    labelt_->setAccessibleName(QStringLiteral("Благодарности"));
    labelt_->setAccessibleDescription(CreditTexts().join(u' '));

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(ArrowPeriod);
    connect(timer1_, &QTimer::timeout, this, &TFormAbout::Timer1Timer);
    timer1_->start();

    timer2_ = new QTimer(this);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    timer2_->setInterval(CreditsPeriod);
    // Left stopped on purpose: StartShow starts it when the window becomes active or the About
    // page is chosen.
    connect(timer2_, &QTimer::timeout, this, &TFormAbout::Timer2Timer);

    // FormCreate
    labelver_->setText(QStringLiteral("v." PIPKORN_VERSION ", " PIPKORN_VERSION_DATE));
    // Calls showPage and setBold directly, not LabelAboutClick, which would also start the credits
    // in a window nobody has opened yet.
    showPage(Page::About);
    labelAbout_->setBold(true);
}

// The viewer is made on first use and kept, so later calls return the same one. It gets this
// window as its parent.
TForm6* TFormAbout::readmeViewer() {
    if (!readmeViewer_) readmeViewer_ = new TForm6(this);
    return readmeViewer_;
}

// Runs the same handler as a click on the page's label, so page, bold label and credits agree
// before the window opens. Blocks until the window is closed and returns the dialog's result.
int TFormAbout::execOnPage(Page page) {
    switch (page) {
        case Page::About: LabelAboutClick(); break;
        case Page::Pravila: LabelPravilaClick(); break;
        case Page::History: LabelHistoryClick(); break;
    }
    return exec();
}

int TFormAbout::MHelpAboutClick() { return execOnPage(Page::About); }
int TFormAbout::MHelpPravClick() { return execOnPage(Page::Pravila); }
int TFormAbout::MHelpStoryClick() { return execOnPage(Page::History); }

// Switches only the panels and page_. The bold label and the credits are the caller's business, so
// a page change by the user goes through the Label...Click methods.
void TFormAbout::showPage(Page page) {
    page_ = page;
    QWidget* shown = page == Page::About ? panelAbout_ : page == Page::Pravila ? panelPravila_ : panelHistory_;
    shown->raise();
    // The pages under it are hidden too, so that Tab and a screen reader find only the one shown.
    for (QWidget* panel : {panelAbout_, panelPravila_, panelHistory_}) panel->setVisible(panel == shown);
}

// Does more than its name says: it also stops the credits. Every page switch starts here, so
// leaving the About page ends a step that is still typing.
void TFormAbout::RemoveBold() {
    labelAbout_->setBold(false);
    labelPravila_->setBold(false);
    labelHistory_->setBold(false);
    StopShow();
}

// The only page handler that starts the credits again; they begin anew at the first one, even if
// the About page was already showing.
void TFormAbout::LabelAboutClick() {
    RemoveBold();
    showPage(Page::About);
    labelAbout_->setBold(true);
    StopShow();
    StartShow();
}

void TFormAbout::LabelPravilaClick() {
    RemoveBold();
    showPage(Page::Pravila);
    labelPravila_->setBold(true);
}

void TFormAbout::LabelHistoryClick() {
    RemoveBold();
    showPage(Page::History);
    labelHistory_->setBold(true);
}

// Runs on each activation, so coming back from the readme viewer or a message box restarts the
// credits from the first.
void TFormAbout::FormActivate() { StartShow(); }

void TFormAbout::FormClose() { StopShow(); }

// The new serial makes a step that is waiting in pause() give up. Text already in the label stays
// until the first tick, one CreditsPeriod later, wipes it away.
void TFormAbout::StartShow() {
    ++showSerial_;
    creditIndex_ = 1;
    timer2_->start();
}

// Puts the credits in their rest state: timer off, first credit next, label empty and in the
// skin's text colour. Calling it twice in a row does no harm, as the serial only has to differ
// from the one a running step remembers.
void TFormAbout::StopShow() {
    ++showSerial_;
    timer2_->stop();
    creditIndex_ = 1;
    labelt_->setText(QString());
    labelt_->setTextColor(theme::skin().text);
}

QString TFormAbout::creditLine() const { return labelt_->text(); }

QColor TFormAbout::creditColor() const { return labelt_->textColor(); }

// Events are handled during this wait, so clicks, closing and further timer ticks can all run in
// the middle of Timer2Timer. Anything read before a pause may be out of date after it.
void TFormAbout::pause() { waitWithEvents(1); }

// One tick plays one whole step: wipe the old credit, change the colour, type the next one. The
// method stays on the stack through many short pauses.
void TFormAbout::Timer2Timer() {
    // A tick that arrives while a step still types (from a pause's event handling) is dropped.
    if (creditStepRunning_) return;
    // There must be no return between here and the reset at the end, or every later tick would be
    // dropped and the credits would stand still.
    creditStepRunning_ = true;
    const unsigned serial = showSerial_;
    // A page switch, a restart or closing during a pause leaves the rest state to StopShow
    // or StartShow: the step under way ends there instead of writing into the cleared label.
    const auto overtaken = [&] { return showSerial_ != serial; };

    // The index counts from 1. At CreditCount + 1 nothing is wiped or typed, so the last credit
    // stays up for one more period before the round begins again.
    if (creditIndex_ <= CreditCount) {
        const QString shown = labelt_->text();
        const int len = static_cast<int>(shown.size());
        // Wipes from both ends, one character each per pass, always cutting from the saved text:
        // "ABCD" becomes "BC", then "C", then empty. An empty label, as after StopShow, skips the
        // loop.
        for (int k = 2; k <= len && !overtaken(); ++k) {
            labelt_->setText(shown.mid(k - 1, len - k));
            pause();
        }
        if (!overtaken()) {
            const theme::Skin& skin = theme::skin();
            // Navy and maroon take turns. Any other colour, such as the text colour set by
            // StopShow, leads to navy.
            labelt_->setTextColor(labelt_->textColor() == skin.creditsNavy ? skin.maroon : skin.creditsNavy);
            const QString& next = CreditTexts().at(creditIndex_ - 1);
            // The serial is tested after each pause and before the next write, so a label that
            // StopShow cleared meanwhile stays empty.
            for (int i = 1; i <= next.size() && !overtaken(); ++i) {
                labelt_->setText(next.left(i));
                pause();
            }
        }
    }
    // An overtaken step must not advance the index: StopShow or StartShow has just set it to 1,
    // and the first credit would be skipped.
    if (!overtaken()) {
        ++creditIndex_;
        if (creditIndex_ > CreditCount + 1) creditIndex_ = 1;
    }
    creditStepRunning_ = false;
}

// Each arrow takes nine positions, 112 to 120, and then jumps back to the left.
void TFormAbout::Timer1Timer() {
    for (QLabel* arrow : {label3_, label4_}) {
        if (arrow->x() >= ArrowRight)
            arrow->move(ArrowLeft, arrow->y());
        else
            arrow->move(arrow->x() + 1, arrow->y());
    }
}

// The viewer is created even if the file turns out to be missing, because it is the one that knows
// the path. A directory of that name counts as missing too.
void TFormAbout::Color95Button1Click() {
    TForm6* viewer = readmeViewer();
    if (QFileInfo(viewer->readmePath()).isFile()) {
        viewer->exec();
        // Back to the help window, whose activation restarts the credits; not every window
        // system hands the focus back to it by itself.
        activateWindow();
        return;
    }
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(text::CapReadmeMissing.str()),
                    QString::fromStdString(text::ReadmeMissing.str()), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("ReadmeMissingBox"));
    box.exec();
}

// The base class handles the event first, so the palette read below is the new one. The arrows may
// still be null, since the constructor sets the palette before it makes them.
void TFormAbout::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The arrows are pictures: drawn again in the text colour of a new skin.
    if (event->type() == QEvent::PaletteChange)
        for (QLabel* arrow : {label3_, label4_})
            if (arrow) arrow->setPixmap(arrowPicture(palette().color(QPalette::WindowText), devicePixelRatioF()));
    if (becameActive(*this, *event)) FormActivate();
}

// What only a shown window needs, left out of start-up: measuring the heading loads its font,
// and the portraits are drawn in code.
void TFormAbout::finishForShow() {
    if (finishedForShow_) return;
    finishedForShow_ = true;
    QFont heading = maxGradLabel1_->font();
    // Where the serif stand-in runs wider than the heading's box, narrow the letters rather than clip them.
    const int advance = QFontMetrics(heading).horizontalAdvance(maxGradLabel1_->text());
    // Four pixels of the box are kept free. With the box 167 wide, an advance of 200 gives 163 *
    // 100 / 200 = 81 percent; rounding down errs on the narrow side.
    if (advance > maxGradLabel1_->width() - 4) {
        heading.setStretch((maxGradLabel1_->width() - 4) * 100 / advance);
        maxGradLabel1_->setFont(heading);
    }
    // These sizes repeat the geometry that the constructor gives image1_ and image2_; change them
    // together.
    image1_->setPixmap(portrait(QSize(100, 104), theme::pictures().sitters[0], true, devicePixelRatioF()));
    image2_->setPixmap(portrait(QSize(100, 94), theme::pictures().sitters[1], false, devicePixelRatioF()));
}

// The portraits and the heading are finished before the base class handles the event, so they are
// ready for the first painting. The window is centred anew at each showing.
void TFormAbout::showEvent(QShowEvent* event) {
    finishForShow();
    QDialog::showEvent(event);
    centreOnScreen(*this);
}

// Accepting, rejecting, Esc and the close button of a QDialog all end up here, so this one place
// stops the credits. It does so before the dialog is hidden, and a step waiting in a pause then
// ends without writing.
void TFormAbout::done(int result) {
    FormClose();
    QDialog::done(result);
}

const QStringList& TFormAbout::CreditTexts() { return help::creditTexts(); }

QString TFormAbout::rulesText() { return help::rulesText(); }

QString TFormAbout::historyText() { return help::historyText(); }

}  // namespace pipkorn::ui
