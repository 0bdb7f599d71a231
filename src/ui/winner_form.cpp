// TFormWin: the winner's form, created once at start-up.
#include "ui/winner_form.h"

TFormWin::TFormWin(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormWin"));
    setWindowTitle(QStringLiteral("Слава победителю!!!"));
    setModal(true);
}
