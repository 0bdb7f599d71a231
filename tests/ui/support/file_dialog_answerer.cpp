// Answers modal file dialogs in a test.
#include "support/file_dialog_answerer.h"

#include <QFileInfo>
#include <QLineEdit>

void FileDialogAnswerer::answer(QFileDialog* d) {
    SeenFileDialog seen;
    seen.name = d->objectName();
    seen.title = d->windowTitle();
    seen.filters = d->nameFilters();
    seen.selectedFilter = d->selectedNameFilter();
    seen.defaultSuffix = d->defaultSuffix();
    seen.mode = d->acceptMode();
    seen.native = !d->testOption(QFileDialog::DontUseNativeDialog);
    seen.directory = d->directory().absolutePath();
    if (auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) seen.nameShown = edit->text();
    const QString answer = seen_.size() < script_.size() ? script_.at(seen_.size()) : QString();
    seen_.append(seen);
    if (answer.isEmpty()) {
        d->reject();
        return;
    }
    const QFileInfo target(answer);
    d->setDirectory(target.absolutePath());
    // Typed as a player would, so the dialog's own rules (extension, overwrite question) apply.
    if (auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        edit->setText(target.fileName());
    else
        d->selectFile(target.fileName());
    QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
    // Still open (the overwrite question was answered No): the next entry answers it again.
    if (d->isVisible()) watch_.again(d);
}
