// Board view figures for a full 1000-cell board: syncing the model and repainting the view,
// next to a plain empty table of the same size as the floor.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTableView>

#include "core/null_shell.h"
#include "ui/board_view.h"
#include "tests/common/game_access.h"

using namespace pipkorn;
using namespace pipkorn::ui;

namespace {

constexpr int kCols = 9;
constexpr int kRows = 112;  // 1008 cells: the 1000-cell limit and the "+" row

struct FullBoard {
    NullShell shell;
    Game game{shell};
    BoardModel model{game};

    FullBoard() {
        Board& board = pipkorn::GameAccess::board(game);
        board.setColCount(kCols);
        board.setRowCount(kRows);
        for (int i = 0; i < kCols * kRows; ++i)
            board.setText(i % kCols, i / kCols, i < 1000 ? std::string(1, char('1' + i % 9)) : "+");
        model.sync();
    }
};

void BM_SyncUnchanged(benchmark::State& state) {
    FullBoard b;
    for (auto _ : state) b.model.sync();
}
BENCHMARK(BM_SyncUnchanged);

void BM_SyncOneMove(benchmark::State& state) {
    FullBoard b;
    bool crossed = false;
    for (auto _ : state) {
        crossed = !crossed;
        pipkorn::GameAccess::board(b.game).setText(4, 50, crossed ? "0" : "5");
        pipkorn::GameAccess::board(b.game).setText(4, 51, crossed ? "0" : "5");
        b.model.sync();
    }
}
BENCHMARK(BM_SyncOneMove);

void BM_SyncWholeBoard(benchmark::State& state) {
    FullBoard b;
    bool crossed = false;
    for (auto _ : state) {
        crossed = !crossed;
        for (int i = 0; i < 1000; ++i) pipkorn::GameAccess::board(b.game).setText(i % kCols, i / kCols, crossed ? "0" : "7");
        b.model.sync();
    }
}
BENCHMARK(BM_SyncWholeBoard);

// Paint the view's whole area into an image, as an exposed window would be.
void paintInto(QWidget& view, QImage& image, benchmark::State& state) {
    for (auto _ : state) {
        view.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_PaintEmptyTableFloor(benchmark::State& state) {
    QTableView view;
    view.resize(int(state.range(0)), int(state.range(1)));
    QImage image(view.size(), QImage::Format_RGB32);
    paintInto(view, image, state);
}
BENCHMARK(BM_PaintEmptyTableFloor)->Args({255, 332})->Args({kCols * 22, kRows * 22});

void BM_PaintBoard(benchmark::State& state) {
    FullBoard b;
    BoardView view;
    view.setModel(&b.model);
    view.resize(int(state.range(0)), int(state.range(1)));
    QImage image(view.size(), QImage::Format_RGB32);
    paintInto(view, image, state);
}
// The board panel at the window's minimum size, and every cell of a full board at once.
BENCHMARK(BM_PaintBoard)->Args({255, 332})->Args({kCols * 22, kRows * 22});

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
