#include "app/startup.h"

#include <QCoreApplication>
#include <QFile>
#include <initializer_list>

#include "storage/settings.h"

namespace pipkorn::app {
namespace {

QString fromPath(const std::filesystem::path& p) { return QFile::decodeName(QByteArray::fromStdString(p.string())); }

}  // namespace

// The settings file: the program's own path with the extension ".INI", or its copy in the
// user's configuration folder once the program's folder turned out to be read-only.
Windows::Windows(const std::filesystem::path& exe, const QStringList& arguments)
    : form1(fromPath(ActiveSettingsPath(exe)), nullptr, fromPath(UserSettingsPath(exe))),
      formAbout(&form1),
      formWin(&form1),
      formSettings(&form1),
      formTest(form1.game()),
      form6(&form1) {
    formAbout.setReadmeViewer(&form6);
    form1.setHelpWindow(&formAbout);
    form1.setWinnerForm(&formWin);
    form1.setSettingsForm(&formSettings);
    form1.setDebugWindow(&formTest);
    // Only the main window's closing ends the program, whatever else is still open.
    for (QWidget* w : std::initializer_list<QWidget*>{&formAbout, &formWin, &formSettings, &formTest, &form6})
        w->setAttribute(Qt::WA_QuitOnClose, false);

    test_ = ui::debugModeRequested(arguments);
    form1.setTestMode(test_);
}

void Windows::show() {
    if (test_) formTest.show();
    form1.show();
}

}  // namespace pipkorn::app
