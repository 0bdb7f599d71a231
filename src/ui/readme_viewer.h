// TForm6: the viewer of the readme that lies beside the program or in its installed data folder:
// readme.txt in Russian, readme.<language>.txt in another language.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QStringList>

class QPlainTextEdit;

namespace pipkorn::ui {

class TForm6 : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    // The fixed file when one is set, else readmeFor(the program's folder) in the language shown.
    QString readmePath() const;
    // An empty path: none fixed.
    void setReadmePath(const QString& path) { readmePath_ = path; }
    // The folder looked in as if the program lay there; the program's own by default.
    void setProgramDir(const QString& dir) { programDir_ = dir; }
    static QString defaultReadmePath();
    // The readme for language: of readmeNames(language), the first that lies beside a program in
    // programDir or in its installed data folder (share/pipkorn beside the games folder), beside
    // before installed; none: the first name beside.
    static QString readmeFor(const QString& programDir, const QString& language);
    // In the language shown.
    static QString readmeFor(const QString& programDir);
    // Russian: readme.txt; another language: readme.<code>.txt, then readme.en.txt, then readme.txt.
    static QStringList readmeNames(const QString& language);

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
    void retranslate();

    QPlainTextEdit* richEdit1_;
    QString programDir_;
    QString readmePath_;
};

}  // namespace pipkorn::ui
