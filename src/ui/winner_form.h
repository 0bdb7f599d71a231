// TFormWin: the winner's form that asks for the name, with its outlined texts and animation.
#pragma once

#include <QDialog>
#include <QString>
#include <QValidator>

class QLabel;
class QLineEdit;
class QTimer;

namespace pipkorn::ui {

// Accepts only texts whose every character Windows-1251 can hold (and no control character),
// so a name written to the settings file comes back as typed.
class Cp1251Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
    static bool fits(char32_t c);
};

// The animated picture: a trophy whose glint and stars move while it plays.
class WinnerAnimation : public QWidget {
    Q_OBJECT

public:
    static constexpr int FrameCount = 12;
    static constexpr int FrameMs = 90;

    explicit WinnerAnimation(QWidget* parent = nullptr);
    void start();
    void stop();
    bool isPlaying() const;
    int frame() const { return frame_; }
    // The picture of one frame, 66 x 96.
    static QImage frameImage(int frame, qreal scale = 1.0);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer* timer_;
    int frame_ = 0;
};

class TFormWin : public QDialog {
    Q_OBJECT

public:
    static constexpr int MaxNameLength = 20;

    explicit TFormWin(QWidget* parent = nullptr);

    // WinnerName: WinnerNameOf the name typed (the modest genius for an empty field); set each
    // time the form closes.
    const QString& winnerName() const { return winnerName_; }
    QLineEdit* nameField() const { return Edit1; }
    WinnerAnimation* animation() const { return animation_; }

    void done(int result) override;

    // The still pictures, our own drawings.
    static QImage backgroundImage(qreal scale = 1.0);
    static QImage bannerImage(qreal scale = 1.0);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();

    QLineEdit* Edit1 = nullptr;
    WinnerAnimation* animation_ = nullptr;
    QLabel* banner_ = nullptr;
    QString winnerName_;
};

}  // namespace pipkorn::ui
