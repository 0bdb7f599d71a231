// Answers modal file dialogs in a test: records what each dialog offered and types a file name.
#pragma once

#include <QFileDialog>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

struct SeenFileDialog {
    QString name;  // objectName
    QString title;
    QStringList filters;
    QString selectedFilter;
    QString defaultSuffix;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    QString nameShown;  // the file name field as the dialog opened
    bool native = true;
};

// While alive, answers each new modal QFileDialog with the next entry of the script: a path to
// type (its folder is entered first), or an empty string to cancel. A dialog that stays open
// after a name was typed is answered again by the next entry.
class FileDialogAnswerer : public QObject {
public:
    explicit FileDialogAnswerer(QStringList script);

    const QList<SeenFileDialog>& seen() const { return seen_; }
    int count() const { return static_cast<int>(seen_.size()); }

private:
    void poll();

    QStringList script_;
    QList<SeenFileDialog> seen_;
    QList<QPointer<QFileDialog>> answered_;
    QTimer timer_;
};
