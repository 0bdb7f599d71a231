// Answers modal message boxes in a test: records what each box showed and presses a button by role.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QStringList>

#include "support/modal_watch.h"

struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // button texts, as shown
};

// While alive, watches for the active modal QMessageBox and answers each new one with the next
// role of the script (the last role repeats). Boxes that never came leave seen() short.
class ModalAnswerer {
public:
    explicit ModalAnswerer(QList<QMessageBox::ButtonRole> script) : script_(std::move(script)) {}
    explicit ModalAnswerer(QMessageBox::ButtonRole role) : ModalAnswerer(QList<QMessageBox::ButtonRole>{role}) {}

    const QList<SeenBox>& seen() const { return seen_; }
    int count() const { return static_cast<int>(seen_.size()); }

private:
    void answer(QMessageBox* box);

    QList<QMessageBox::ButtonRole> script_;
    QList<SeenBox> seen_;
    ModalWatch<QMessageBox> watch_{[this](QMessageBox* box) { answer(box); }};
};
