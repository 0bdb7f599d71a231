// The help and About window: opening on a page, page switches, credits, arrows, heading, links, README button,
// and its texts in English.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "core/version.h"
#include "support/form_fixture.h"
#include "support/modal_answerer.h"
#include "support/shown_language.h"
#include "support/test_classes.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/readme_viewer.h"
#include "ui/widgets/grad_label.h"
#include "ui/widgets/shadow_label.h"
#include "ui/widgets/url_label.h"

using namespace pipkorn::ui;

namespace {

const QColor Navy(0x00, 0x00, 0x80);
const QColor Maroon(0x80, 0x00, 0x00);

// Runs `check` once `window` is the active modal window, then closes it. Returns the watcher,
// which must outlive the modal loop.
std::unique_ptr<QTimer> whenModal(QWidget* window, std::function<void()> check) {
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(10);
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [t = timer.get(), window, check] {
        if (QApplication::activeModalWidget() != window) return;
        t->stop();
        check();
        window->close();
    });
    timer->start();
    return timer;
}

// Receives the links that the About page hands to the desktop (a mail program in real life).
class MailCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void openUrl(const QUrl& url) { opened.append(url); }
};

bool hasCyrillic(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

// Every text that the window's visible widgets show or give a screen reader.
QStringList shownTexts(QWidget* window) {
    QStringList texts{window->windowTitle()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(window) && w != window) continue;
        texts << w->toolTip() << w->accessibleName() << w->accessibleDescription() << w->whatsThis();
        if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
        if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) texts << edit->toPlainText();
        if (auto* shadow = qobject_cast<ShadowLabel*>(w)) texts << shadow->text();
        if (auto* heading = qobject_cast<GradLabel*>(w)) texts << heading->text();
        for (QAction* action : w->actions()) texts << action->text() << action->toolTip();
    }
    texts.removeAll(QString());
    return texts;
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    std::unique_ptr<TFormAbout> owned_;
    TFormAbout* about_ = nullptr;

    TFormAbout& about() { return *about_; }
    template <class T>
    T* child(const char* name) {
        return ::child<T>(about_, name);
    }
    UrlLabel* link(const char* name) { return child<UrlLabel>(name); }
    ShadowLabel* labelt() { return child<ShadowLabel>("labelt"); }
    QTimer* timer2() { return child<QTimer>("Timer2"); }
    // The page that lies in front is the one under the middle of the page area.
    QString frontPage() {
        QWidget* w = about_->childAt(170, 200);
        while (w && w->parentWidget() != about_) w = w->parentWidget();
        return w ? w->objectName() : QString();
    }
    QStringList boldLabels() {
        QStringList bold;
        for (const char* name : {"LabelAbout", "LabelPravila", "LabelHistory"})
            if (link(name)->isBold()) bold << QString::fromLatin1(name);
        return bold;
    }
    void verifyAtRest() {
        QVERIFY(!timer2()->isActive());
        QCOMPARE(about().creditIndex(), 1);
        QCOMPARE(labelt()->text(), QString());
        QCOMPARE(labelt()->textColor(), QColor(Qt::black));
    }
    // Starts the credits without their real timer, so each test drives the ticks by hand.
    void startByHand() {
        about().StartShow();
        QVERIFY(timer2()->isActive());
        timer2()->stop();
    }

