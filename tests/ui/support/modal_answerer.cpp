// Answers modal message boxes in a test.
#include "support/modal_answerer.h"

#include <QAbstractButton>

void ModalAnswerer::answer(QMessageBox* box) {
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
