// TForm1's files: the settings file and the top ten at start and close, the settings dialog's
// command, the top-ten panel's commands and the winner's entry, saving and opening a game.
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>

#include "core/texts.h"
#include "storage/file_error.h"
#include "storage/ini_file.h"
#include "storage/saved_game.h"
#include "storage/settings.h"
#include "storage/top_ten.h"
#include "ui/main_window.h"
#include "ui/settings_dialog.h"
#include "ui/top_ten_panel.h"
#include "ui/widgets/art_label.h"
#include "ui/widgets/color_button.h"
#include "ui/winner_form.h"

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

std::filesystem::path toPath(const QString& s) { return std::filesystem::path(QFile::encodeName(s).toStdString()); }
QString fromPath(const std::filesystem::path& p) { return QFile::decodeName(QByteArray::fromStdString(p.string())); }

// Saved games. A plain pattern: on a change of filter the save dialog puts the pattern's suffix
// in place of the typed one, so a bracket pattern would end up in the file name. The dialog's
// listing matches it without regard to case, so "game.PKN" is listed too.
const char* const kFilter = "Сохранёнки (.PKN) (*.pkn);;Все файлы (*)";

QFileDialog* fileDialog(QWidget* parent, const char* name, const char* title, QFileDialog::AcceptMode mode) {
    auto* d = new QFileDialog(parent, u(title));
    d->setObjectName(QString::fromLatin1(name));
    // Our own dialog, not the desktop's: it speaks Russian through Qt's catalogue and matches
    // the filter without regard to case.
    d->setOption(QFileDialog::DontUseNativeDialog);
    d->setOption(QFileDialog::HideNameFilterDetails);
    d->setAcceptMode(mode);
    d->setFileMode(QFileDialog::AnyFile);
    d->setNameFilter(QString());
    d->setNameFilters(u(kFilter).split(QStringLiteral(";;")));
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
    if (!SaveDialog1) SaveDialog1 = fileDialog(this, "SaveDialog1", "Сохранение игры", QFileDialog::AcceptSave);
    return SaveDialog1;
}

QFileDialog* TForm1::openDialog() {
    if (!OpenDialog1) OpenDialog1 = fileDialog(this, "OpenDialog1", "Восстановление игры", QFileDialog::AcceptOpen);
    return OpenDialog1;
}

void TForm1::setUpPersistence() {
    TopTenPanel::Hooks hooks;
    hooks.showGameArea = [this](bool shown) {
        for (QWidget* w : {PanelGame, static_cast<QWidget*>(ButtonNew), static_cast<QWidget*>(ButtonNext),
                           static_cast<QWidget*>(ButtonUndo), PanelStat})
            w->setVisible(shown);
    };
    hooks.status = [this] { return LabelStat->text(); };
    hooks.setStatus = [this](const QString& text) { LabelStat->setText(text); };
    hooks.placeCloseButton = [this] { FormResize(); };
    scores_ = new TopTenPanel(game_->state(), Wallpaper1, ButtonCloseWin, std::move(hooks), this);
}

std::filesystem::path TForm1::iniFile() const { return toPath(iniPath_); }

void TForm1::writeIni(const std::function<void(pipkorn::IniFile&)>& change) {
    pipkorn::IniFile ini(iniFile());
    change(ini);
    iniPath_ = fromPath(pipkorn::UpdateWithFallback(ini, executable_));
}

void TForm1::showBox(const std::string& caption, const std::string& text, pipkorn::Icon icon) {
    ask(caption, text, icon, pipkorn::Buttons::Ok);
}

void TForm1::showFileError(const pipkorn::FileError& error) {
    // The system's reason, when there is one, goes on a line of its own.
    QString text = QString::fromUtf8(error.what());
    if (!error.detail().empty()) text = pipkorn::ui::errorBoxText(text) + QLatin1Char('\n') + QString::fromStdString(error.detail());
    pipkorn::ui::showErrorBox(this, text);
}

// ---- start and close ----

void TForm1::LoadSettingsAndWinners() {
    try {
        iniPath_ = fromPath(pipkorn::PrepareSettingsFile(executable_));
    } catch (const pipkorn::FileError& e) {
        // The file cannot be read, or neither place can hold it: said once, here; the game
        // plays on the built-in settings with a free top ten.
        iniBroken_ = true;
        std::string reason = e.what();
        if (!e.detail().empty()) reason += "\r" + e.detail();
        QTimer::singleShot(0, this, [this, reason] {
            showBox(pipkorn::text::CapAttention,
                    "Файл настроек недоступен:\r" + reason +
                        "\r\rИгра пойдёт со встроенными настройками, а таблица победителей не сохранится.",
                    pipkorn::Icon::Information);
        });
        return;
    }
    LoadSettings();
    game_->state().Winners = pipkorn::LoadWinners(iniFile());
}

void TForm1::LoadSettings() {
    const pipkorn::Settings s = pipkorn::LoadSettings(iniFile());
    game_->ApplySettings(s.numcols, s.numklet, s.fRandom, s.fDelete, s.fDeleteH, s.fFlash);
    showSettings();
}

void TForm1::SaveWinners() {
    // The player was told at start that the table would not be kept.
    if (iniBroken_) return;
    try {
        writeIni([this](pipkorn::IniFile& ini) { pipkorn::SaveWinners(ini, game_->state().Winners); });
    } catch (const pipkorn::FileError& e) {
        // Said once; the window closes all the same.
        showFileError(e);
    }
}

// ---- settings ----

