// The six windows of a run: created once, in their order, wired to each other, kept to the end.
#pragma once

#include <QStringList>
#include <filesystem>

#include "ui/debug_inspector.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/readme_viewer.h"
#include "ui/settings_dialog.h"
#include "ui/winner_form.h"

namespace pipkorn::app {

class Windows {
public:
    // exe: the program's own path, which names the settings file; arguments: the command line
    // (a first argument "TEST" in any case switches debug mode on).
    Windows(const std::filesystem::path& exe, const QStringList& arguments);
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    // The main window, and the debug window in debug mode.
    void show();

    // The main window comes first: the others are its children or hold its game.
    TForm1 form1;
    TFormAbout formAbout;
    TFormWin formWin;
    TFormSettings formSettings;
    TFormTest formTest;
    TForm6 form6;

private:
    bool test_ = false;
};

}  // namespace pipkorn::app
