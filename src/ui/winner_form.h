// TFormWin: the winner's name entry (its controls come with the top-ten work).
#pragma once

#include <QDialog>

class TFormWin : public QDialog {
    Q_OBJECT

public:
    explicit TFormWin(QWidget* parent = nullptr);
};