private slots:
    void initTestCase() { setUpTestApplication(); }

    void init() {
        owned_ = std::make_unique<TFormAbout>();
        about_ = owned_.get();
    }
    void cleanup() { owned_.reset(); }

    void windowAtCreation() {
        QCOMPARE(about().windowTitle(), u("Справка"));
        QCOMPARE(about().size(), QSize(338, 370));
        QCOMPARE(about().palette().color(QPalette::Window), QColor(0xCE, 0xA8, 0x97));
        QCOMPARE(frontPage(), QStringLiteral("PanelAbout"));
        QCOMPARE(boldLabels(), QStringList{QStringLiteral("LabelAbout")});
        verifyAtRest();
        QCOMPARE(timer2()->interval(), 3000);
        QCOMPARE(child<QTimer>("Timer1")->interval(), 20);
        QVERIFY(child<QTimer>("Timer1")->isActive());
        for (const char* name : {"Memo1", "Memo2"}) QVERIFY(child<QPlainTextEdit>(name)->isReadOnly());
    }

    // The words the player reads on the front page, each found by the name the tests and tools use.
    void frontPageTexts() {
        struct Text {
            const char* name;
            QString text;
        };
        const Text texts[] = {
            {"Labelver", u("v." PIPKORN_VERSION ", 30/10/2001")},
            {"LabelAbout", u("О программе")},
            {"LabelPravila", u("Правила игры")},
            {"LabelHistory", u("История версий")},
            {"Color95Button1", u("Прочитай меня !")},
            {"Label1", u("Программку нацарапал")},
            {"Label2", u("попросил это сделать")},
        };
        for (const Text& t : texts) QCOMPARE(child<QWidget>(t.name)->property("text").toString(), t.text);
    }

    // The portraits are drawn when the window first shows, not at start-up.
    void portraitsOnShow() {
        about().show();
        QCOMPARE(child<QLabel>("Image1")->pixmap().size(), QSize(100, 104));
        QCOMPARE(child<QLabel>("Image2")->pixmap().size(), QSize(100, 94));
        QVERIFY(child<QLabel>("Image1")->pixmap().toImage() != child<QLabel>("Image2")->pixmap().toImage());
    }

    // F1, Alt+F1, Ctrl+F1 and the two tool buttons of the main window open the help modally on their page.
    void helpCommandsOpenTheirPage_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("bold");
        QTest::newRow("F1") << int(Qt::Key_F1) << int(Qt::NoModifier) << "" << "PanelPravila" << "LabelPravila";
        QTest::newRow("Alt+F1") << int(Qt::Key_F1) << int(Qt::AltModifier) << "" << "PanelHistory" << "LabelHistory";
        QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << int(Qt::ControlModifier) << "" << "PanelAbout" << "LabelAbout";
        QTest::newRow("rules button") << 0 << 0 << "ToolButtonHelp" << "PanelPravila" << "LabelPravila";
        QTest::newRow("about button") << 0 << 0 << "ToolButtonAbout" << "PanelAbout" << "LabelAbout";
    }
    void helpCommandsOpenTheirPage() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, button);
        QFETCH(QString, page);
        QFETCH(QString, bold);
        auto form = std::make_unique<TForm1>(dir_.filePath(QStringLiteral("pipkorn.INI")));
        auto* help = new TFormAbout(form.get());
        form->setHelpWindow(help);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Start from another page, with the credits half-way, to see the command choose afresh.
        about_ = help;
        about().LabelHistoryClick();
        about().LabelAboutClick();
        about().Timer2Timer();
        QCOMPARE(about().creditIndex(), 2);

        bool seen = false;
        QString shownPage;
        QStringList shownBold;
        int shownIndex = 0;
        auto watcher = whenModal(help, [&] {
            seen = true;
            shownPage = frontPage();
            shownBold = boldLabels();
            shownIndex = about().creditIndex();
        });
        if (button.isEmpty())
            QTest::keyClick(form.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        else
            form->findChild<QAbstractButton*>(button)->click();
        QVERIFY(seen);
        QCOMPARE(shownPage, page);
        QCOMPARE(shownBold, QStringList{bold});
        QCOMPARE(shownIndex, 1);
        // Closing stops the credits and empties their line.
        verifyAtRest();
    }

    // The first tick types text 1 in navy; the next erases it from both ends, then types text 2 in maroon.
    void creditsEraseSwitchColourAndType() {
        const QStringList& texts = TFormAbout::CreditTexts();
        startByHand();
        QStringList steps;
        connect(labelt(), &ShadowLabel::textChanged, this, [&](const QString& t) { steps << t; });

        about().Timer2Timer();
        QStringList typed;
        for (int i = 1; i <= texts[0].size(); ++i) typed << texts[0].left(i);
        QCOMPARE(steps, typed);
        QCOMPARE(labelt()->textColor(), Navy);
        QCOMPARE(about().creditIndex(), 2);

        steps.clear();
        about().Timer2Timer();
        const QString& t = texts[0];
        QStringList expected;
        for (int k = 2; k <= t.size(); ++k) expected << t.mid(k - 1, t.size() - k);
        QCOMPARE(expected.first(), t.mid(1, t.size() - 2));  // first and last character go at once
        QCOMPARE(expected.last(), QString());
        for (int i = 1; i <= texts[1].size(); ++i) expected << texts[1].left(i);
        QCOMPARE(steps, expected);
        QCOMPARE(labelt()->textColor(), Maroon);
        QCOMPARE(about().creditIndex(), 3);
    }

    // 34 texts on 34 ticks in alternating colours, a pause tick, then text 1 again.
    void creditsFullCycle() {
        const QStringList& texts = TFormAbout::CreditTexts();
        QCOMPARE(texts.size(), 34);
        startByHand();
        for (int n = 1; n <= 34; ++n) {
            about().Timer2Timer();
            QCOMPARE(labelt()->text(), texts[n - 1]);
            QCOMPARE(labelt()->textColor(), n % 2 ? Navy : Maroon);
        }
        QCOMPARE(about().creditIndex(), 35);
        QSignalSpy changes(labelt(), &ShadowLabel::textChanged);
        about().Timer2Timer();
        QCOMPARE(changes.count(), 0);
        QCOMPARE(labelt()->text(), texts[33]);
        QCOMPARE(about().creditIndex(), 1);
        about().Timer2Timer();
        QCOMPARE(labelt()->text(), texts[0]);
        QCOMPARE(labelt()->textColor(), Navy);
        QCOMPARE(about().creditIndex(), 2);
    }

    // The texts' shape: a lower start for the continuations and the dedication, empty lines under headings.
    void creditTextsShape() {
        const QStringList& texts = TFormAbout::CreditTexts();
        for (int n = 1; n <= 34; ++n) {
            const QString& t = texts[n - 1];
            const int leading = static_cast<int>(t.size() - QString(t).remove(QRegularExpression(QStringLiteral("^\n+"))).size());
            const int want = n == 34 ? 2 : ((n >= 9 && n <= 17) || (n >= 25 && n <= 33)) ? 1 : 0;
            QVERIFY2(leading == want, qPrintable(QStringLiteral("text %1").arg(n)));
            if (n == 1 || n == 2 || n == 8 || n == 18 || n == 19)
                QVERIFY2(t.contains(QStringLiteral("\n\n")), qPrintable(QStringLiteral("text %1").arg(n)));
            QVERIFY(!t.contains(QLatin1Char('\r')));
        }
        QCOMPARE(texts[33], QStringLiteral("\n\n..."));
    }

    // The rules page stops the credits; the About page starts them again from text 1 with an empty line.
    void pageClicksStopAndRestart() {
        startByHand();
        about().Timer2Timer();
        about().Timer2Timer();
        QTest::mouseClick(link("LabelPravila"), Qt::LeftButton);
        QCOMPARE(frontPage(), QStringLiteral("PanelPravila"));
        QCOMPARE(boldLabels(), QStringList{QStringLiteral("LabelPravila")});
        verifyAtRest();

        QTest::mouseClick(link("LabelHistory"), Qt::LeftButton);
        QCOMPARE(frontPage(), QStringLiteral("PanelHistory"));
        QCOMPARE(boldLabels(), QStringList{QStringLiteral("LabelHistory")});
        verifyAtRest();

        QTest::mouseClick(link("LabelAbout"), Qt::LeftButton);
        QCOMPARE(frontPage(), QStringLiteral("PanelAbout"));
        QCOMPARE(boldLabels(), QStringList{QStringLiteral("LabelAbout")});
        QVERIFY(timer2()->isActive());
        QCOMPARE(about().creditIndex(), 1);
        QCOMPARE(labelt()->text(), QString());
        timer2()->stop();
        about().Timer2Timer();
        QCOMPARE(labelt()->text(), TFormAbout::CreditTexts()[0]);
        QCOMPARE(labelt()->textColor(), Navy);
    }

    // Activation restarts the sequence at text 1 but leaves the text shown, which the next tick erases.
    void activationRestartsWithoutEmptying() {
        startByHand();
        for (int i = 0; i < 3; ++i) about().Timer2Timer();
        const QString shown = labelt()->text();
        about().FormActivate();
        QVERIFY(timer2()->isActive());
        QCOMPARE(about().creditIndex(), 1);
        QCOMPARE(labelt()->text(), shown);
        timer2()->stop();
        about().Timer2Timer();
        QCOMPARE(labelt()->text(), TFormAbout::CreditTexts()[0]);
        QCOMPARE(about().creditIndex(), 2);
    }

    // A page switch that arrives while a text is being typed leaves the credits at rest, and a restart
    // that arrives then begins at text 1: the step under way gives up its remaining characters.
    void switchDuringAStep() {
        startByHand();
        QTimer::singleShot(0, about_, [this] { about().LabelPravilaClick(); });
        about().Timer2Timer();
        verifyAtRest();

        startByHand();
        about().Timer2Timer();
        QTimer::singleShot(0, about_, [this] { about().LabelAboutClick(); });
        about().Timer2Timer();
        QCOMPARE(about().creditIndex(), 1);
        QCOMPARE(labelt()->text(), QString());
        timer2()->stop();
        about().Timer2Timer();
        QCOMPARE(labelt()->text(), TFormAbout::CreditTexts()[0]);
    }

    // Each arrow glides 112..120 and jumps back, a cycle of 9 ticks; Label4 starts at the end.
    void arrowsGlide() {
        auto* label3 = child<QLabel>("Label3");
        auto* label4 = child<QLabel>("Label4");
        child<QTimer>("Timer1")->stop();
        QCOMPARE(label3->geometry(), QRect(112, 96, 17, 17));
        QCOMPARE(label4->geometry(), QRect(120, 128, 17, 17));
        const QList<int> expect3{113, 114, 115, 116, 117, 118, 119, 120, 112, 113};
        const QList<int> expect4{112, 113, 114, 115, 116, 117, 118, 119, 120, 112};
        for (int i = 0; i < expect3.size(); ++i) {
            about().Timer1Timer();
            QCOMPARE(label3->x(), expect3[i]);
            QCOMPARE(label4->x(), expect4[i]);
        }
    }

    // The heading's band moves 10 px every 40 ms and starts again after twice the label's width.
    void headingSweep() {
        auto* heading = child<GradLabel>("MaxGradLabel1");
        QCOMPARE(heading->text(), QStringLiteral("PIPKORN"));
        QCOMPARE(heading->geometry(), QRect(144, 10, 167, 36));
        QCOMPARE(heading->textColor(), QColor(0xB0, 0x72, 0x57));
        QCOMPARE(heading->gradientColor(), QColor(0xF2, 0xE8, 0xE3));
        QVERIFY(heading->font().bold());
        QCOMPARE(heading->font().pixelSize(), 32);
        QCOMPARE(heading->timer()->interval(), 40);
        QVERIFY(heading->timer()->isActive());
        heading->timer()->stop();
        const int start = heading->offset();
        heading->step();
        QCOMPARE(heading->offset(), start + 10);
        int steps = 1;
        while (heading->offset() != 0 && steps < 100) {
            heading->step();
            ++steps;
        }
        // From 0 the band travels 2 x 167 = 334 px: it is back at 0 on the 34th step.
        QCOMPARE(steps + start / 10, 34);
    }

    // Page labels light up while pressed, name links turn purple; all show the hand and offer "Copy".
    void linkLabels() {
        struct Case {
            const char* name;
            QColor normal;
            QColor pressed;
        };
        const Case cases[] = {
            {"LabelAbout", Qt::black, QColor(0xFF, 0xE0, 0xC1)},
            {"LabelPravila", Qt::black, QColor(0xFF, 0xE0, 0xC1)},
            {"LabelHistory", Qt::black, QColor(0xFF, 0xE0, 0xC1)},
            {"UrlLabel1", QColor(0x00, 0x00, 0xFF), QColor(0x80, 0x00, 0x80)},
            {"UrlLabel2", QColor(0x00, 0x00, 0xFF), QColor(0x80, 0x00, 0x80)},
        };
        MailCatcher mail;
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &mail, "openUrl");
        about().show();
        QVERIFY(QTest::qWaitForWindowExposed(about_));
        for (const Case& c : cases) {
            UrlLabel* l = link(c.name);
            QCOMPARE(l->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(l->currentColor(), c.normal);
            QTest::mousePress(l, Qt::LeftButton);
            QCOMPARE(l->currentColor(), c.pressed);
            QTest::mouseRelease(l, Qt::LeftButton);
            QCOMPARE(l->currentColor(), c.normal);
            QCOMPARE(l->contextMenu()->actions(), QList<QAction*>{l->copyAction()});
            QCOMPARE(l->copyAction()->text(), QStringLiteral("Copy"));
            QGuiApplication::clipboard()->clear();
            l->copyAction()->trigger();
            QCOMPARE(QGuiApplication::clipboard()->text(), l->text());
        }
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        // Only the two name links start a mail, each to its own example address.
        QCOMPARE(mail.opened.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(mail.opened[i].scheme(), QStringLiteral("mailto"));
            QVERIFY(mail.opened[i].path().endsWith(QStringLiteral("@example.org")));
        }
        QVERIFY(mail.opened[0] != mail.opened[1]);
        QVERIFY(link("UrlLabel1")->font().underline());
    }

    // Without readme.txt the button shows the "Облом!" box, the viewer stays closed, the help stays open.
    void missingReadme() {
        auto* viewer = new TForm6(about_);
        viewer->setReadmePath(dir_.filePath(QStringLiteral("none/readme.txt")));
        about().setReadmeViewer(viewer);
        about().show();
        QVERIFY(QTest::qWaitForWindowExposed(about_));
        ModalAnswerer answer(QMessageBox::AcceptRole);
        child<QPushButton>("Color95Button1")->click();
        QCOMPARE(answer.count(), 1);
        const SeenBox& box = answer.seen().first();
        QCOMPARE(box.caption, u("Облом!"));
        QCOMPARE(box.text, u("Кто-то нехороший спёр файл README.TXT\nиз директории программы!"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons.size(), 1);
        QVERIFY(!viewer->isVisible());
        QVERIFY(about().isVisible());
    }

    // Escape in the viewer returns to the help window, where the credits begin again at text 1.
    void viewerEscapeRestartsCredits() {
        QFile file(dir_.filePath(QStringLiteral("readme.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Pipkorn\r\n");
        file.close();
        auto* viewer = new TForm6(about_);
        viewer->setReadmePath(file.fileName());
        about().setReadmeViewer(viewer);
        about().show();
        about().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about_));
        timer2()->stop();
        for (int i = 0; i < 3; ++i) about().Timer2Timer();
        QCOMPARE(about().creditIndex(), 4);

        bool shown = false;
        auto watcher = std::make_unique<QTimer>();
        watcher->setInterval(10);
        connect(watcher.get(), &QTimer::timeout, this, [&] {
            if (QApplication::activeModalWidget() != viewer) return;
            watcher->stop();
            shown = viewer->richEdit()->toPlainText() == QStringLiteral("Pipkorn\n");
            QTest::keyClick(viewer->richEdit(), Qt::Key_Escape);
        });
        watcher->start();
        child<QPushButton>("Color95Button1")->click();
        QVERIFY(shown);
        QVERIFY(!viewer->isVisible());
        QTRY_VERIFY(about().isActiveWindow());
        QCOMPARE(about().creditIndex(), 1);
        QVERIFY(timer2()->isActive());
    }

    // The rules and the history carry their fixed landmarks in order, in either language.
    void rulesAndHistory_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("marks");
        const QString rule = QStringLiteral("\n_____________________________________________\n");
        QTest::newRow("ru") << "ru"
                            << QStringList{u("Омск"), u("Правила просты."), u("(по умолчанию 9 x 3)"), u("(1,1) и (8,5)"),
                                           u("\"Добавить\""), rule, u("\"Подсказка\"")};
        QTest::newRow("en") << "en"
                            << QStringList{"Omsk", "The rules are simple.", "(9 x 3 by default)", "(1,1) and (8,5)",
                                           "\"Add\"", rule, "\"Hint\"", "developer@example.org\nteam@example.org\n",
                                           "https://www.example.org/pipkorn/\n"};
    }
    void rulesAndHistory() {
        QFETCH(QString, language);
        QFETCH(QStringList, marks);
        ShownLanguage shown(language);
        const QString rules = child<QPlainTextEdit>("Memo1")->toPlainText();
        QCOMPARE(rules, TFormAbout::rulesText());
        int at = 0;
        for (const QString& mark : marks) {
            const int found = static_cast<int>(rules.indexOf(mark, at));
            QVERIFY2(found >= 0, qPrintable(mark));
            at = found;
        }
        QVERIFY(!rules.contains(QStringLiteral("______________________________________________")));
        QCOMPARE(rules.count(QStringLiteral("\n_____________________________________________\n")), 3);

        QStringList versions;
        for (const QString& line : TFormAbout::historyText().split(QLatin1Char('\n')))
            if (!line.isEmpty() && !line.startsWith(QStringLiteral("* ")) && !line.startsWith(QLatin1Char(' ')))
                versions << line;
        QCOMPARE(versions, (QStringList{PIPKORN_VERSION, "1.04", "1.04 beta", "1.03 beta", "1.02 beta", "1.01", "1.00"}));
        QCOMPARE(child<QPlainTextEdit>("Memo2")->toPlainText(), TFormAbout::historyText());
    }

    // In English no page shows a Russian letter, in its words, tool-tips or names for a screen
    // reader; the words fit their places and the credits keep their shape.
    void englishPages() {
        ShownLanguage language(QStringLiteral("en"));
        owned_ = std::make_unique<TFormAbout>();
        about_ = owned_.get();
        about().show();
        QVERIFY(QTest::qWaitForWindowExposed(about_));
        timer2()->stop();
        about().Timer2Timer();
        QCOMPARE(labelt()->text(), u("The idea for the program came from\n\nthe project lead"));

        // Each page with the texts that show the check saw it: the page's own and the page labels.
        const QString aboutLabel = link("LabelAbout")->text();
        const QString rulesLabel = link("LabelPravila")->text();
        const QString historyLabel = link("LabelHistory")->text();
        const struct {
            std::function<void()> open;
            QStringList seen;
        } pages[] = {
            {[this] { about().LabelAboutClick(); },
             {child<QPushButton>("Color95Button1")->text(), link("UrlLabel1")->text(),
              labelt()->accessibleDescription(), child<QLabel>("Image2")->accessibleName()}},
            {[this] { about().LabelPravilaClick(); }, {child<QPlainTextEdit>("Memo1")->toPlainText()}},
            {[this] { about().LabelHistoryClick(); }, {child<QPlainTextEdit>("Memo2")->toPlainText()}},
        };
        for (const auto& page : pages) {
            page.open();
            const QStringList texts = shownTexts(about_);
            for (const QString& t : texts) QVERIFY2(!hasCyrillic(t), qPrintable(t));
            for (const QString& t : page.seen + QStringList{aboutLabel, rulesLabel, historyLabel, QStringLiteral("Help")})
                QVERIFY2(texts.contains(t), qPrintable(t));
        }
        QCOMPARE(about().windowTitle(), QStringLiteral("Help"));
        QCOMPARE(link("LabelPravila")->text(), QStringLiteral("Rules"));
        QCOMPARE(child<QPushButton>("Color95Button1")->text(), QStringLiteral("Read me !"));
        // The words fit their fixed places, the page labels even in bold.
        for (const char* name : {"LabelAbout", "LabelPravila", "LabelHistory", "UrlLabel1", "UrlLabel2"}) {
            QFont bold = link(name)->font();
            bold.setBold(true);
            QVERIFY2(QFontMetrics(bold).horizontalAdvance(link(name)->text()) <= link(name)->width(), name);
        }

        const QStringList english = TFormAbout::CreditTexts();
        const QStringList russian = [] {
            ShownLanguage again(QStringLiteral("ru"));
            return TFormAbout::CreditTexts();
        }();
        ShownLanguage::show(QStringLiteral("en"));
        QCOMPARE(english.size(), russian.size());
        for (int i = 0; i < english.size(); ++i) {
            QVERIFY2(!hasCyrillic(english[i]), qPrintable(english[i]));
            // The same empty lines before and between, so each screen sits where the Russian one does.
            QCOMPARE(english[i].indexOf(QRegularExpression(QStringLiteral("[^\n]"))),
                     russian[i].indexOf(QRegularExpression(QStringLiteral("[^\n]"))));
            QCOMPARE(english[i].contains(QStringLiteral("\n\n"), Qt::CaseSensitive),
                     russian[i].contains(QStringLiteral("\n\n"), Qt::CaseSensitive));
        }
    }

    // A switch while the window is open relabels it: every text in the new language, the pages'
    // texts made again, the credits begun again from text 1, a step being typed given up.
    void switchWhileOpen() {
        ShownLanguage language(QStringLiteral("ru"));
        const QString russianRules = TFormAbout::rulesText();
        about().show();
        QVERIFY(QTest::qWaitForWindowExposed(about_));
        about().LabelAboutClick();
        timer2()->stop();
        about().Timer2Timer();
        about().Timer2Timer();
        QCOMPARE(labelt()->text(), TFormAbout::CreditTexts()[1]);
        // The switch arrives in the middle of a step, between two letters.
        QTimer::singleShot(0, about_, [] { pipkorn::lang::use(QStringLiteral("en")); });
        about().Timer2Timer();
        QCOMPARE(pipkorn::lang::current(), QStringLiteral("en"));
        QCOMPARE(labelt()->text(), QString());
        QCOMPARE(about().creditIndex(), 1);
        QVERIFY(!timer2()->isActive());

        QCOMPARE(about().windowTitle(), QStringLiteral("Help"));
        QCOMPARE(link("LabelAbout")->text(), QStringLiteral("About"));
        QCOMPARE(link("LabelHistory")->text(), QStringLiteral("Version history"));
        QCOMPARE(child<QPlainTextEdit>("Memo1")->toPlainText(), TFormAbout::rulesText());
        QVERIFY(TFormAbout::rulesText() != russianRules);
        for (const QString& t : shownTexts(about_)) QVERIFY2(!hasCyrillic(t), qPrintable(t));
        about().Timer2Timer();
        QCOMPARE(labelt()->text(), TFormAbout::CreditTexts()[0]);

        // Running credits begin again, in the new language.
        about().LabelPravilaClick();
        about().LabelAboutClick();
        QVERIFY(timer2()->isActive());
        timer2()->stop();
        about().Timer2Timer();
        timer2()->start();
        ShownLanguage::show(QStringLiteral("ru"));
        QVERIFY(timer2()->isActive());
        QCOMPARE(about().creditIndex(), 1);
        QCOMPARE(labelt()->text(), QString());
        timer2()->stop();
        QCOMPARE(about().windowTitle(), u("Справка"));
        QCOMPARE(link("LabelAbout")->text(), u("О программе"));
        QCOMPARE(child<QWidget>("Label1")->property("text").toString(), u("Программку нацарапал"));
        QCOMPARE(child<QPlainTextEdit>("Memo1")->toPlainText(), russianRules);
        QCOMPARE(child<QPlainTextEdit>("Memo1")->accessibleName(), u("Правила игры"));
        QCOMPARE(labelt()->accessibleDescription(), TFormAbout::CreditTexts().join(u' '));
    }
};

PIPKORN_TEST_CLASS(HelpWindowTest)
#include "help_window_test.moc"
