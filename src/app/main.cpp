// Pipkorn: start-up, the six windows in their order, the command line and the event loop.
#include <QApplication>

#include "ui/debug_inspector.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/readme_viewer.h"
#include "ui/settings_dialog.h"
#include "ui/winner_form.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    pipkorn::ui::setUpApplication(app);

    // Created once, in this order, and kept for the whole run; the main window comes first,
    // and closing it ends the program. The settings file follows the program file's path.
    TForm1 form1(QCoreApplication::applicationFilePath());
    TFormAbout formAbout(&form1);
    TFormWin formWin(&form1);
    TFormSettings formSettings(&form1);
    TFormTest formTest(form1.game());
    TForm6 form6(&form1);
    formAbout.setReadmeViewer(&form6);
    form1.setHelpWindow(&formAbout);
    form1.setWinnerForm(&formWin);
    form1.setSettingsForm(&formSettings);
    form1.setDebugWindow(&formTest);
    // Only the main window's closing ends the program, whatever else is still open.
    for (QWidget* w : std::initializer_list<QWidget*>{&formAbout, &formWin, &formSettings, &formTest, &form6})
        w->setAttribute(Qt::WA_QuitOnClose, false);

    const bool test = pipkorn::ui::debugModeRequested(QCoreApplication::arguments());
    form1.setTestMode(test);
    if (test) formTest.show();

    form1.show();
    return QApplication::exec();
}