void TForm1::setSettingsForm(TFormSettings* form) {
    settingsForm_ = form;
    if (!form) return;
    form->setSource([this] {
        const pipkorn::GameState& s = game_->state();
        TFormSettings::Values v;
        v.numklet = s.numklet;
        v.numcols = s.numcols;
        v.fRandom = s.fRandom;
        v.fDelete = s.fDelete;
        // Automatic play holds fDeleteH on while it runs; the dialog shows the player's own.
        v.fDeleteH = game_->playerDeleteH();
        v.fFlash = s.fFlash;
        return v;
    });
    form->setSaver([this](const TFormSettings::Values& v) {
        bool close = false;
        run([&] { close = saveSettingsFromDialog(v.numklet, v.numcols, v.fRandom, v.fDelete, v.fDeleteH, v.fFlash); });
        return close;
    });
}

void TForm1::MGameSettingsClick() {
    if (settingsForm_) settingsForm_->exec();
}

bool TForm1::saveSettingsFromDialog(int numklet, int numcols, int fRandom, int fDelete, int fDeleteH, int fFlash) {
    pipkorn::GameState& s = game_->state();
    if (s.fplaying &&
        ask(pipkorn::text::CapAttention, "Текущая игра будет прервана!\r\rПродолжать?", pipkorn::Icon::Question,
            pipkorn::Buttons::YesNo) != pipkorn::Answer::Yes)
        return false;
    game_->StopPlaying();
    if (s.fScores || scores_->isAnimating()) {
        // The panel stays (or goes on hiding); the stopped game's caption comes back when it closes.
        s.SavedStat = LabelStat->text().toStdString();
        LabelStat->setText(QString::fromUtf8(pipkorn::text::StatTopTen));
    }
    pipkorn::Settings next;
    // The numbers keep their low 16 bits as typed; reading them back brings them into range.
    next.numklet = static_cast<std::uint16_t>(numklet);
    next.numcols = static_cast<std::uint16_t>(numcols);
    next.fRandom = fRandom;
    next.fDelete = fDelete;
    next.fDeleteH = fDeleteH;
    next.fFlash = fFlash;
    try {
        writeIni([&](pipkorn::IniFile& ini) { pipkorn::SaveSettings(ini, next); });
    } catch (const pipkorn::FileError& e) {
        // Nothing was stored, so nothing changes; the dialog stays open.
        showFileError(e);
        return false;
    }
    iniBroken_ = false;
    LoadSettings();
    return true;
}

// ---- top ten ----

void TForm1::MGameWinnersClick() {
    // The panel's own controls wait for a running animation to end.
    if (!scores_->isAnimating()) scores_->ShowScores();
}

void TForm1::ButtonCloseWinClick() {
    if (!scores_->isAnimating()) scores_->HideScores();
}

void TForm1::checkShowScores() { scores_->CheckShowScores(); }

bool TForm1::makeNewRecord(int finalScore) {
    const int place = pipkorn::MakeNewRecord(game_->state().Winners, finalScore);
    if (place == 0) return false;
    game_->state().NewPlace = place;
    return true;
}

void TForm1::showWinnerForm() {
    syncViews();
    if (winForm_) {
        winForm_->exec();
        game_->state().WinnerName = winForm_->winnerName().toStdString();
    } else {
        game_->state().WinnerName = pipkorn::ModestGenius;
    }
}

void TForm1::updateHighScore(int finalScore, bool placed) {
    pipkorn::GameState& s = game_->state();
    if (placed) {
        // The system's date format, not the Russian locale the texts are set up with.
        const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
        pipkorn::EnterWinner(s.Winners, s.NewPlace, s.WinnerName, finalScore, today.toStdString());
    }
    syncViews();
    scores_->ShowScores();
}

// ---- saved games ----

void TForm1::MFileSaveClick() {
    run([this] {
        const pipkorn::GameState& s = game_->state();
        if (!s.fplaying) {
            showBox(":)", "Игра не начата - сохранять нечего!", pipkorn::Icon::Information);
            return;
        }
        if (s.fSelect > 0) return;
        clearFileName(saveDialog());
        if (SaveDialog1->exec() != QDialog::Accepted || SaveDialog1->selectedFiles().isEmpty()) return;
        const QString file = SaveDialog1->selectedFiles().constFirst();
        // The game may have moved on (or ended) while the dialog was open.
        if (!s.fplaying || s.fSelect > 0) return;
        scores_->CheckShowScores();
        const std::vector<std::string> lines = game_->SnapshotForSave();
        if (lines.empty()) return;
        try {
            pipkorn::WriteSavedGame(toPath(file), lines);
        } catch (const pipkorn::FileError& e) {
            showFileError(e);
        }
    });
}

void TForm1::MFileOpenClick() {
    run([this] {
        if (game_->state().fplaying &&
            ask(pipkorn::text::CapAttention, "Игра не закончена!\rБудете восстанавливать сохранённую игру?",
                pipkorn::Icon::Question, pipkorn::Buttons::YesNo) != pipkorn::Answer::Yes)
            return;
        scores_->CheckShowScores();
        clearFileName(openDialog());
        if (OpenDialog1->exec() != QDialog::Accepted || OpenDialog1->selectedFiles().isEmpty()) return;
        const QString file = OpenDialog1->selectedFiles().constFirst();
        // Read and checked whole before the running game is given up.
        const pipkorn::SavedGameRead read = pipkorn::ReadSavedGame(toPath(file));
        if (!read.ok()) {
            showBox(read.refusal->caption, read.refusal->text, read.refusal->icon);
            return;
        }
        game_->OpenSnapshot(read.lines);
    });
}
