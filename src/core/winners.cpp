// The top ten's rules: placing a final score and entering the winner.
#include "core/winners.h"

#include "core/convert.h"

namespace pipkorn {

int MakeNewRecord(const WinnerTable& winners, int finalScore) {
    if (finalScore == 0) return 0;
    for (int n = 1; n <= 10; ++n) {
        const std::string& score = winners[n - 1].Score;
        if (score == EmptyScore) return n;
        try {
            if (StrToInt(score) < finalScore) return n;
        } catch (const ConvertError&) {
            // A damaged score must not stop the end of a won game: the place counts as free.
            return n;
        }
    }
    return 0;
}

std::string WinnerNameOf(std::string typed) {
    return typed.empty() ? std::string(text::ModestGenius) : std::move(typed);
}

void EnterWinner(WinnerTable& winners, int place, std::string name, int score, std::string date) {
    if (place < 1 || place > 10) return;
    for (int n = 9; n >= place; --n) winners[n] = winners[n - 1];
    auto& w = winners[place - 1];
    w.Name = WinnerNameOf(std::move(name));
    w.Score = std::to_string(score);
    w.Date = std::move(date);
}

}  // namespace pipkorn
