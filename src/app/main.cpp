// Pipkorn: start-up, the six windows in their order, the command line and the event loop.
#include <QApplication>
#include <QFileInfo>

#include "ui/main_window.h"
#include "ui/settings_dialog.h"
#include "ui/winner_form.h"

namespace {

// The settings file: the program's own path with the extension ".INI".
QString settingsPath() {
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    return exe.absolutePath() + QLatin1Char('/') + exe.completeBaseName() + QStringLiteral(".INI");
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    pipkorn::ui::setUpApplication(app);

    // Created once, in this order, and kept for the whole run.
    TForm1 form1(settingsPath());
    // TODO: TFormAbout (help and About) is created here once it is on main.
    TFormWin formWin(&form1);
    TFormSettings formSettings(&form1);
    // TODO: TFormTest (debug window) and TForm6 (README viewer) are created here once they are on main.

    const QStringList args = QCoreApplication::arguments();
    const bool test = args.size() > 1 && args.at(1).toUpper() == QStringLiteral("TEST");
    form1.setTestMode(test);

    form1.show();
    return QApplication::exec();
}
