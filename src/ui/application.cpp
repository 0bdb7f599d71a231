// The application's set-up that every window relies on, and the general error box.
#include "ui/main_window.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>

#include "core/texts.h"
#include "lang/language.h"
#include "ui/theme.h"

// The icon pictures live in this static library; their resource is registered by hand.
static void initIconResource() { Q_INIT_RESOURCE(icons); }

namespace pipkorn::ui {

void loadQtTexts() { lang::useQtTexts(); }

void finishApplicationSetUp() {
    static bool done = false;
    if (done) return;
    done = true;
    // The menu entry's picture for every window. Reading its PNG files loads Qt's image format
    // plugins, and no frame of ours draws it: the window system shows it.
    initIconResource();
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) icon.addFile(QStringLiteral(":/icons/pipkorn-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    loadQtTexts();
}

void setUpApplication(QApplication&, SetUp part) {
    // No display name: the window system would append it to every window's caption
    // ("Внимание! — Pipkorn v.<version>"); the task bar shows the main window's caption instead.
    QApplication::setApplicationName(QStringLiteral("Pipkorn"));
    // The desktop finds the menu entry (and its picture) by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("pipkorn"));
    // The system's language until the settings file is read (TForm1 applies the player's choice).
    lang::use(lang::choose({}, QLocale::system()));

    // The design names Windows fonts; map each to the nearest installed one with Cyrillic.
    const QStringList sans{QString::fromLatin1(theme::kSans), QStringLiteral("DejaVu Sans")};
    const QStringList serif{QString::fromLatin1(theme::kSerif), QStringLiteral("DejaVu Serif")};
    const QStringList mono{QString::fromLatin1(theme::kMono), QStringLiteral("DejaVu Sans Mono")};
    for (const char* name : {"MS Sans Serif", "Arial", "Tahoma"}) QFont::insertSubstitutions(QString::fromLatin1(name), sans);
    for (const char* name : {"Times New Roman", "Times New Roman Cyr"})
        QFont::insertSubstitutions(QString::fromLatin1(name), serif);
    for (const char* name : {"Courier", "Courier New"}) QFont::insertSubstitutions(QString::fromLatin1(name), mono);
    QApplication::setFont(theme::pixelFont({theme::kSans}, 11));
    if (part == SetUp::Whole) finishApplicationSetUp();
}

QString errorBoxText(const QString& message) {
    return QString::fromStdString(pipkorn::WithFullStop(message.toStdString()));
}

void showErrorBox(QWidget* parent, const QString& message) {
    loadQtTexts();
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(text::AppTitle), errorBoxText(message), QMessageBox::Ok,
                    parent);
    // Whatever cursor the failed command left, the box wants the arrow.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    QApplication::restoreOverrideCursor();
}

}  // namespace pipkorn::ui
