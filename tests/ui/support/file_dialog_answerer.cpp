// Answers modal file dialogs in a test by polling for the active one.
#include "support/file_dialog_answerer.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>

FileDialogAnswerer::FileDialogAnswerer(QStringList script) : script_(std::move(script)) {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, &FileDialogAnswerer::poll);
    timer_.start();
}

void FileDialogAnswerer::poll() {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible()) return;
    for (const QPointer<QFileDialog>& done : answered_)
        if (done == d) return;
    answered_.append(d);

    SeenFileDialog seen;
    seen.name = d->objectName();
    seen.title = d->windowTitle();
    seen.filters = d->nameFilters();
    seen.selectedFilter = d->selectedNameFilter();
    seen.defaultSuffix = d->defaultSuffix();
    seen.mode = d->acceptMode();
    seen.native = !d->testOption(QFileDialog::DontUseNativeDialog);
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
    if (d->isVisible()) answered_.removeAll(d);
}
