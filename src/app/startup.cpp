// Creates the six windows, wires them to each other and builds the hidden five after the first frame.
#include "app/startup.h"

#include "ui/qt_text.h"
#include "ui/theme.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <initializer_list>

namespace pipkorn::app {
// The main window finds its settings file from the program's own path.
Windows::Windows(const std::filesystem::path& exe, const QStringList& arguments) : form1(ui::fromPath(exe)) {
    test_ = ui::debugModeRequested(arguments);
    form1.setTestMode(test_);
}

Windows::~Windows() {
    if (watching_) qApp->removeEventFilter(this);
}

void Windows::createOthers() {
    if (formAbout) return;
    ui::finishApplicationSetUp();
    if (watching_) {
        qApp->removeEventFilter(this);
        watching_ = false;
    }
    formAbout = std::make_unique<ui::TFormAbout>(&form1);
    formWin = std::make_unique<ui::TFormWin>(&form1);
    formSettings = std::make_unique<ui::TFormSettings>(&form1);
    formTest = std::make_unique<ui::TFormTest>(form1.game());
    form6 = std::make_unique<ui::TForm6>(&form1);
    formAbout->setReadmeViewer(form6.get());
    form1.setHelpWindow(formAbout.get());
    form1.setWinnerForm(formWin.get());
    form1.setSettingsForm(formSettings.get());
    form1.setDebugWindow(formTest.get());
    // Only the main window's closing ends the program, whatever else is still open.
    for (QWidget* w : std::initializer_list<QWidget*>{formAbout.get(), formWin.get(), formSettings.get(),
                                                      formTest.get(), form6.get()}) {
        w->setAttribute(Qt::WA_QuitOnClose, false);
        ui::theme::followSkin(w);
    }
}

void Windows::show() {
    if (test_) {
        createOthers();
        formTest->show();
    } else if (!formAbout && !watching_) {
        qApp->installEventFilter(this);
        watching_ = true;
    }
    form1.show();
}

bool Windows::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Paint:
            // Queued: built once the first frame is out.
            if (watched == &form1) QTimer::singleShot(0, this, [this] { createOthers(); });
            break;
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            createOthers();  // before the command that may need them
            break;
        default: break;
    }
    return false;
}

}  // namespace pipkorn::app
