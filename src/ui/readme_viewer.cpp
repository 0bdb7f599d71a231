// TForm6: the viewer of the readme that lies beside the program or in its installed data folder.
#include "ui/readme_viewer.h"
#include "ui/window_place.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStringDecoder>
#include <QVBoxLayout>

#include "lang/language.h"
#include "storage/cp1251.h"
#include "ui/activation.h"
#include "ui/theme.h"

namespace pipkorn::ui {

TForm6::TForm6(QWidget* parent)
    : QDialog(parent), richEdit1_(new QPlainTextEdit), programDir_(QCoreApplication::applicationDirPath()) {
    setObjectName(QStringLiteral("Form6"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setSizeGripEnabled(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, theme::classic().form);
    setPalette(pal);
    setAutoFillBackground(true);

    richEdit1_->setObjectName(QStringLiteral("RichEdit1"));
    richEdit1_->setFrameShape(QFrame::NoFrame);
    richEdit1_->setReadOnly(true);
    richEdit1_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    richEdit1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    richEdit1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    richEdit1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font;
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(13);
    font.setBold(true);
    richEdit1_->setFont(font);
    retranslate();
    richEdit1_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(richEdit1_);

    // The restored size, centred on the desktop; the viewer itself opens maximized.
    resize(640, 480);
    centreOnScreen(*this);
}

QString TForm6::readmePath() const {
    return readmePath_.isEmpty() ? readmeFor(programDir_) : readmePath_;
}

QString TForm6::defaultReadmePath() { return readmeFor(QCoreApplication::applicationDirPath()); }

QString TForm6::readmeFor(const QString& programDir) { return readmeFor(programDir, lang::current()); }

QStringList TForm6::readmeNames(const QString& language) {
    const QString russian = QStringLiteral("readme.txt");
    if (language == QLatin1String(lang::kRussian)) return {russian};
    QStringList names{QStringLiteral("readme.%1.txt").arg(language)};
    // A language without a readme of its own reads the English one rather than the Russian.
    const QString english = QStringLiteral("readme.%1.txt").arg(QLatin1String(lang::kEnglish));
    if (names.first() != english) names << english;
    return names << russian;
}

QString TForm6::readmeFor(const QString& programDir, const QString& language) {
    const QDir dir(programDir);
    const QStringList names = readmeNames(language);
    for (const QString& name : names) {
        const QString beside = dir.filePath(name);
        if (QFileInfo(beside).isFile()) return beside;
        // An installed program's data folder, as the install rules lay it out.
        const QString installed = QDir::cleanPath(dir.filePath(QStringLiteral(PIPKORN_DATA_FROM_PROGRAM "/") + name));
        if (QFileInfo(installed).isFile()) return installed;
    }
    return dir.filePath(names.first());
}

int TForm6::exec() {
    setWindowState(windowState() | Qt::WindowMaximized);
    return QDialog::exec();
}

QString TForm6::decodeText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) return QString::fromStdString(pipkorn::Cp1251ToUtf8(bytes.toStdString()));
    // The decoder keeps a byte-order mark as U+FEFF; it is no part of the text.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

void TForm6::FormActivate() {
    richEdit1_->clear();
    QFile file(readmePath());
    // The About window checks that the file exists; one that cannot be read shows as empty.
    if (file.open(QIODevice::ReadOnly)) {
        QString text = decodeText(file.readAll());
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QChar('\r'), QChar('\n'));
        richEdit1_->setPlainText(text);
    }
    richEdit1_->moveCursor(QTextCursor::Start);
    richEdit1_->setFocus(Qt::OtherFocusReason);
}

void TForm6::retranslate() {
    setWindowTitle(tr("Pipkorn README.txt"));
    richEdit1_->setAccessibleName(tr("Описание программы"));
    // Until a file is loaded; a loaded one stays.
    if (!isVisible()) richEdit1_->setPlainText(tr("тянем текст..."));
}

void TForm6::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // An open viewer shows the readme of the new language.
        if (isVisible()) FormActivate();
    }
    if (becameActive(*this, *event)) FormActivate();
}

void TForm6::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Not every window system activates a new window at once; the text must be there anyway.
    FormActivate();
}

bool TForm6::RichEdit1KeyDown(int key) {
    if (key != Qt::Key_Escape) return false;
    close();
    return true;
}

bool TForm6::eventFilter(QObject* watched, QEvent* event) {
    if (watched == richEdit1_ && event->type() == QEvent::KeyPress &&
        RichEdit1KeyDown(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QDialog::eventFilter(watched, event);
}

}  // namespace pipkorn::ui
