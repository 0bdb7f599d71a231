// The six windows of a run: created once, in their order, wired to each other, kept to the end.
#pragma once

#include <QObject>
#include <QStringList>
#include <filesystem>
#include <memory>

#include "ui/debug_inspector.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/readme_viewer.h"
#include "ui/settings_dialog.h"
#include "ui/winner_form.h"

namespace pipkorn::app {

class Windows : public QObject {
public:
    // exe: the program's own path, which names the settings file; arguments: the command line
    // (a first argument "TEST" in any case switches debug mode on).
    Windows(const std::filesystem::path& exe, const QStringList& arguments);
    ~Windows() override;

    // Shows the main window, and the debug window in debug mode. The first frame draws the main
    // window alone, so the five others are built right after it (or at the player's first key
    // or click, should that come sooner); in debug mode they are built at once.
    void show();
    // Builds and wires the five other windows, once; later calls do nothing.
    void createOthers();

    // The main window comes first: the others are its children or hold its game.
    ui::TForm1 form1;
    std::unique_ptr<ui::TFormAbout> formAbout;
    std::unique_ptr<ui::TFormWin> formWin;
    std::unique_ptr<ui::TFormSettings> formSettings;
    std::unique_ptr<ui::TFormTest> formTest;
    std::unique_ptr<ui::TForm6> form6;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool test_ = false;
    bool watching_ = false;
};

}  // namespace pipkorn::app
