// The main window as a screen reader sees it: names, the board as a table of cells that say
// their state, announcements on the caption line, and the keyboard's way through the window.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <vector>

#include "common/game_access.h"
#include "core/null_shell.h"
#include "support/form_fixture.h"
#include "support/modal_watch.h"
#include "support/test_classes.h"
#include "ui/access.h"
#include "ui/board_view.h"
#include "ui/debug_inspector.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/readme_viewer.h"
#include "ui/settings_dialog.h"
#include "ui/theme.h"
#include "ui/winner_form.h"
#include "ui/widgets/color_button.h"
#include "ui/widgets/led_switch.h"
#include "ui/widgets/solvable_lamp.h"
#include "ui/widgets/url_label.h"

using namespace pipkorn::ui;

namespace {

QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface) qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

QString nameOf(QObject* object) { return accessible(object)->text(QAccessible::Name); }

// What a user can get to: a control that takes the focus by Tab or a click, a button, a switch or
// a link. A scroll area's viewport and scroll bars are parts of it, named by it.
bool reachable(QWidget* w) {
    if (qobject_cast<QAbstractScrollArea*>(w->parentWidget()) ||
        (w->parentWidget() && qobject_cast<QAbstractScrollArea*>(w->parentWidget()->parentWidget())))
        return false;
    return (w->focusPolicy() & (Qt::TabFocus | Qt::ClickFocus)) || qobject_cast<QAbstractButton*>(w) ||
           qobject_cast<LedSwitch*>(w) || qobject_cast<UrlLabel*>(w);
}

bool isRussian(const QString& s) {
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

// Shows a window as the active one, as a user would find it.
bool showActive(QWidget* window) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) return false;
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window) && QApplication::activeWindow() == window;
}

// The object names the focus visits from `first` on, `count` presses of Tab.
QStringList tabWalk(QWidget* first, int count) {
    first->setFocus(Qt::TabFocusReason);
    QStringList seen{QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()};
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    return seen;
}

// Pixels where two grabs of one widget differ, and those of them that stand out from what they
// covered by the WCAG ratio of 3:1 that a focus indicator needs.
struct Change {
    int pixels = 0;
    int standing = 0;
};

Change changeBetween(const QImage& before, const QImage& after) {
    Change c;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            const QRgb a = before.pixel(x, y), b = after.pixel(x, y);
            if (a == b) continue;
            ++c.pixels;
            c.standing += theme::contrastRatio(a, b) >= 3.0;
        }
    return c;
}

QAccessibleInterface* cellOf(QTableView* view, int col, int row) {
    QAccessibleTableInterface* table = accessible(view)->tableInterface();
    return table ? table->cellAt(row, col) : nullptr;
}


}  // namespace

class AccessTest : public QObject, private FormFixture {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    // The caption line's announcements since the last clear. (Without a platform bridge Qt
    // delivers no accessibility event offscreen; the e2e test hears them through AT-SPI.)
    QStringList heard_;

    QStringList announcements() { return heard_; }

    QString cellName(int col, int row) {
        QAccessibleInterface* cell = cellOf(grid(), col, row);
        return cell ? cell->text(QAccessible::Name) : QString();
    }
    void key(Qt::Key k) { QTest::keyClick(grid(), k); }

private slots:
    void initTestCase() {
        setUpTestApplication();
    }

    void init() {
        heard_.clear();
        openForm(dir_.filePath(QStringLiteral("pipkorn.INI")));
        auto* region = form().findChild<LiveRegion*>();
        QVERIFY(region);
        connect(region, &LiveRegion::announced, this, [this](const QString& words) { heard_ << words; });
    }

    void cleanup() { form_.reset(); }

