// TForm1 for screen readers: the names of its controls, the keyboard's way through it, and what
// is announced after a press on the board or a change of the lamp.
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTableView>
#include <QToolButton>

#include "ui/access.h"
#include "ui/board_view.h"
#include "ui/main_window.h"
#include "ui/widgets/art_label.h"
#include "ui/widgets/color_button.h"
#include "ui/widgets/solvable_lamp.h"

namespace pipkorn::ui {

namespace {

// Each value of the statistics panel and the label beside it that names it.
struct StatLine {
    const char* value;
    const char* caption;
};
constexpr StatLine kStatLines[] = {
    {"LabelScores", "LabelSc"}, {"LabelAll", "Label2"},    {"LabelDig", "Label3"},
    {"LabelMoves", "Label4"},   {"LabelHints", "Label5"},  {"LabelTime", "Label12"},
    {"LabelKlet", "Label7"},    {"LabelCols", "Label8"},   {"LabelRandom", "Label9"},
    {"LabelDel", "Label10"},    {"LabelDelH", "Label11"},
};

QString withoutColon(QString caption) {
    caption = caption.trimmed();
    if (caption.endsWith(u':')) caption.chop(1);
    return caption;
}

}  // namespace

void TForm1::setUpAccessibility() {
    installAccessibleFactories();

    // Tab reaches the big buttons, Space presses them; a click leaves the focus on the board.
    // (The top ten's button takes Tab only while in sight: FormResize.)
    for (ColorButton* b : {ButtonNew, ButtonUndo, ButtonNext, ButtonCloseWin}) {
        if (b != ButtonCloseWin) b->setFocusPolicy(Qt::TabFocus);
        b->setTextColorFocusFrame(true);
    }
    setTabOrder(Grid1, ButtonNew);
    setTabOrder(ButtonNew, ButtonUndo);
    setTabOrder(ButtonUndo, ButtonNext);
    setTabOrder(ButtonNext, ButtonCloseWin);

    liveRegion_ = new LiveRegion(LabelStat);
}

void TForm1::nameForReaders() {
    ButtonCloseWin->setAccessibleDescription(QCoreApplication::translate("MainWindow", "Закрыть таблицу победителей"));
    Grid1->setAccessibleName(QCoreApplication::translate("MainWindow", "Игровое поле"));
    Grid1->setAccessibleDescription(QCoreApplication::translate(
        "MainWindow", "Стрелки выбирают клетку, пробел или Enter нажимают её, Esc снимает выбор"));
    UndoArray->setAccessibleName(QCoreApplication::translate("MainWindow", "Запомненные ходы"));

    for (const StatLine& line : kStatLines) {
        const auto* caption = findChild<QLabel*>(QString::fromLatin1(line.caption));
        setStatisticCaption(findChild<QLabel*>(QString::fromLatin1(line.value)), withoutColon(caption->text()));
    }
    // The bar's own button for menus that do not fit ("»").
    if (auto* more = menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button")))
        more->setAccessibleName(QCoreApplication::translate("MainWindow", "Остальные меню"));
}

void TForm1::notePress() {
    press_ = {true, game_->state().CntMoves, game_->state().fSelect};
}

void TForm1::announcePress() {
    if (!press_.pending) return;
    press_.pending = false;
    const pipkorn::GameState& s = game_->state();
    if (s.CntMoves > press_.moves) {
        const QModelIndex current = Grid1->currentIndex();
        QString words = QCoreApplication::translate("MainWindow", "Пара зачёркнута.");
        if (current.isValid())
            words += u' ' + QCoreApplication::translate("MainWindow", "Текущая клетка — %1.")
                                .arg(current.data(Qt::AccessibleTextRole).toString());
        words += u' ' + QCoreApplication::translate("MainWindow", "Цифр: %1. Сделано ходов: %2.")
                            .arg(s.CntDig)
                            .arg(s.CntMoves);
        liveRegion_->say(words);
    } else if (press_.select > 0 && s.fSelect == 0) {
        liveRegion_->say(QCoreApplication::translate("MainWindow", "Выбор снят."));
    }
}

void TForm1::announceLamp(const pipkorn::Lamp& lamp) {
    if (!lamp.on) {
        spokenLamp_ = -1;
        return;
    }
    // Every move starts a search: only a new answer is worth a word.
    const int answer = int(lamp.answer);
    if (lamp.answer == pipkorn::LampAnswer::Searching || answer == spokenLamp_ || lamp.words.empty()) return;
    spokenLamp_ = answer;
    liveRegion_->say(QCoreApplication::translate("MainWindow", "Решаемость: %1").arg(QString::fromStdString(lamp.words)));
}

}  // namespace pipkorn::ui
