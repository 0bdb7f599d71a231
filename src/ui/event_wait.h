// The windows' one short wait that keeps the event loop running.
#pragma once

namespace pipkorn::ui {

// Runs the event loop for ms milliseconds (at least one), then hands over what arrived at the
// end, so a window animates and stays responsive while a step waits.
void waitWithEvents(int ms);

}  // namespace pipkorn::ui
