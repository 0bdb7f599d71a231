// The small widgets: coloured button, outlined label, wallpaper, bevels and the tool-tip look.
#include <QEnterEvent>
#include <QPainter>
#include <QTest>
#include <QToolTip>

#include "support/test_classes.h"
#include "ui/widgets/art_label.h"
#include "ui/widgets/bevel.h"
#include "ui/widgets/color_button.h"
#include "ui/widgets/tooltip_style.h"
#include "ui/widgets/wallpaper.h"

using namespace pipkorn::ui;

using namespace pipkorn;

namespace {

// Checks the small widgets by painting them into an image and comparing single pixels or counts of
// a colour, beside what their getters report. renderOf makes the image, hover fakes the mouse
// coming and going, and countColour finds how much of a colour was painted. Each test builds its
// own widgets and sets the sizes, colours or fonts its numbers depend on. The widgets are never
// shown, so no test waits for a window.
QImage renderOf(QWidget& w) {
    QImage image(w.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Without DrawWindowBackground the transparent fill survives wherever the widget paints
    // nothing, which the alpha checks below rely on.
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Sends the enter or leave event straight to the widget, so the result does not depend on where
// the real pointer is.
void hover(QWidget& w, bool in) {
    if (in) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), w.mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(&w, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&w, &leave);
    }
}

// Counts exact matches only, so antialiased edge pixels are left out; a null area means the whole
// image. QRect's bottom() and right() are the last pixels inside it, hence the <= in both loops.
int countColour(const QImage& image, const QColor& colour, QRect area = {}) {
    if (area.isNull()) area = image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
}

}  // namespace

