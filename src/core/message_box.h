// A message box as the game hands it to the shell, and the general error box's rule.
#pragma once

#include <string>
#include <string_view>

#include "core/shell.h"

namespace pipkorn {

struct MessageBoxText {
    std::string caption;
    std::string text;
    Icon icon = Icon::Error;
};

// The error box's full stop: added unless the message already ends in '.' or a character below it.
std::string WithFullStop(std::string_view message);
// The general error box: caption the application title, the message with its full stop, error icon.
MessageBoxText GeneralErrorBox(std::string_view message);

struct FileProblem;
// A file's problem as the general error box says it: the system's reason, when there is one, on a
// line of its own.
std::string ProblemMessage(const FileProblem& problem);

}  // namespace pipkorn
