// Pipkorn: start-up, the six windows in their order, the command line and the event loop.
#include <QApplication>
#include <QFile>

#include "app/startup.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    pipkorn::ui::setUpApplication(app, pipkorn::ui::SetUp::FirstFrame);
    pipkorn::app::Windows windows(QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString(),
                                  QCoreApplication::arguments());
    windows.show();
    return QApplication::exec();
}
