// TFormAbout: the help window with the About page and its credits, the rules and the history.
#pragma once

#include <QColor>
#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QTimer;
class QWidget;

namespace pipkorn::ui {

class ColorButton;
class GradLabel;
class ShadowLabel;
class TForm6;
class UrlLabel;

class TFormAbout : public QDialog {
    Q_OBJECT
public:
    enum class Page { About, Pravila, History };

    // Credits and arrows run on these periods (ms).
    static constexpr int ArrowPeriod = 20;
    static constexpr int CreditsPeriod = 3000;
    static constexpr int CreditCount = 34;

    explicit TFormAbout(QWidget* parent = nullptr);

    // The main window's help commands: choose the page, then show the window modally.
    int MHelpAboutClick();
    int MHelpPravClick();
    int MHelpStoryClick();
    int execOnPage(Page page);

    // The README viewer that the About page's button opens. Without one the window makes its own.
    void setReadmeViewer(TForm6* viewer) { readmeViewer_ = viewer; }
    TForm6* readmeViewer();

    // Page switches.
    void LabelAboutClick();
    void LabelPravilaClick();
    void LabelHistoryClick();
    Page currentPage() const { return page_; }

    // Credits.
    void FormActivate();
    void StartShow();
    void StopShow();
    void RemoveBold();
    void Timer2Timer();
    void Timer1Timer();
    int creditIndex() const { return creditIndex_; }
    QString creditLine() const;
    QColor creditColor() const;
    // In the language shown.
    static QStringList CreditTexts();

    // The About page's button: the README viewer, or the "Облом!" box when the file is missing.
    void Color95Button1Click();

    static QString rulesText();
    static QString historyText();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void showPage(Page page);
    void finishForShow();
    void FormClose();
    void pause();
    // Every text of the window in the language shown; at creation and on a change of language.
    void retranslate();

    Page page_ = Page::About;
    int creditIndex_ = 1;
    bool creditStepRunning_ = false;
    // Bumped by StartShow and StopShow, so a credits step under way knows it was overtaken.
    unsigned showSerial_ = 0;

    UrlLabel* labelAbout_;
    UrlLabel* labelPravila_;
    UrlLabel* labelHistory_;
    QWidget* panelAbout_;
    QWidget* panelPravila_;
    QWidget* panelHistory_;
    QPlainTextEdit* memo1_;
    QPlainTextEdit* memo2_;
    GradLabel* maxGradLabel1_;
    QLabel* labelver_;
    QLabel* image1_;
    QLabel* image2_;
    bool finishedForShow_ = false;
    QLabel* label1_;
    QLabel* label2_;
    QLabel* label3_ = nullptr;
    QLabel* label4_ = nullptr;
    UrlLabel* urlLabel1_;
    UrlLabel* urlLabel2_;
    ColorButton* color95Button1_;
    ShadowLabel* labelt_;
    QTimer* timer1_;
    QTimer* timer2_;
    TForm6* readmeViewer_ = nullptr;
};

}  // namespace pipkorn::ui
