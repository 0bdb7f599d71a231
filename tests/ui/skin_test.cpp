// The skins as the player sees them: the main window grabbed on a fixed position and compared
// with a reference picture kept beside the tests.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/board.h"
#include "support/form_fixture.h"
#include "support/test_classes.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/readme_viewer.h"
#include "ui/settings_dialog.h"
#include "ui/widgets/art_label.h"
#include "ui/widgets/bevel.h"
#include "ui/widgets/grad_label.h"
#include "ui/winner_form.h"
#include "ui/theme.h"

#ifndef PIPKORN_UI_TEST_DATA
#error "PIPKORN_UI_TEST_DATA names the folder of the reference pictures"
#endif

using namespace pipkorn::ui;

namespace {

// How far two grabs may differ and still be the same look: a channel may be off by a little
// (anti-aliasing), and only a few pixels may be off by more.
struct Difference {
    int pixels = 0;    // pixels off by more than the channel tolerance
    int largest = 0;   // the largest channel difference seen
};

Difference compare(const QImage& a, const QImage& b, int channelTolerance, int fromY) {
    Difference d;
    for (int y = fromY; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int off = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            d.largest = std::max(d.largest, off);
            if (off > channelTolerance) ++d.pixels;
        }
    return d;
}

}  // namespace

class SkinTest : public QObject, private FormFixture {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    // The default lay-out with a few pairs crossed out, one cell selected and one hint mark: every
    // kind of cell the board draws.
    void layOutFixedPosition() {
        newGame();
        child<QTimer>("Timer1")->stop();
        pipkorn::Board& board = pipkorn::GameAccess::board(game());
        board.setText(0, 0, "0");
        board.setText(1, 0, "0");
        board.setText(8, 0, "0");
        board.setText(8, 1, "0");
        board.setText(4, 2, "5h");
        form().repaintWindow();
        press(2, 1);
    }

    QImage grab() {
        QApplication::processEvents();
        return form().grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    void check(const char* skin) {
        const QImage shot = grab();
        // Set PIPKORN_SKIN_SHOTS to a folder to keep the grabs there, as new references.
        const QByteArray out = qgetenv("PIPKORN_SKIN_SHOTS");
        if (!out.isEmpty()) QVERIFY(shot.save(QString::fromLocal8Bit(out) + QStringLiteral("/%1.png").arg(QLatin1String(skin))));
        const QString path = QStringLiteral(PIPKORN_UI_TEST_DATA "/skins/%1.png").arg(QLatin1String(skin));
        QImage reference(path);
        QVERIFY2(!reference.isNull(), qPrintable(path));
        reference = reference.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), reference.size());
        // The menu bar is left out: it gained "Вид", which the picture of the old look cannot show.
        const int below = form().menuBar()->geometry().bottom() + 1;
        QVERIFY(below > 0 && below < 40);
        const Difference d = compare(shot, reference, 24, below);
        QVERIFY2(d.pixels <= shot.width() * shot.height() / 1000,
                 qPrintable(QStringLiteral("%1: %2 pixels differ, by up to %3").arg(QLatin1String(skin)).arg(d.pixels).arg(d.largest)));
    }

