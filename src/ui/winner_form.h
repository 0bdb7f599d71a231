// TFormWin: the winner's form that asks for the name, with its outlined texts and animation.
#pragma once

#include <QDialog>
#include <QString>
#include <QValidator>
#include <utility>

class QLabel;
class QLineEdit;
class QTimer;

namespace pipkorn::ui {

class ArtLabel;

// Accepts only texts whose every character Windows-1251 can hold (and no control character),
// so a name written to the settings file comes back as typed.
class Cp1251Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
    static bool fits(char32_t c);
    // Whether the last text validated had a character that does not fit; reading it forgets it,
    // so that a later edit refused for another reason (the field is full) is not taken for one.
    bool takeRefused() { return std::exchange(refused_, false); }

private:
    mutable bool refused_ = false;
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
    // The line that says why a character typed was refused; hidden until one is.
    QLabel* refusalLine() const { return refusal_; }
    WinnerAnimation* animation() const { return animation_; }

    void done(int result) override;

    // The still pictures, our own drawings.
    static QImage backgroundImage(qreal scale = 1.0);
    static QImage bannerImage(qreal scale = 1.0);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Made once and kept: a new language relabels it.
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void FormActivate();
    // Shows or hides the line under the refused character, and tells a screen reader.
    void showRefusal(bool shown);

    QLineEdit* Edit1 = nullptr;
    Cp1251Validator* validator_ = nullptr;
    QLabel* refusal_ = nullptr;
    ArtLabel* artWon_ = nullptr;
    ArtLabel* artPrize_ = nullptr;
    ArtLabel* artWork_ = nullptr;
    ArtLabel* artName_ = nullptr;
    WinnerAnimation* animation_ = nullptr;
    QLabel* banner_ = nullptr;
    QString winnerName_;
};

}  // namespace pipkorn::ui
