// TForm1 as the Shell the game talks to: the status, the statistics, the commands' state, the
// boxes, the search, the sounds; and its side of the game's files: the file dialogs, the settings
// dialog, the top-ten panel and the winner's form. The flows themselves are Game's.
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include "core/texts.h"
#include "ui/access.h"
#include "ui/board_view.h"
#include "ui/qt_text.h"
#include "ui/results_window.h"
#include "ui/settings_dialog.h"
#include "ui/solve_search.h"
#include "ui/sound_player.h"
#include "ui/theme.h"
#include "ui/top_ten_panel.h"
#include "ui/widgets/art_label.h"
#include "ui/widgets/color_button.h"
#include "ui/widgets/solvable_lamp.h"
#include "ui/winner_form.h"

namespace pipkorn::ui {

namespace {

// Saved games. A plain pattern: on a change of filter the save dialog puts the pattern's suffix
// in place of the typed one, so a bracket pattern would end up in the file name. The dialog's
// listing matches it without regard to case, so "game.PKN" is listed too.
const char* const kFilter = QT_TRANSLATE_NOOP("MainWindow", "Сохранёнки (.PKN) (*.pkn);;Все файлы (*)");
const char* const kSaveTitle = QT_TRANSLATE_NOOP("MainWindow", "Сохранение игры");
const char* const kOpenTitle = QT_TRANSLATE_NOOP("MainWindow", "Восстановление игры");

// The dialog's title and filters in the language shown.
void labelFileDialog(QFileDialog* d, const char* title) {
    d->setWindowTitle(QCoreApplication::translate("MainWindow", title));
    d->setNameFilters(QCoreApplication::translate("MainWindow", kFilter).split(QStringLiteral(";;")));
}

QFileDialog* fileDialog(QWidget* parent, const char* name, const char* title, QFileDialog::AcceptMode mode) {
    loadQtTexts();
    auto* d = new QFileDialog(parent);
    d->setObjectName(QString::fromLatin1(name));
    // Our own dialog, not the desktop's: it speaks Russian through Qt's catalogue and matches
    // the filter without regard to case.
    d->setOption(QFileDialog::DontUseNativeDialog);
    d->setOption(QFileDialog::HideNameFilterDetails);
    d->setAcceptMode(mode);
    d->setFileMode(QFileDialog::AnyFile);
    d->setNameFilter(QString());
    labelFileDialog(d, title);
    d->setDefaultSuffix(QStringLiteral("pkn"));
    d->setSizeGripEnabled(true);
    return d;
}

// Each time the dialog opens its name field starts empty; Qt's own dialog would offer the
// name chosen last time (selectFile with an empty name leaves it).
void clearFileName(QFileDialog* d) {
    if (auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        edit->clear();
    else
        d->selectFile(QString());
}

}  // namespace

QFileDialog* TForm1::saveDialog() {
    if (!SaveDialog1) SaveDialog1 = fileDialog(this, "SaveDialog1", kSaveTitle, QFileDialog::AcceptSave);
    return SaveDialog1;
}

QFileDialog* TForm1::openDialog() {
    if (!OpenDialog1) OpenDialog1 = fileDialog(this, "OpenDialog1", kOpenTitle, QFileDialog::AcceptOpen);
    return OpenDialog1;
}

void TForm1::labelFileDialogs() {
    if (SaveDialog1) labelFileDialog(SaveDialog1, kSaveTitle);
    if (OpenDialog1) labelFileDialog(OpenDialog1, kOpenTitle);
}

void TForm1::setUpPersistence() {
    TopTenPanel::Hooks hooks;
    hooks.showGameArea = [this](bool shown) {
        for (QWidget* w : {PanelGame, static_cast<QWidget*>(ButtonNew), static_cast<QWidget*>(ButtonNext),
                           static_cast<QWidget*>(ButtonUndo), PanelStat})
            w->setVisible(shown);
    };
    hooks.setStatus = [this](const QString& text) {
        LabelStat->setText(text);
        fitStatus();
    };
    hooks.placeCloseButton = [this](bool open) { placeCloseButton(open); };
    scores_ = new TopTenPanel(Wallpaper1, ButtonCloseWin, std::move(hooks), this);
}

QString TForm1::iniPath() const { return fromPath(files_.settingsPath()); }

// ---- boxes and file dialogs ----

void TForm1::showError(const std::string& message) {
    const ModalCall modal(modal_);
    syncViews();
    showErrorBox(this, QString::fromStdString(message));
}

void TForm1::tellWhenShown(const std::string& caption, const std::string& text, pipkorn::Icon icon) {
    QTimer::singleShot(0, this, [this, caption, text, icon] { ask(caption, text, icon, pipkorn::Buttons::Ok); });
}

QString TForm1::startFolder() const {
    const QString kept = gameFolder_.isEmpty() ? fromPath(files_.gameFolder()) : gameFolder_;
    if (!kept.isEmpty() && QFileInfo(kept).isDir()) return kept;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

std::optional<std::string> TForm1::chooseFile(pipkorn::FileChoice purpose) {
    const ModalCall modal(modal_);
    syncViews();
    QFileDialog* dialog = purpose == pipkorn::FileChoice::Save ? saveDialog() : openDialog();
    clearFileName(dialog);
    dialog->setDirectory(startFolder());
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = dialog->selectedFiles().constFirst();
    gameFolder_ = QFileInfo(chosen).absolutePath();
    // A settings file that cannot take it costs only the next session's start folder; the
    // player hears of that file's trouble from the writes that matter.
    (void)files_.saveGameFolder(QFile::encodeName(gameFolder_).toStdString());
    return QFile::encodeName(chosen).toStdString();
}

void TForm1::MFileSaveClick() {
    run([this] { game_->MFileSaveClick(); });
}

void TForm1::MFileOpenClick() {
    run([this] { game_->MFileOpenClick(); });
}

// ---- settings ----

void TForm1::setSettingsForm(TFormSettings* form) {
    settingsForm_ = form;
    if (!form) return;
    // The player's own settings, not those a game holds while it runs (automatic play's
    // fDeleteH, the daily puzzle's rule for empty rows).
    form->setSource([this] { return game_->playerSettings(); });
    form->setSaver([this](const pipkorn::Settings& v) {
        bool close = false;
        run([&] { close = game_->SaveSettings(v); });
        return close;
    });
}

void TForm1::MGameSettingsClick() {
    run([this] { game_->giveWay(); });
    const ModalCall modal(modal_);
    if (settingsForm_) settingsForm_->exec();
}

// ---- top ten ----

void TForm1::MGameWinnersClick() {
    run([this] { game_->MGameWinnersClick(); });
}

// ---- the player's record ----

TFormResults* TForm1::resultsWindow() {
    if (resultsForm_) return resultsForm_;
    resultsForm_ = new TFormResults(this);
    resultsForm_->setAttribute(Qt::WA_QuitOnClose, false);
    // Read afresh at each opening: the games finished since are in it.
    resultsForm_->setFiles(&files_);
    theme::followSkin(resultsForm_);
    return resultsForm_;
}

void TForm1::MGameResultsClick() {
    run([this] { game_->giveWay(); });
    const ModalCall modal(modal_);
    resultsWindow()->exec();
}

void TForm1::ButtonCloseWinClick() {
    run([this] { game_->ButtonCloseWinClick(); });
}

void TForm1::ToolButtonScoreClick() {
    run([this] { game_->ToolButtonScoreClick(); });
}

void TForm1::openTopTen(const std::string& caption) { scores_->open(qs(caption)); }

void TForm1::addTopTenPlace(int place, const std::string& name) { scores_->addPlace(place, qs(name)); }

void TForm1::topTenOpened() { scores_->opened(); }

void TForm1::removeTopTenPlace() { scores_->removePlace(); }

void TForm1::closeTopTen(const std::string& caption) { scores_->close(qs(caption)); }

std::string TForm1::askWinnerName() {
    const ModalCall modal(modal_);
    syncViews();
    if (!winForm_) return {};  // EnterWinner names it
    winForm_->exec();
    return winForm_->winnerName().toStdString();
}

std::string TForm1::today() const {
    // The system's date format, not the Russian locale the texts are set up with.
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

// ---- Shell ----

void TForm1::setStatus(const std::string& text) {
    LabelStat->setText(qs(text));
    fitStatus();
    liveRegion_->captionChanged(LabelStat->text());
}

void TForm1::showStatistics(const pipkorn::GameState& s) {
    LabelAll->setText(QString::number(s.CntAll));
    LabelDig->setText(QString::number(s.CntDig));
    LabelMoves->setText(QString::number(s.CntMoves));
    LabelScores->setText(QString::number(s.CntScore));
    LabelHints->setText(QString::number(s.CntHints));
}

void TForm1::showTime(const std::string& text) { LabelTime->setText(qs(text)); }

void allow(QAction* a, bool on) {
    a->setProperty(kAllowed, on);
    a->setEnabled(on);
    // A hidden action stays disabled and says nothing; the buttons that carry it still follow.
    if (!a->isVisible()) emit a->changed();
}

// The actions only: their tool buttons and big buttons follow them (carry in commands.cpp).
void TForm1::showCommands(const pipkorn::Commands& c) {
    allow(MGameUndo, c.undo);
    for (QAction* a : {MGameNext, MGameHint, MGameAuto, MGameSolve, MGameSolveShow}) allow(a, c.play);
    allow(MGameReplay, c.replay);

    // Shown or hidden only when that changes: the top-ten panel hides the big buttons too.
    if (c.machinePlaying != commands_.machinePlaying)
        for (QAction* a : {MGameUndo, MGameNext, MGameHint, MGameAuto}) a->setVisible(!c.machinePlaying);
    if (c.bigButtons != commands_.bigButtons) {
        ButtonUndo->setVisible(c.bigButtons);
        ButtonNext->setVisible(c.bigButtons);
    }
    commands_ = c;
}

void TForm1::setNewCaption(const std::string& text) { ButtonNew->setText(qs(text)); }

void TForm1::setClockRunning(bool running) {
    if (running)
        Timer1->start();
    else
        Timer1->stop();
}

void TForm1::setBoardShown(bool shown) {
    if (shown && !Grid1->boardModel()) Grid1->setModel(boardModel_);
    Grid1->setVisible(shown);
    Grid1->setEnabled(shown);
    if (shown) {
        Grid1->makeTopLeftCurrent();
        Grid1->setFocus(Qt::OtherFocusReason);
    }
}

void TForm1::beep() { QApplication::beep(); }

void TForm1::playSound(pipkorn::Sound sound) { sounds_->play(sound); }

void TForm1::startSearch(std::uint64_t ticket, const pipkorn::SolverPosition& from, const pipkorn::SearchRun& run) {
    search_->start(ticket, from, run);
}

void TForm1::cancelSearch(bool keep) { search_->cancel(keep); }

void TForm1::dropSearch() { search_->drop(); }

void TForm1::setBoardBusy(bool busy) {
    if (busy)
        Grid1->viewport()->setCursor(Qt::WaitCursor);
    else
        Grid1->viewport()->unsetCursor();
}

void TForm1::showLamp(const pipkorn::Lamp& lamp) {
    SolvableLamp1->setLamp(lamp);
    MGameWatch->setChecked(lamp.on);
    announceLamp(lamp);
}

Answer TForm1::ask(const std::string& caption, const std::string& text, pipkorn::Icon icon, pipkorn::Buttons buttons) {
    const ModalCall modal(modal_);
    syncViews();
    QMessageBox::Icon qicon = QMessageBox::NoIcon;
    switch (icon) {
    case pipkorn::Icon::Information: qicon = QMessageBox::Information; break;
    case pipkorn::Icon::Question: qicon = QMessageBox::Question; break;
    case pipkorn::Icon::Error: qicon = QMessageBox::Critical; break;
    case pipkorn::Icon::None: break;
    }
    const bool yesNo = buttons == pipkorn::Buttons::YesNo;
    loadQtTexts();  // a box may come before the first frame (a settings file that cannot be read)
    QMessageBox box(qicon, qs(caption), lines(text), yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, this);
    // A busy cursor must not hide the arrow over the question.
    const bool overridden = cursor_ != Cursor::Default;
    if (overridden) QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int pressed = box.exec();
    if (overridden) QApplication::restoreOverrideCursor();
    if (!yesNo) return Answer::Ok;
    return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void TForm1::setCursor(Cursor shape) {
    if (shape == cursor_) return;
    if (shape == Cursor::Default) {
        QApplication::restoreOverrideCursor();
    } else {
        const QCursor c(shape == Cursor::Busy ? Qt::WaitCursor : Qt::BusyCursor);
        if (cursor_ == Cursor::Default)
            QApplication::setOverrideCursor(c);
        else
            QApplication::changeOverrideCursor(c);
    }
    cursor_ = shape;
}

void TForm1::repaintWindow() {
    syncViews();
    repaint();
}

void TForm1::repaintBoard() {
    syncViews();
    Grid1->viewport()->repaint();
}

void TForm1::schedule(int ms) {
    // Each step ends in run(), which brings the views up to date.
    if (ms < 0)
        TimerStep->stop();
    else
        TimerStep->start(ms);
}

}  // namespace pipkorn::ui
