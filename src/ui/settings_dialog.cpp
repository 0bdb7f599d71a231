// TFormSettings: the settings dialog window, created once at start-up.
#include "ui/settings_dialog.h"

TFormSettings::TFormSettings(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormSettings"));
    setWindowTitle(QStringLiteral("Настройки программы"));
    setModal(true);
}
