// The top ten's rules: which place a final score earns, and how a winner enters the table.
#pragma once

#include <string>

#include "core/game_state.h"
#include "core/texts.h"

namespace pipkorn {

// The place 1..10 that finalScore earns, or 0 for none (also for a score of 0). A stored score
// that is neither "--" nor a whole number counts as a free place.
int MakeNewRecord(const WinnerTable& winners, int finalScore);
// The name a winner goes down under: the one typed, or text::ModestGenius when none was.
std::string WinnerNameOf(std::string typed);
// Moves places place..9 one down (the tenth drops out) and fills place under WinnerNameOf(name). A place outside 1..10 leaves the table as it is.
void EnterWinner(WinnerTable& winners, int place, std::string name, int score, std::string date);

}  // namespace pipkorn
