// "Задача дня" in the window: its item in "Игра" beside "Новая", and the day's puzzle it lays out.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/daily.h"
#include "core/texts.h"
#include "support/form_fixture.h"
#include "support/modal_answerer.h"
#include "support/test_classes.h"
#include "ui/main_window.h"

using namespace pipkorn::ui;

namespace {

const pipkorn::CalendarDate kDay{2026, 12, 17};

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

class DailyTest : public QObject, private FormFixture {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;

    QAction* daily() { return child<QAction>("MGameDaily"); }
    // The board as the view shows it, in reading order, up to the end of the sequence.
    QString shownDigits() {
        QString digits;
        const int cols = grid()->model()->columnCount();
        for (int k = 0; k < state().CntAll; ++k) digits += grid()->model()->index(k / cols, k % cols).data().toString();
        return digits;
    }
    static QString digitsOf(const pipkorn::DailyPuzzle& puzzle) {
        QString digits;
        for (std::uint8_t d : puzzle.digits) digits += QString::number(d);
        return digits;
    }

private slots:
    void initTestCase() { setUpTestApplication(); }

    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        openForm(dir_->filePath(QStringLiteral("pipkorn.INI")));
        pipkorn::GameAccess::setClock(game(), [] { return pipkorn::LocalTime{kDay, 12, 0, 0}; });
    }

    void cleanup() {
        form_.reset();
        dir_.reset();
    }

    void itemFollowsNewInTheGameMenu() {
        const QList<QAction*> items = child<QMenu>("MGame")->actions();
        const auto at = items.indexOf(child<QAction>("MGameNew"));
        QVERIFY(at >= 0 && at + 1 < items.size());
        QCOMPARE(items[at + 1], daily());
        QCOMPARE(daily()->text(), QStringLiteral("Задача дня"));
        QVERIFY(!daily()->icon().isNull());
        QVERIFY(daily()->isEnabled());
        newGame();
        QVERIFY(daily()->isEnabled());
    }

    void laysOutTheDaysPuzzleAfterTheQuestion() {
        const pipkorn::DailyPuzzle puzzle = pipkorn::MakeDailyPuzzle(kDay);
        const QString expectedStatus =
            fromStd(pipkorn::text::DailyAsks("17.12.2026", puzzle.bestPairs, puzzle.bestAdds));

        daily()->trigger();
        QVERIFY(state().fplaying);
        QVERIFY(grid()->isVisible());
        QCOMPARE(grid()->model()->columnCount(), puzzle.cols);
        QCOMPARE(shownDigits(), digitsOf(puzzle));
        QCOMPARE(status(), expectedStatus);
        // The day's long line is drawn smaller, within the window; the usual captions are not.
        auto* line = child<QLabel>("LabelStat");
        QVERIFY(line->geometry().right() < line->parentWidget()->width());
        const int dailyPx = line->font().pixelSize();
        // The settings panel shows what the day's game is played with.
        const auto panel = [&] {
            return QStringList{label("LabelCols"), label("LabelKlet"), label("LabelRandom"), label("LabelDel")};
        };
        QCOMPARE(panel(), (QStringList{QString::number(puzzle.cols), QString::number(puzzle.digits.size()),
                                       QStringLiteral("Да"), QStringLiteral("Да")}));

        // Over a running game: New's question first; "Нет" leaves the game as it is.
        game().MGameNextClick();
        const int cells = state().CntAll;
        {
            ModalAnswerer no(QMessageBox::NoRole);
            daily()->trigger();
            QCOMPARE(no.count(), 1);
            QVERIFY(no.seen()[0].text.contains(QStringLiteral("прекратить игру")));
        }
        QCOMPARE(state().CntAll, cells);
        {
            ModalAnswerer yes(QMessageBox::YesRole);
            daily()->trigger();
            QCOMPARE(yes.count(), 1);
        }
        QCOMPARE(shownDigits(), digitsOf(puzzle));
        QCOMPARE(status(), expectedStatus);
        QCOMPARE(line->font().pixelSize(), dailyPx);
        {
            ModalAnswerer yes(QMessageBox::YesRole);
            newGame();  // gives the day's game up
        }
        // The player's own settings again.
        QCOMPARE(panel(), (QStringList{"9", "27", QStringLiteral("Нет"), QStringLiteral("Нет")}));
        newGame();
        QCOMPARE(status(), QString::fromStdString(pipkorn::text::StatChooseFirst.str()));
        QCOMPARE(line->font().pixelSize(), kStatusPx);
        QVERIFY(dailyPx < kStatusPx);
    }
};

PIPKORN_TEST_CLASS(DailyTest)
#include "daily_test.moc"
