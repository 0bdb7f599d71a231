// TFormSettings: the settings dialog (its controls come with the settings work).
#pragma once

#include <QDialog>

class TFormSettings : public QDialog {
    Q_OBJECT

public:
    explicit TFormSettings(QWidget* parent = nullptr);
};
