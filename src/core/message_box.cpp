// The general error box's rule, shared by the game's flows and the file readers.
#include "core/message_box.h"

#include "core/game_files.h"
#include "core/texts.h"

namespace pipkorn {

std::string WithFullStop(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

MessageBoxText GeneralErrorBox(std::string_view message) {
    return {text::AppTitle, WithFullStop(message), Icon::Error};
}

std::string ProblemMessage(const FileProblem& problem) {
    if (problem.detail.empty()) return problem.message;
    return WithFullStop(problem.message) + "\n" + problem.detail;
}

}  // namespace pipkorn
