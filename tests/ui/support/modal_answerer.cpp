// Answers modal message boxes in a test by polling for the active one.
#include "support/modal_answerer.h"

#include <QAbstractButton>
#include <QApplication>

ModalAnswerer::ModalAnswerer(QList<QMessageBox::ButtonRole> script) : script_(std::move(script)) {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::poll);
    timer_.start();
}

void ModalAnswerer::poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    for (const QPointer<QMessageBox>& done : answered_)
        if (done == box) return;
    answered_.append(box);

    SeenBox seen;
    seen.caption = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    for (QAbstractButton* b : box->buttons()) seen.buttons.append(b->text().remove(QLatin1Char('&')));
    const QMessageBox::ButtonRole role = script_.isEmpty() ? QMessageBox::AcceptRole
                                         : seen_.size() < script_.size() ? script_.at(seen_.size())
                                                                         : script_.last();
    seen_.append(seen);
    for (QAbstractButton* b : box->buttons()) {
        if (box->buttonRole(b) == role) {
            b->click();
            return;
        }
    }
    // No button of that role: the box is closed as if by Escape, and the test will see it.
    box->reject();
}
