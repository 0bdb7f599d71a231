// TFormSettings: the settings dialog with its number fields, lamps and three flat buttons.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <functional>

#include "core/settings.h"

class QLabel;

namespace pipkorn::ui {

class LedSwitch;
class SpinEdit;

// A flat button whose caption turns maroon and upper case while the mouse is over it.
class SettingsButton : public QPushButton {
    Q_OBJECT

public:
    SettingsButton(const QString& caption, QWidget* parent);
    bool isHot() const { return hot_; }
    // Back to the black lower-case caption.
    void resetLook();
    // A new caption, in the case the mouse asks for.
    void setCaption(const QString& caption);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setHot(bool hot);
    QString caption_;
    bool hot_ = false;
};

class TFormSettings : public QDialog {
    Q_OBJECT

public:
    explicit TFormSettings(QWidget* parent = nullptr);

    // Where the controls take the settings in force each time the dialog is shown.
    void setSource(std::function<pipkorn::Settings()> source) { source_ = std::move(source); }
    // Carries out "сохранить" once both numbers were read; returns true when the dialog may close.
    void setSaver(std::function<bool(const pipkorn::Settings&)> saver) { saver_ = std::move(saver); }

    void ButtonSaveClick();
    void ButtonDefaultClick();
    void ButtonCancelClick();

    SpinEdit* EditNumKlet = nullptr;
    SpinEdit* EditNumCol = nullptr;
    LedSwitch* LedRandom = nullptr;
    LedSwitch* LedDel = nullptr;
    LedSwitch* LedDelH = nullptr;
    LedSwitch* LedFlash = nullptr;
    SettingsButton* ButtonDefault = nullptr;
    SettingsButton* ButtonCancel = nullptr;
    SettingsButton* ButtonSave = nullptr;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Made once and kept: a new language relabels it.
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void FormActivate();
    void fill(const pipkorn::Settings& values);
    void resetButtons();

    std::function<pipkorn::Settings()> source_;
    std::function<bool(const pipkorn::Settings&)> saver_;
    pipkorn::Settings inForce_;
    QWidget* client_ = nullptr;
    QWidget* close_ = nullptr;
    QLabel* captionKlet_ = nullptr;
    QLabel* captionCols_ = nullptr;
    QLabel* captionRandom_ = nullptr;
    QLabel* captionDel_ = nullptr;
    QLabel* captionDelH_ = nullptr;
    QLabel* captionFlash_ = nullptr;
};

}  // namespace pipkorn::ui