    // Buttons, labels, tables, the lamp and the menus: none is read as a bare role.
    void everyControlHasAName() {
        newGame();
        std::vector<QWidget*> controls;
        for (QWidget* w : form().findChildren<QWidget*>()) {
            // The hidden headers and corner button of a table are its own parts.
            if (qobject_cast<QAbstractItemView*>(w->parentWidget())) continue;
            if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QAbstractItemView*>(w) ||
                qobject_cast<SolvableLamp*>(w))
                controls.push_back(w);
        }
        QVERIFY(controls.size() > 30);
        for (QWidget* w : controls)
            QVERIFY2(!nameOf(w).trimmed().isEmpty(), qPrintable(w->objectName() + u' ' + w->metaObject()->className()));
        QAccessibleInterface* bar = accessible(form().menuBar());
        QCOMPARE(bar->childCount(), form().menuBar()->actions().size());
        for (int i = 0; i < bar->childCount(); ++i) QVERIFY(!bar->child(i)->text(QAccessible::Name).isEmpty());
        QCOMPARE(bar->child(1)->text(QAccessible::Name), QStringLiteral("Игра"));  // the mnemonic's "&" unsaid

        // The pictures of the tool bar have words; the statistics read as name and value.
        QCOMPARE(nameOf(child<QToolButton>("ToolButtonSet")), QStringLiteral("Параметры"));
        // Each command's key, as its tool-tip writes it (without one, Qt reads the tool-tip); the
        // big buttons say what they do too.
        const std::pair<const char*, const char*> descriptions[] = {
            {"ToolButtonUndo", "Клавиша: Ctrl + Z"},
            {"ToolButtonAuto", "Клавиша: Ctrl+F5"},
            {"ToolButtonScore", "Победители..."},
            {"ToolButtonAbout", "О программе"},
            {"ButtonNew", "Новая игра или конец текущей, клавиша F2"},
            {"ButtonUndo", "Клавиша: Ctrl + Z"},
            {"ButtonNext", "Дописать оставшиеся цифры в конец, клавиша F4"},
        };
        for (const auto& [control, description] : descriptions)
            QCOMPARE(accessible(child<QAbstractButton>(control))->text(QAccessible::Description),
                     QString::fromUtf8(description));
        QCOMPARE(nameOf(child<QLabel>("LabelDig")), QStringLiteral("Цифр: 27"));
        QCOMPARE(nameOf(child<QLabel>("LabelRandom")), QStringLiteral("Случайные числа: Нет"));
        QCOMPARE(nameOf(child<QLabel>("LabelStat")), QStringLiteral("Выбирайте 1-ю клетку"));
        QCOMPARE(accessible(child<QLabel>("LabelStat"))->role(), QAccessible::StatusBar);
        QCOMPARE(nameOf(child<QWidget>("SolvableLamp")), QStringLiteral("Решаемость"));
        QCOMPARE(nameOf(grid()), QStringLiteral("Игровое поле"));
        QCOMPARE(nameOf(child<QPushButton>("ButtonNew")), QStringLiteral("Сдаюсь!"));
    }

    // The other windows, each walked whole: every control a user can reach has a Russian name,
    // from its label or its own, so that one added later without a name fails here.
    void otherWindowsNameTheirControls() {
        newGame();
        TFormSettings settings(&form());
        TFormWin winner(&form());
        TFormAbout about(&form());
        TForm6 readme(&form());
        TFormTest inspector(game());
        child<QAction>("MGameWinners")->trigger();
        QTRY_VERIFY(form().findChild<QWidget*>(QStringLiteral("ScoreLabel10")));

        const std::pair<QWidget*, int> windows[] = {
            {&settings, 12}, {&winner, 1}, {&about, 8}, {&readme, 1}, {&inspector, 2}};
        for (const auto& [window, least] : windows) {
            int seen = 0;
            for (QWidget* w : window->findChildren<QWidget*>()) {
                if (!reachable(w)) continue;
                ++seen;
                const QString name = nameOf(w);
                QVERIFY2(isRussian(name), qPrintable(window->objectName() + u' ' + w->objectName() + u' ' +
                                                     w->metaObject()->className() + u' ' + name));
            }
            QVERIFY2(seen >= least, qPrintable(window->objectName() + QStringLiteral(": %1").arg(seen)));
        }
        // The top ten's lines are read as they are shown, and its close button by its caption.
        for (int n = 1; n <= 10; ++n) {
            const QString line = nameOf(child<QWidget>(qPrintable(QStringLiteral("ScoreLabel%1").arg(n))));
            QVERIFY2(line.startsWith(QString::number(n)), qPrintable(line));
        }
        QVERIFY(isRussian(nameOf(child<QWidget>("ButtonCloseWin"))));
        // A number field is named by the words before it; the switches by theirs.
        QCOMPARE(nameOf(settings.findChild<QWidget*>(QStringLiteral("EditNumCol"))), QStringLiteral("Число столбцов:"));
        QCOMPARE(nameOf(settings.findChild<QWidget*>(QStringLiteral("LedDel"))), QStringLiteral("Удалять пустые строки"));
        QCOMPARE(nameOf(winner.findChild<QWidget*>(QStringLiteral("Edit1"))), QStringLiteral("Ваше имя, герой:"));
        // The one-word captions of the settings' buttons are read as what they do.
        QCOMPARE(nameOf(settings.findChild<QWidget*>(QStringLiteral("ButtonDefault"))), QStringLiteral("Сбросить к исходным"));
        QCOMPARE(nameOf(settings.findChild<QWidget*>(QStringLiteral("ButtonSave"))), QStringLiteral("Сохранить настройки"));
    }

    // Each switch reads as a check box in its state, follows a change, and a reader can toggle
    // it; the help window's page names read as tabs, the selected one being the page shown, and
    // its names of people as links.
    void switchesAndTabsReadTheirState() {
        TFormSettings settings(&form());
        auto* lamp = settings.findChild<LedSwitch*>(QStringLiteral("LedRandom"));
        QVERIFY(lamp);
        QAccessibleInterface* iface = accessible(lamp);
        QCOMPARE(iface->role(), QAccessible::CheckBox);
        QVERIFY(iface->state().checkable);
        lamp->setLit(false);
        QVERIFY(!iface->state().checked);
        lamp->setLit(true);
        QVERIFY(iface->state().checked);
        QVERIFY(iface->actionInterface());
        iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!lamp->isLit());
        QVERIFY(!iface->state().checked);

        TFormAbout about(&form());
        about.LabelPravilaClick();
        const std::pair<const char*, bool> tabs[] = {{"LabelAbout", false}, {"LabelPravila", true}, {"LabelHistory", false}};
        for (const auto& [name, selected] : tabs) {
            QAccessibleInterface* tab = accessible(about.findChild<UrlLabel*>(QString::fromLatin1(name)));
            QCOMPARE(tab->role(), QAccessible::PageTab);
            QVERIFY2(tab->state().selected == selected, name);
        }
        // The page is picked from the tab as a reader does it; the rules text is there to read.
        accessible(about.findChild<UrlLabel*>(QStringLiteral("LabelHistory")))
            ->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(accessible(about.findChild<UrlLabel*>(QStringLiteral("LabelHistory")))->state().selected);
        QAccessibleInterface* history = accessible(about.findChild<QPlainTextEdit*>(QStringLiteral("Memo2")));
        QVERIFY(history->textInterface());
        QVERIFY(history->textInterface()->characterCount() > 500);
        const QString read = history->textInterface()->text(0, history->textInterface()->characterCount());
        QVERIFY2(read.startsWith(QStringLiteral("1.04.1")) && read.contains(QStringLiteral("Убрана забытая ошибка")),
                 qPrintable(read.left(80)));
        QCOMPARE(accessible(about.findChild<UrlLabel*>(QStringLiteral("UrlLabel1")))->role(), QAccessible::Link);
    }

    // Tab goes through every control of a window in reading order and comes round to the first;
    // the pages of the help window not shown are not in the way.
    void tabWalksEachWindowInOrder() {
        newGame();
        TFormSettings settings(&form());
        TFormAbout about(&form());
        TFormTest inspector(game());
        TFormWin winner(&form());
        TForm6 readme(&form());
        const auto names = [](const char* list) { return QString::fromLatin1(list).split(u' '); };
        struct Walk {
            QWidget* window;
            std::function<void()> page;
            const char* first;
            QStringList order;
        };
        const Walk walks[] = {
            {&settings, {}, "EditNumKlet",
             names("EditNumKlet EditNumCol LedRandom LedDel LedDelH LedFlash ButtonDefault ButtonCancel ButtonSave "
                   "EditNumKlet")},
            {&about, [&] { about.LabelAboutClick(); }, "LabelAbout",
             names("LabelAbout LabelPravila LabelHistory UrlLabel1 UrlLabel2 Color95Button1 LabelAbout")},
            {&about, [&] { about.LabelPravilaClick(); }, "LabelAbout",
             names("LabelAbout LabelPravila LabelHistory Memo1 LabelAbout")},
            {&about, [&] { about.LabelHistoryClick(); }, "LabelAbout",
             names("LabelAbout LabelPravila LabelHistory Memo2 LabelAbout")},
            {&inspector, {}, "stat1", names("stat1 Memo1 stat1")},
            {&winner, {}, "Edit1", names("Edit1 Edit1")},
            {&readme, {}, "RichEdit1", names("RichEdit1 RichEdit1")},
        };
        for (const Walk& walk : walks) {
            QVERIFY(showActive(walk.window));
            if (walk.page) walk.page();
            auto* first = walk.window->findChild<QWidget*>(QString::fromLatin1(walk.first));
            QVERIFY(first);
            const QStringList seen = tabWalk(first, int(walk.order.size()) - 1);
            QVERIFY2(seen == walk.order, qPrintable(walk.window->objectName() + QStringLiteral(": ") + seen.join(u' ')));
            walk.window->hide();
        }
    }

    // Esc closes the windows that do not hold the game up (the inspector wherever its focus is,
    // the top-ten panel) as it closes the modal ones.
    void escapeClosesEachWindow() {
        newGame();
        TFormTest inspector(game());
        for (const char* focus : {"stat1", "Memo1"}) {
            QVERIFY(showActive(&inspector));
            auto* w = inspector.findChild<QWidget*>(QString::fromLatin1(focus));
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Escape);
            QVERIFY2(!inspector.isVisible(), focus);
        }

        QVERIFY(showActive(&form()));
        child<QAction>("MGameWinners")->trigger();
        runSteps();
        QVERIFY(form().findChild<QWidget*>(QStringLiteral("ScoreLabel10")));
        QTest::keyClick(&form(), Qt::Key_Escape);
        runSteps();
        QVERIFY(!form().findChild<QWidget*>(QStringLiteral("ScoreLabel1")));
        QVERIFY(grid()->isVisible());
        // With the panel closed, Esc is the board's again, and opens nothing.
        QTest::keyClick(grid(), Qt::Key_Escape);
        QVERIFY(!form().findChild<QWidget*>(QStringLiteral("ScoreLabel1")));

        TFormSettings settings(&form());
        TFormAbout about(&form());
        TForm6 readme(&form());
        for (QWidget* window : std::initializer_list<QWidget*>{&settings, &about, &readme}) {
            QVERIFY(showActive(window));
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Escape);
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
        }
    }

    // The focus frame of each kind of control stands out from what it covers in every skin.
    void focusFrameShowsInEverySkin() {
        newGame();
        TFormSettings settings(&form());
        TFormAbout about(&form());
        theme::followSkin(&settings);
        theme::followSkin(&about);
        QVERIFY(showActive(&settings));
        const std::pair<QWidget*, const char*> controls[] = {
            {&settings, "LedDel"}, {&settings, "ButtonSave"}, {&about, "LabelPravila"}, {&about, "Color95Button1"},
            {form_.get(), "ButtonNext"}};
        for (const char* skin : {"MViewSkinClassic", "MViewSkinDark", "MViewSkinContrast"}) {
            child<QAction>(skin)->trigger();
            for (const auto& [window, name] : controls) {
                QVERIFY(showActive(window));
                auto* w = window->findChild<QWidget*>(QString::fromLatin1(name));
                QVERIFY(w);
                if (window == form_.get()) grid()->setFocus(); else window->setFocus();
                QVERIFY(!w->hasFocus());
                // Grabbed from its window, over what lies behind it there.
                const QRect place(w->mapTo(window, QPoint(0, 0)), w->size());
                const QImage unfocused = window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
                w->setFocus(Qt::TabFocusReason);
                QVERIFY(w->hasFocus());
                const QImage focused = window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
                const Change c = changeBetween(unfocused, focused);
                const QString what = QLatin1String(skin) + u' ' + QLatin1String(name) +
                                     QStringLiteral(": %1 pixels changed, %2 of them at 3:1").arg(c.pixels).arg(c.standing);
                QVERIFY2(c.standing >= 12, qPrintable(what));
                window->hide();
            }
        }
        child<QAction>("MViewSkinClassic")->trigger();
    }

    // The game's question as a reader meets it: an alert named by its caption, its text, and
    // buttons that Tab reaches, named by their Russian words.
    void messageBoxIsRead() {
        newGame();
        QAccessible::Role role = QAccessible::NoRole;
        QString caption, text;
        QStringList buttons;
        ModalWatch<QMessageBox> watch{[&](QMessageBox* box) {
            QAccessibleInterface* iface = accessible(box);
            role = iface->role();
            caption = iface->text(QAccessible::Name);
            for (int i = 0; i < iface->childCount(); ++i)
                if (iface->child(i)->role() == QAccessible::StaticText) text += iface->child(i)->text(QAccessible::Name);
            for (QAbstractButton* b : box->buttons())
                if (b->focusPolicy() & Qt::TabFocus) buttons << nameOf(b);
            box->button(QMessageBox::No)->click();
        }};
        child<QPushButton>("ButtonNew")->click();
        QTRY_VERIFY(!caption.isEmpty());
        QCOMPARE(role, QAccessible::AlertMessage);
        QCOMPARE(caption, QStringLiteral("Внимание!"));
        QVERIFY2(text.contains(QStringLiteral("прекратить игру")), qPrintable(text));
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("Да"), QStringLiteral("Нет")}));
        QVERIFY(state().fplaying);
    }

    // Each state of a cell in words, on a board of its own (two rows of five).
    void cellsSayTheirState_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("said");
        QTest::newRow("digit") << "7" << 4 << 1 << "строка 2, столбец 5: 7";
        QTest::newRow("crossed out") << "0" << 0 << 0 << "строка 1, столбец 1: зачёркнута";
        QTest::newRow("first selected") << "a" << 2 << 0 << "строка 1, столбец 3: выбрана, 3";
        QTest::newRow("second selected") << "b" << 3 << 1 << "строка 2, столбец 4: выбрана, 8";
        QTest::newRow("hint") << "6h" << 1 << 1 << "строка 2, столбец 2: подсказка, 6";
        QTest::newRow("past the end") << "+" << 4 << 1 << "строка 2, столбец 5: пусто";
    }
    void cellsSayTheirState() {
        QFETCH(QString, text);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, said);
        pipkorn::NullShell shell{pipkorn::Answer::Yes};
        pipkorn::Game game{shell};
        pipkorn::Board& board = pipkorn::GameAccess::board(game);
        board.setColCount(5);
        board.setRowCount(2);
        for (int i = 0; i < 10; ++i) board.setText(i % 5, i / 5, "1");
        board.setText(col, row, text.toStdString());
        pipkorn::GameAccess::state(game).ffirst = "3";
        pipkorn::GameAccess::state(game).fsecond = "8";
        BoardModel model(game);
        BoardView view;
        view.setModel(&model);

        QAccessibleTableInterface* table = accessible(&view)->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->columnCount(), 5);
        QCOMPARE(table->cellAt(row, col)->text(QAccessible::Name), said);
        QCOMPARE(table->cellAt(row, col)->role(), QAccessible::Cell);
    }

    // Down, Space, Right, Space on the default game's second row "1 1 1 2": the cells change
    // their words, the current cell is the focused one, and the caption line announces.
    void pairByKeyboardIsReadAndAnnounced() {
        newGame();
        QCOMPARE(grid()->currentIndex(), grid()->model()->index(0, 0));
        key(Qt::Key_Down);
        QVERIFY(cellOf(grid(), 0, 1)->state().focused);
        QVERIFY(!cellOf(grid(), 0, 0)->state().focused);
        QCOMPARE(accessible(grid())->focusChild()->text(QAccessible::Name), QStringLiteral("строка 2, столбец 1: 1"));

        heard_.clear();
        key(Qt::Key_Space);
        QCOMPARE(cellName(0, 1), QStringLiteral("строка 2, столбец 1: выбрана, 1"));
        QCOMPARE(announcements(), QStringList{QStringLiteral("Выбирайте 2-ю клетку")});

        key(Qt::Key_Right);
        heard_.clear();
        key(Qt::Key_Space);
        QCOMPARE(cellName(0, 1), QStringLiteral("строка 2, столбец 1: зачёркнута"));
        QCOMPARE(cellName(1, 1), QStringLiteral("строка 2, столбец 2: зачёркнута"));
        QCOMPARE(cellName(2, 1), QStringLiteral("строка 2, столбец 3: 1"));
        QCOMPARE(announcements(), QStringList{QStringLiteral(
                                      "Пара зачёркнута. Текущая клетка — строка 2, столбец 2: зачёркнута. Цифр: 25. "
                                      "Сделано ходов: 1. Выбирайте 1-ю клетку")});

        // A refused pair: 1 and 2 are neither equal nor ten; then Esc drops a selection.
        key(Qt::Key_Right);
        key(Qt::Key_Space);
        key(Qt::Key_Right);
        heard_.clear();
        key(Qt::Key_Space);
        QCOMPARE(cellName(2, 1), QStringLiteral("строка 2, столбец 3: 1"));
        QCOMPARE(announcements(), QStringList{QStringLiteral("Выбор снят. Выбирайте 1-ю клетку")});
        key(Qt::Key_Space);
        heard_.clear();
        key(Qt::Key_Escape);
        QCOMPARE(announcements(), QStringList{QStringLiteral("Выбор снят. Выбирайте 1-ю клетку")});
        QCOMPARE(accessible(child<QLabel>("LabelStat"))->textInterface()->text(0, -1),
                 QStringLiteral("Выбор снят. Выбирайте 1-ю клетку"));
    }

    // The lamp speaks when its answer changes, not on every search.
    void lampAnswerIsAnnounced() {
        newGame();
        heard_.clear();
        form().showLamp({true, pipkorn::LampAnswer::Searching, "Ищу решение..."});
        form().showLamp({true, pipkorn::LampAnswer::Impossible, "Отсюда поле уже не очистить"});
        form().showLamp({true, pipkorn::LampAnswer::Searching, "Ищу решение..."});
        form().showLamp({true, pipkorn::LampAnswer::Impossible, "Отсюда поле уже не очистить"});
        form().repaintWindow();
        QCOMPARE(announcements(), QStringList{QStringLiteral("Решаемость: Отсюда поле уже не очистить")});
        QCOMPARE(accessible(child<QWidget>("SolvableLamp"))->text(QAccessible::Description),
                 QStringLiteral("Отсюда поле уже не очистить"));
    }

    // Tab goes board, the three big buttons, board; Space presses the focused one, which shows
    // its focus. Alt alone goes to the menu bar.
    void keyboardReachesEveryPart() {
        newGame();
        press(0, 1);
        press(1, 1);  // a pair, so that Undo takes part
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        grid()->setFocus();
        auto* next = child<ColorButton>("ButtonNext");
        const QImage unfocused = next->grab().toImage();
        const char* order[] = {"ButtonNew", "ButtonUndo", "ButtonNext", "Grid1"};
        for (const char* name : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
        // The focus frame is dotted in the caption's white, where the face showed before.
        const QImage focused = next->grab().toImage();
        QCOMPARE(focused.pixelColor(4, 4), QColor(Qt::white));
        QCOMPARE(unfocused.pixelColor(4, 4), next->faceColor());
        const int before = state().CntAll;
        QTest::keyClick(next, Qt::Key_Space);
        QVERIFY(state().CntAll > before);

        grid()->setFocus();
        QTest::keyClick(grid(), Qt::Key_Alt);
        QVERIFY(form().menuBar()->activeAction());
        QCOMPARE(form().menuBar()->activeAction()->objectName(), QStringLiteral("MFile"));
        QTest::keyClick(form().menuBar(), Qt::Key_Escape);

        // Alt and a menu's first letter open it.
        auto* gameMenu = child<QMenu>("MGame");
        QVERIFY(!gameMenu->isVisible());
        const auto keyI = Qt::Key(QChar(u'И').unicode());
        QTest::sendKeyEvent(QTest::Press, grid(), keyI, QStringLiteral("И"), Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Release, grid(), keyI, QStringLiteral("И"), Qt::AltModifier);
        QTRY_VERIFY(gameMenu->isVisible());
        gameMenu->close();
    }
};

PIPKORN_TEST_CLASS(AccessTest)
#include "access_test.moc"
