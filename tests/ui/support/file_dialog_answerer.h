// Answers modal file dialogs in a test: records what each dialog offered and types a file name.
#pragma once

#include <QFileDialog>
#include <QList>
#include <QStringList>

#include "support/modal_watch.h"

struct SeenFileDialog {
    QString name;  // objectName
    QString title;
    QStringList filters;
    QString selectedFilter;
    QString defaultSuffix;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    QString nameShown;  // the file name field as the dialog opened
    QString directory;  // the folder it opened in
    bool native = true;
};

// While alive, answers each new modal QFileDialog with the next entry of the script: a path to
// type (its folder is entered first), or an empty string to cancel. A dialog that stays open
// after a name was typed is answered again by the next entry.
class FileDialogAnswerer {
public:
    explicit FileDialogAnswerer(QStringList script) : script_(std::move(script)) {}

    const QList<SeenFileDialog>& seen() const { return seen_; }
    int count() const { return static_cast<int>(seen_.size()); }

private:
    void answer(QFileDialog* d);

    QStringList script_;
    QList<SeenFileDialog> seen_;
    ModalWatch<QFileDialog> watch_{[this](QFileDialog* d) { answer(d); }};
};