private slots:
    void initTestCase() { setUpTestApplication(); }
    void init() { openForm(dir_.filePath(QStringLiteral("pipkorn.INI"))); }
    void cleanup() { form_.reset(); }

    // The look the program had before it had skins, pixel for pixel within the tolerance; then
    // each skin chosen from the menu shows at once, without a new window.
    void eachSkinLooksAsItsPicture() {
        layOutFixedPosition();
        check("classic");
        for (const auto& [action, picture] : {std::pair{"MViewSkinDark", "dark"}, std::pair{"MViewSkinContrast", "contrast"},
                                              std::pair{"MViewSkinClassic", "classic"}}) {
            child<QAction>(action)->trigger();
            QVERIFY(child<QAction>(action)->isChecked());
            check(picture);
        }
    }

    // The choice outlives the window: the next one opens in it, with its menu item checked.
    void skinIsKeptAcrossStarts() {
        child<QAction>("MViewSkinContrast")->trigger();
        form_.reset();
        openForm(dir_.filePath(QStringLiteral("pipkorn.INI")));
        QVERIFY(child<QAction>("MViewSkinContrast")->isChecked());
        QVERIFY(!child<QAction>("MViewSkinClassic")->isChecked());
        QCOMPARE(theme::skin().id, theme::SkinId::Contrast);
        QCOMPARE(QApplication::palette().color(QPalette::Window), theme::skin().paletteWindow);
        child<QAction>("MViewSkinClassic")->trigger();
        QCOMPARE(theme::skin().id, theme::SkinId::Classic);
    }

    // The other windows, built in the classic colours, follow the skin chosen, also when they were
    // built before the choice, and go back with it.
    void otherWindowsFollowTheSkin() {
        TFormAbout about(&form());
        TForm6 readme(&form());
        TFormWin winner(&form());
        TFormSettings settings(&form());
        for (QWidget* w : std::initializer_list<QWidget*>{&about, &readme, &winner, &settings}) theme::followSkin(w);
        const QList<Bevel*> bevels = settings.findChildren<Bevel*>();
        QVERIFY(!bevels.isEmpty());
        QCOMPARE(about.palette().color(QPalette::Window), theme::classic().form);
        child<QAction>("MViewSkinDark")->trigger();
        const theme::Skin& dark = theme::skinTable(theme::SkinId::Dark);
        for (QDialog* w : std::initializer_list<QDialog*>{&about, &readme})
            QVERIFY2(w->palette().color(QPalette::Window) == dark.form, qPrintable(w->objectName()));
        QCOMPARE(about.palette().color(QPalette::WindowText), dark.text);
        auto* edit = winner.findChild<QLineEdit*>();
        QVERIFY(edit);
        QCOMPARE(edit->palette().color(QPalette::Base), dark.editBack);
        // Colours our widgets keep beside the palette: the settings' bevels, the About heading.
        for (Bevel* bevel : bevels) QCOMPARE(bevel->color(), dark.form);
        QCOMPARE(about.findChild<GradLabel*>()->textColor(), dark.headingInk);
        // The winner's lettering belongs to its picture and stays, though its navy is also a
        // colour of the About window's credits.
        auto* won = winner.findChild<ArtLabel*>(QStringLiteral("ArtLabelWon"));
        QVERIFY(won);
        QCOMPARE(won->outlineColor(), theme::pictures().winnerOutline);
        child<QAction>("MViewSkinClassic")->trigger();
        QCOMPARE(readme.palette().color(QPalette::Window), theme::classic().form);
        QCOMPARE(edit->palette().color(QPalette::Base), theme::classic().editBack);
        for (Bevel* bevel : bevels) QCOMPARE(bevel->color(), theme::classic().form);
    }

    // Through every skin and back, each colour a window was built in comes back exactly, though
    // the contrast skin gives its text and maroon, its form and face, one colour each.
    void skinsRoundTripToTheColoursBuilt() {
        TFormAbout about(&form());
        TFormSettings settings(&form());
        auto colours = [](QWidget* window) {
            QStringList seen;
            QList<QWidget*> widgets = window->findChildren<QWidget*>();
            widgets.prepend(window);
            for (QWidget* w : widgets) {
                if (w->testAttribute(Qt::WA_SetPalette))
                    for (int role = 0; role < QPalette::NColorRoles; ++role)
                        seen << QStringLiteral("%1 role %2 %3")
                                    .arg(w->objectName())
                                    .arg(role)
                                    .arg(w->palette().color(QPalette::Active, QPalette::ColorRole(role)).name());
                const QMetaObject* meta = w->metaObject();
                for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
                    if (meta->property(i).metaType() == QMetaType::fromType<QColor>())
                        seen << QStringLiteral("%1 %2 %3")
                                    .arg(w->objectName(), QString::fromLatin1(meta->property(i).name()),
                                         meta->property(i).read(w).value<QColor>().name());
            }
            return seen;
        };
        const QStringList aboutBuilt = colours(&about);
        const QStringList settingsBuilt = colours(&settings);
        const theme::Skin& contrast = theme::skinTable(theme::SkinId::Contrast);
        QCOMPARE(contrast.text, contrast.maroon);
        for (const char* skin : {"MViewSkinContrast", "MViewSkinClassic", "MViewSkinContrast", "MViewSkinDark",
                                 "MViewSkinContrast", "MViewSkinClassic"}) {
            child<QAction>(skin)->trigger();
            theme::followSkin(&about);
            theme::followSkin(&settings);
        }
        QCOMPARE(colours(&about), aboutBuilt);
        QCOMPARE(colours(&settings), settingsBuilt);
    }

    // Every digit against its field, and the crossed-out dash, by the WCAG ratio: at least 7:1 in
    // the contrast skin, 4.5:1 in the dark one. The classic one is what it always was.
    void digitsStandOutFromTheirCells() {
        struct Case {
            theme::SkinId skin;
            double least;
        };
        for (const Case& c : {Case{theme::SkinId::Dark, 4.5}, Case{theme::SkinId::Contrast, 7.0}}) {
            const theme::Skin& skin = theme::skinTable(c.skin);
            const std::pair<const char*, theme::TileColours> tiles[] = {
                {"digit", skin.plain}, {"selected", skin.selected}, {"hint", skin.hinted}, {"dash", skin.dash}};
            for (const auto& [kind, colours] : tiles) {
                const double ratio = theme::contrastRatio(colours.ink, colours.field);
                qInfo("skin %d, %s: %.2f:1", int(c.skin), kind, ratio);
                QVERIFY2(ratio >= c.least, kind);
            }
        }
        // The board's focus frame, drawn over the tile's frame, stands out from it in the skins that
        // draw it (the classic one inverts the pixels).
        for (theme::SkinId id : {theme::SkinId::Dark, theme::SkinId::Contrast}) {
            const theme::Skin& skin = theme::skinTable(id);
            QVERIFY(theme::contrastRatio(skin.focus.rgb(), skin.tileFrame) >= 3.0);
            QVERIFY(theme::contrastRatio(skin.focus.rgb(), skin.board) >= 3.0);
        }
    }

    // The palette that Qt's own dialogs (message boxes, the file dialog) are drawn in: every pair
    // of text and ground they use reads at 4.5:1 in the skins that set it.
    void dialogPaletteIsReadable() {
        struct Pair {
            QPalette::ColorRole text, ground;
        };
        const Pair pairs[] = {{QPalette::WindowText, QPalette::Window}, {QPalette::Text, QPalette::Base},
                              {QPalette::Text, QPalette::AlternateBase}, {QPalette::ButtonText, QPalette::Button},
                              {QPalette::HighlightedText, QPalette::Highlight}, {QPalette::ToolTipText, QPalette::ToolTipBase},
                              {QPalette::Link, QPalette::Base}, {QPalette::PlaceholderText, QPalette::Base}};
        for (theme::SkinId id : {theme::SkinId::Dark, theme::SkinId::Contrast}) {
            theme::setSkin(id);
            const QPalette palette = QApplication::palette();
            for (auto group : {QPalette::Active, QPalette::Inactive})
                for (const Pair& pair : pairs) {
                    const double ratio = theme::contrastRatio(palette.color(group, pair.text).rgb(), palette.color(group, pair.ground).rgb());
                    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("skin %1, roles %2 on %3: %4")
                                                          .arg(int(id)).arg(int(pair.text)).arg(int(pair.ground)).arg(ratio)));
                }
        }
        theme::setSkin(theme::SkinId::Classic);
    }

    // A disabled big button in the contrast skin: its caption still reads at 4.5:1 or better on
    // every face that can be disabled, in a grey unlike an enabled caption; and it is drawn so.
    void disabledCaptionsStayReadable() {
        const theme::Skin& skin = theme::skinTable(theme::SkinId::Contrast);
        QVERIFY(skin.buttonDisabledText.isValid());
        for (const QColor& face : {skin.buttonNew, skin.buttonUndo, skin.buttonNext}) {
            const double disabled = theme::contrastRatio(skin.buttonDisabledText.rgb(), face.rgb());
            qInfo("contrast skin, disabled caption on %s: %.2f:1", qPrintable(face.name()), disabled);
            QVERIFY(disabled >= 4.5);
            QVERIFY(disabled < theme::contrastRatio(skin.buttonText.rgb(), face.rgb()));
        }

        child<QAction>("MViewSkinContrast")->trigger();
        auto* next = child<QPushButton>("ButtonNext");
        next->setEnabled(false);
        const QImage shot = next->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int grey = 0, white = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb p = shot.pixel(x, y);
                grey += p == skin.buttonDisabledText.rgb();
                white += p == qRgb(255, 255, 255);
            }
        QVERIFY2(grey > 20, qPrintable(QString::number(grey)));
        QCOMPARE(white, 0);
        child<QAction>("MViewSkinClassic")->trigger();
    }
};

PIPKORN_TEST_CLASS(SkinTest)
#include "skin_test.moc"