class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    // The greys fit weights of 0.2 red, 0.5 green and 0.3 blue, rounded to the nearest whole:
    // olive gives 25.6 + 64 = 89.6, so 90.
    void greyRuleChoosesTheTextColour_data() {
        QTest::addColumn<QColor>("face");
        QTest::addColumn<int>("grey");
        QTest::addColumn<QColor>("text");
        QTest::newRow("ButtonNew maroon") << QColor(0x800000) << 26 << QColor(Qt::white);
        QTest::newRow("ButtonCloseWin") << QColor(0xFFA980) << 174 << QColor(Qt::black);
        QTest::newRow("olive") << QColor(0x808000) << 90 << QColor(Qt::white);
        // This row and the next pin the switch of text colour: 255 / 2 = 127.5 rounds to 128 and
        // gets black, 254 / 2 = 127 still gets white.
        QTest::newRow("lime rounds up to 128") << QColor(0x00FF00) << 128 << QColor(Qt::black);
        QTest::newRow("just below") << QColor(0x00FE00) << 127 << QColor(Qt::white);
        QTest::newRow("About button face") << QColor(0xCEA897) << 171 << QColor(Qt::black);
    }
    void greyRuleChoosesTheTextColour() {
        QFETCH(QColor, face);
        QFETCH(int, grey);
        QFETCH(QColor, text);
        QCOMPARE(ColorButton::greyValue(face), grey);
        ColorButton button(QStringLiteral("Начнём!"));
        button.setFaceColor(face);
        QCOMPARE(button.textColor(), text);
    }

    // A text colour set by hand also turns the automatic choice off. Turning it on again drops
    // that colour for the grey rule's: this face has grey 171, so black.
    void explicitTextColourWins() {
        ColorButton button(QStringLiteral("Прочитай меня !"));
        button.setFaceColor(QColor(0xCEA897));
        button.setTextColor(QColor(0x80503C));
        QCOMPARE(button.textColor(), QColor(0x80503C));
        QVERIFY(!button.autoTextColor());
        button.setAutoTextColor(true);
        QCOMPARE(button.textColor(), QColor(Qt::black));
    }

    void faceLightensUnderTheMouseOnlyWhenEnabled() {
        ColorButton button(QStringLiteral("Добавить"));
        button.setFaceColor(QColor(0x008000));
        button.resize(161, 33);
        const QPoint facePoint(3, 3);  // inside the edge, clear of the text
        QCOMPARE(renderOf(button).pixelColor(facePoint), QColor(0x008000));

        hover(button, true);
        QVERIFY(button.isHovered());
        // Hovering adds 24 to each channel, so green goes from 128 to 152.
        QCOMPARE(button.currentFaceColor(), QColor(24, 0x80 + 24, 24));
        QCOMPARE(renderOf(button).pixelColor(facePoint), QColor(24, 0x80 + 24, 24));

        // No leave event has been sent yet, so the plain face here comes from the disabled state
        // alone.
        button.setEnabled(false);
        QCOMPARE(renderOf(button).pixelColor(facePoint), QColor(0x008000));
        button.setEnabled(true);
        hover(button, false);
        QCOMPARE(renderOf(button).pixelColor(facePoint), QColor(0x008000));

        // Channels stop at 255.
        button.setFaceColor(QColor(0xFFA980));
        hover(button, true);
        // Red is already 255 and stays there, while green and blue still gain their 24.
        QCOMPARE(button.currentFaceColor(), QColor(0xFF, 0xA9 + 24, 0x80 + 24));
    }

    void textIsDrawnInTheChosenColour() {
        ColorButton button(QStringLiteral("Начнём!"));
        QFont font = button.font();
        // A size in pixels keeps the letters the same height whatever the screen's resolution.
        font.setPixelSize(13);
        font.setBold(true);
        button.setFont(font);
        button.setFaceColor(QColor(0x800000));
        button.resize(161, 33);
        // Leaves out 20 pixels at each side and 6 above and below of the 161 by 33 button, so the
        // edge's own colours are not counted as text.
        const QRect middle(20, 6, 121, 21);
        QVERIFY(countColour(renderOf(button), Qt::white, middle) > 5);
        button.setFaceColor(QColor(0xFFA980));
        const QImage light = renderOf(button);
        QVERIFY(countColour(light, Qt::black, middle) > 5);
        // No white at all shows that the text changed colour with the face and was not merely
        // painted over.
        QCOMPARE(countColour(light, Qt::white, middle), 0);
    }

    void artLabelOutlinesAndCastsItsShadowDownRight() {
        QWidget parent;
        ArtLabel label(QStringLiteral("Начнём?"), &parent);
        QFont font = label.font();
        font.setPixelSize(19);
        font.setBold(true);
        label.setFont(font);
        label.setTextColor(Qt::white);
        label.setOutlineColor(QColor(Qt::red));
        label.setShadowColor(QColor(Qt::blue));
        label.setShadowDepth(3);

        // The label sizes itself to its text: a longer text makes it wider, but one line keeps its
        // height.
        const QSize shortSize = label.size();
        QCOMPARE(shortSize, label.sizeHint());
        label.setText(QStringLiteral("Начнём? Начнём?"));
        QVERIFY(label.width() > shortSize.width());
        QCOMPARE(label.height(), shortSize.height());

        const QImage image = renderOf(label);
        QVERIFY(countColour(image, Qt::white) > 20);
        QVERIFY(countColour(image, Qt::red) > 20);
        QVERIFY(countColour(image, Qt::blue) > 20);
        // The shadow falls down and to the right, so the bottom left corner is the place it leaves
        // bare.
        QCOMPARE(qAlpha(image.pixel(0, image.height() - 1)), 0);  // background stays see-through

        // The rightmost and lowest painted pixels belong to the shadow, not to the letters.
        int right = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0) right = std::max(right, x), bottom = std::max(bottom, y);
        // Edge pixels are antialiased, so judge them by their hue.
        auto shadowish = [&image](int x, int y) {
            // Blue must lead both red and green by more than 64, which the white letters and the
            // red outline fail. pixel() gives colours not multiplied by alpha, so a faint edge
            // pixel keeps its hue.
            const QRgb c = image.pixel(x, y);
            return qAlpha(c) > 0 && qBlue(c) > qRed(c) + 64 && qBlue(c) > qGreen(c) + 64;
        };
        // Every painted pixel in the last column, and then in the last row, must be shadow; one
        // pixel of outline there would mean the shadow is too short or goes the wrong way.
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(right, y)) > 0) QVERIFY2(shadowish(right, y), qPrintable(QString("right edge y %1").arg(y)));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, bottom)) > 0) QVERIFY2(shadowish(x, bottom), qPrintable(QString("bottom edge x %1").arg(x)));
    }

    void artLabelFollowsFontChanges() {
        ArtLabel label(QStringLiteral("1.   Скромный гений"));
        const QSize before = label.size();
        QFont font = label.font();
        font.setPointSize(font.pointSize() * 2);
        label.setFont(font);
        QVERIFY(label.width() > before.width() && label.height() > before.height());
        // With automatic sizing off, a new text must leave the size given by hand alone.
        label.setAutoSize(false);
        label.resize(40, 10);
        label.setText(QStringLiteral("Десятка лучших:"));
        QCOMPARE(label.size(), QSize(40, 10));
    }

    void wallpaperTilesFromItsCorner() {
        QImage pattern(16, 8, QImage::Format_RGB32);
        // Red tells the column and green the row, so no two pixels of the tile are alike and a
        // shift by even one pixel shows.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) pattern.setPixel(x, y, qRgb(x * 16, y * 32, 77));
        Wallpaper wall(QPixmap::fromImage(pattern));
        wall.resize(100, 50);
        const QImage image = renderOf(wall);
        // The points take in both corners of the first tile, the start of the next one across and
        // down, and tiles cut off by the edge: (37, 21) must show tile pixel (5, 5).
        for (const QPoint p : {QPoint(0, 0), QPoint(15, 7), QPoint(16, 8), QPoint(37, 21), QPoint(99, 49)})
            QCOMPARE(image.pixel(p), pattern.pixel(p.x() % 16, p.y() % 8));
    }

    void colorPanelShadesItsBevelsFromItsColour() {
        ColorPanel panel;
        panel.setColor(QColor(0x008000));
        panel.setBevelOuter(BevelStyle::Raised);
        panel.setBevelInner(BevelStyle::Lowered);
        panel.resize(40, 30);
        // Each bevel takes one pixel on every side, so two leave 40 - 4 by 30 - 4; with the inner
        // one gone, 38 by 28 is left.
        QCOMPARE(panel.contentsRect(), QRect(2, 2, 36, 26));
        const QImage image = renderOf(panel);
        // The shades are the panel's colour with 64 added to or taken from each channel, held
        // within 0 to 255: green 128 gives 192 and 64, while red 0 gives 64 and 0.
        const QColor light(64, 192, 64), dark(0, 64, 0);
        QCOMPARE(image.pixelColor(0, 0), light);          // outer raised: light top-left
        QCOMPARE(image.pixelColor(39, 15), dark);         // dark right and bottom
        QCOMPARE(image.pixelColor(20, 29), dark);
        QCOMPARE(image.pixelColor(1, 10), dark);          // inner lowered: dark top-left
        QCOMPARE(image.pixelColor(38, 10), light);        // light bottom-right
        QCOMPARE(image.pixelColor(20, 15), QColor(0x008000));
        panel.setBevelInner(BevelStyle::None);
        QCOMPARE(panel.contentsRect(), QRect(1, 1, 38, 28));
    }

    void etchedLineIsADarkAndALightLineAndIgnoresTheMouse() {
        EtchedLine line;
        line.setColor(QColor(0xDABDB1));
        line.resize(50, 17);
        QVERIFY(line.testAttribute(Qt::WA_TransparentForMouseEvents));
        const QImage image = renderOf(line);
        for (int x = 0; x < 50; x += 7) {
            QCOMPARE(image.pixelColor(x, 0), QColor(0xDA - 64, 0xBD - 64, 0xB1 - 64));
            // The same shift of 64: 0xDA would pass 255 and stops there, 0xBD becomes 0xFD and
            // 0xB1 becomes 0xF1.
            QCOMPARE(image.pixelColor(x, 1), QColor(0xFF, 0xFD, 0xF1));
            // Only the top two of the 17 rows are painted; the rest stays see-through.
            QCOMPARE(qAlpha(image.pixel(x, 2)), 0);
        }

        Bevel frame(Bevel::Shape::Frame, BevelStyle::Lowered);
        frame.setColor(QColor(0xCEA897));
        frame.resize(30, 20);
        const QImage framed = renderOf(frame);
        // The left side of a lowered frame is a dark line with a light one inside it, and the
        // right side ends in a light line. The middle stays unpainted.
        QCOMPARE(framed.pixelColor(0, 5), QColor(0xCE - 64, 0xA8 - 64, 0x97 - 64));
        QCOMPARE(framed.pixelColor(1, 5), QColor(0xFF, 0xE8, 0xD7));
        QCOMPARE(framed.pixelColor(29, 5), QColor(0xFF, 0xE8, 0xD7));
        QCOMPARE(qAlpha(framed.pixel(15, 10)), 0);
    }

    // QToolTip keeps its palette and font for the whole application, so they are read back without
    // any widget.
    void tooltipStyleAppliesApplicationWide() {
        applyTooltipStyle();
        QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(0xEBDBD3));
        QCOMPARE(QToolTip::palette().color(QPalette::ToolTipText), QColor(Qt::black));
        const QFont font = QToolTip::font();
        QVERIFY(font.bold() && font.italic());
        QCOMPARE(font.pointSize(), 11);
    }
};

PIPKORN_TEST_CLASS(WidgetsTest)
#include "widgets_test.moc"
