// TForm6: the viewer of the readme.txt that lies beside the program or in its installed data folder.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>

class QPlainTextEdit;

namespace pipkorn::ui {

class TForm6 : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    // readmeFor(the program's folder) unless set otherwise.
    QString readmePath() const { return readmePath_; }
    void setReadmePath(const QString& path) { readmePath_ = path; }
    static QString defaultReadmePath();
    // readme.txt beside a program in programDir when it is there, else the one in the installed
    // data folder (share/pipkorn beside the games folder) when that is there, else the one beside.
    static QString readmeFor(const QString& programDir);

    // Shows the viewer modally, maximized.
    int exec() override;
    // Empties the text box, loads the file into it and gives it the focus.
    void FormActivate();

    QPlainTextEdit* richEdit() const { return richEdit1_; }

    // The file's bytes as text: UTF-8 when they are valid UTF-8, Windows-1251 otherwise.
    static QString decodeText(const QByteArray& bytes);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Escape closes the viewer; every other key is the text box's.
    bool RichEdit1KeyDown(int key);

    QPlainTextEdit* richEdit1_;
    QString readmePath_;
};

}  // namespace pipkorn::ui
