// The README viewer: decoding readme.txt either way, reloading on activation, Escape, its look,
// and the readme of the language shown.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/version.h"
#include "support/form_fixture.h"
#include "support/shown_language.h"
#include "support/test_classes.h"
#include "ui/main_window.h"
#include "ui/readme_viewer.h"

using namespace pipkorn::ui;

// Exercises the readme window: decoding bytes to text, choosing the file for a language, loading
// it again on activation, its look and closing it with Escape. Every test gets a new viewer,
// pointed at readme.txt in one temporary folder. That folder lasts for the whole run, so files
// written by one test are still there for the next, and a test that depends on the contents writes
// them first. Only the language switch test drops the fixed path and lets the viewer choose the
// file itself.
class ReadmeViewerTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    std::unique_ptr<TForm6> viewer_;

    QString path() const { return dir_.filePath(QStringLiteral("readme.txt")); }
    void writeFile(const QByteArray& bytes) { QVERIFY(writeAll(path(), bytes)); }
    QString shown() const { return viewer_->richEdit()->toPlainText(); }

private slots:
    void initTestCase() { setUpTestApplication(); }
    // Runs before each test function and each data row, so no text, caption or cursor position
    // carries over from an earlier viewer.
    void init() {
        viewer_ = std::make_unique<TForm6>();
        viewer_->setReadmePath(path());
    }
    // Destroys the viewer at once, so none is left to react when a later test switches the
    // language.
    void cleanup() { viewer_.reset(); }

    // decodeText gets only the bytes and no hint of the encoding. The Windows-1251 rows are not
    // valid UTF-8: in the first, 0xCF would need a continuation byte after it, but 0xF0 follows.
    // The final digit there is spelled \x31 because a plain 1 after \xB9 would be read as part of
    // the same escape.
    void decode_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QByteArray("readme") << "readme";
        QTest::newRow("utf-8") << u("Привет, ёж №1").toUtf8() << u("Привет, ёж №1");
        // The mark must be swallowed, not turned into an invisible first character of the text.
        QTest::newRow("utf-8 with byte-order mark") << QByteArray("\xEF\xBB\xBF") + u("Ёлка").toUtf8() << u("Ёлка");
        // Windows-1251: П р и в е т , space ё ж space № 1
        QTest::newRow("windows-1251") << QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2, \xB8\xE6 \xB9\x31") << u("Привет, ёж №1");
        // Ё at 0xA8 lies apart from the block of letters that starts with А at 0xC0, and the dash
        // and quotation marks are outside that block too.
        QTest::newRow("windows-1251 capitals and dash") << QByteArray("\xA8\xC0\xDF \x96 \xAB\xBB") << u("ЁАЯ – «»");
    }
    void decode() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(TForm6::decodeText(bytes), text);
    }

    // Beside the program first, then the installed data folder; neither: the one beside, which
    // the About window reports as missing.
    void readmeIsFoundBesideOrInstalled() {
        const QString games = dir_.filePath(QStringLiteral("usr/games"));
        const QString installed = dir_.filePath(QStringLiteral("usr/share/pipkorn/readme.txt"));
        const QString beside = games + QStringLiteral("/readme.txt");
        QVERIFY(QDir().mkpath(games));
        // The files appear one at a time, and the answer is checked after each step. Here neither
        // exists yet, so the order of these steps matters.
        QCOMPARE(TForm6::readmeFor(games), beside);
        QVERIFY(QDir().mkpath(QFileInfo(installed).path()));
        // Opening for writing creates an empty file, and the temporary QFile closes it at the end
        // of the statement. An empty file is enough to be chosen.
        QVERIFY(QFile(installed).open(QIODevice::WriteOnly));
        QCOMPARE(TForm6::readmeFor(games), installed);
        QVERIFY(QFile(beside).open(QIODevice::WriteOnly));
        QCOMPARE(TForm6::readmeFor(games), beside);
    }

    // Our own readme.txt, the one the build puts beside the program, reads as Russian text.
    void shippedReadme() {
        // Yields an empty string if the file cannot be found, hence the check before it is opened.
        const QString asset = QFINDTESTDATA("../../assets/readme.txt");
        QVERIFY(!asset.isEmpty());
        QFile f(asset);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = TForm6::decodeText(f.readAll());
        // The version macro is joined to the literal at compile time, so raising the version
        // without updating the readme fails here.
        QVERIFY(text.contains(u("PIPKORN v." PIPKORN_VERSION)));
        QVERIFY(text.contains(u("Как играть")));
        // The replacement character is what a decoder puts in place of bytes it cannot read, so
        // one in the text would point to the wrong encoding.
        QVERIFY(!text.contains(QChar(QChar::ReplacementCharacter)));
    }

    // Each language's own readme first, then the English, then the Russian; beside the program
    // before the installed data folder, but the language's name before the place.
    void readmeForLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("chosen");
        const QString ru = QStringLiteral("usr/games/readme.txt");
        const QString en = QStringLiteral("usr/games/readme.en.txt");
        const QString de = QStringLiteral("usr/games/readme.de.txt");
        const QString ruInstalled = QStringLiteral("usr/share/pipkorn/readme.txt");
        const QString enInstalled = QStringLiteral("usr/share/pipkorn/readme.en.txt");
        QTest::newRow("Russian beside English") << "ru" << QStringList{ru, en} << ru;
        // Russian does not fall back to English: the answer is its own name beside the program,
        // although no such file exists.
        QTest::newRow("Russian, only English there") << "ru" << QStringList{en} << ru;
        QTest::newRow("English beside Russian") << "en" << QStringList{ru, en} << en;
        QTest::newRow("English, only Russian there") << "en" << QStringList{ru} << ru;
        QTest::newRow("English installed") << "en" << QStringList{ruInstalled, enInstalled} << enInstalled;
        // The name outranks the place: an installed English readme wins over a Russian one beside
        // the program.
        QTest::newRow("English installed, Russian beside") << "en" << QStringList{ru, enInstalled} << enInstalled;
        QTest::newRow("English, none there") << "en" << QStringList{} << en;
        QTest::newRow("German of its own") << "de" << QStringList{ru, en, de} << de;
        QTest::newRow("German reads English") << "de" << QStringList{ru, en} << en;
        // Both the German and the English names have to fail in both places before the installed
        // Russian file is taken.
        QTest::newRow("German, only Russian installed") << "de" << QStringList{ruInstalled} << ruInstalled;
    }
    void readmeForLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, files);
        QFETCH(QString, chosen);
        // A new folder for each row, since files left by an earlier row would change which one is
        // chosen.
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // Made separately because a row may list no files, or only installed ones.
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("usr/games")));
        for (const QString& file : files) {
            QVERIFY(QDir(root.path()).mkpath(QFileInfo(file).path()));
            QVERIFY(writeAll(root.filePath(file), "readme"));
        }
        QCOMPARE(TForm6::readmeFor(root.filePath(QStringLiteral("usr/games")), language), root.filePath(chosen));
    }

    // The viewer follows the language shown, also while it is open: the English readme, read as the
    // Russian one is (UTF-8 here, with its byte-order mark and Windows line ends), its own caption.
    void switchWhileOpen() {
        const QString english = u("PIPKORN \u2014 a number puzzle for one\nHow to play\n");
        // The word Пипкорн in Windows-1251, so the two readmes differ in encoding and each switch
        // has to decode afresh.
        QVERIFY(writeAll(dir_.filePath(QStringLiteral("readme.txt")), "\xCF\xE8\xEF\xEA\xEE\xF0\xED\r\n"));
        // The inner QString is a copy, because replace works in place and english is compared
        // later with plain line ends.
        QVERIFY(writeAll(dir_.filePath(QStringLiteral("readme.en.txt")),
                         QByteArray("\xEF\xBB\xBF") + QString(english).replace(u("\n"), u("\r\n")).toUtf8()));
        // Drops the path set in init, so the file is looked up in the program folder for the
        // language shown.
        viewer_->setReadmePath(QString());
        viewer_->setProgramDir(dir_.path());
        viewer_->show();
        QCOMPARE(shown(), u("Пипкорн\n"));

        // Nothing activates the viewer again from here on: path, text and caption must follow from
        // the switch alone.
        ShownLanguage language(QStringLiteral("en"));
        QCOMPARE(viewer_->readmePath(), dir_.filePath(QStringLiteral("readme.en.txt")));
        QCOMPARE(shown(), english);
        QCOMPARE(viewer_->windowTitle(), QStringLiteral("Pipkorn README"));
        QCOMPARE(viewer_->richEdit()->accessibleName(), QStringLiteral("Program description"));
        // A viewer that was never shown has loaded no file, so it still holds the placeholder. The
        // switch below must translate that placeholder, not load a readme.
        auto closed = std::make_unique<TForm6>();
        QCOMPARE(closed->richEdit()->toPlainText(), QStringLiteral("fetching the text..."));

        ShownLanguage::show(QStringLiteral("ru"));
        QCOMPARE(shown(), u("Пипкорн\n"));
        QCOMPARE(viewer_->windowTitle(), QStringLiteral("Pipkorn README.txt"));
        QCOMPARE(viewer_->richEdit()->accessibleName(), u("Описание программы"));
        QCOMPARE(closed->richEdit()->toPlainText(), u("тянем текст..."));
    }

    void lookAtCreation() {
        QCOMPARE(viewer_->windowTitle(), QStringLiteral("Pipkorn README.txt"));
        QCOMPARE(viewer_->palette().color(QPalette::Window), QColor(0xCE, 0xA8, 0x97));
        QPlainTextEdit* edit = viewer_->richEdit();
        QCOMPARE(edit->objectName(), QStringLiteral("RichEdit1"));
        // The placeholder stands until the first activation, which this test never triggers.
        QCOMPARE(edit->toPlainText(), u("тянем текст..."));
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(edit->frameShape(), QFrame::NoFrame);
        QVERIFY(edit->font().bold());
        QCOMPARE(edit->font().pixelSize(), 13);
        // QFontInfo describes the font actually matched on this machine, not the one asked for.
        QVERIFY(QFontInfo(edit->font()).fixedPitch());
        QCOMPARE(TForm6::defaultReadmePath(),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/readme.txt"));
    }

    // Each activation empties the box and loads the file again from its start.
    void reloadOnActivation() {
        writeFile("first\r\nline two\r\n");
        viewer_->FormActivate();
        QCOMPARE(shown(), QStringLiteral("first\nline two\n"));
        // Moves the cursor off the start, so that position 0 after the second load shows it was
        // put back.
        viewer_->richEdit()->moveCursor(QTextCursor::End);
        // The same path now holds other bytes in another encoding, so neither the text nor the
        // encoding may be kept from the first load.
        writeFile("\xCF\xE5\xF0\xE2\xFB\xE9\r\n");  // "Первый" in Windows-1251
        viewer_->FormActivate();
        QCOMPARE(shown(), u("Первый\n"));
        QCOMPARE(viewer_->richEdit()->textCursor().position(), 0);
    }

    // Shown modally it opens maximized with the file's text and the keyboard focus; Escape closes it,
    // other keys leave it open and the text unchanged.
    void escapeCloses() {
        QByteArray big;
        for (int i = 0; i < 200; ++i) big += "line " + QByteArray::number(i) + " " + QByteArray(150, 'x') + "\r\n";
        writeFile(big);
        bool checked = false;
        QTimer watcher;
        watcher.setInterval(10);
        // exec() blocks until the dialog closes, so the checks run from a timer inside its event
        // loop. Ticks are ignored until the viewer is both the modal and the active window,
        // because a window may become active only some time after it is shown.
        connect(&watcher, &QTimer::timeout, this, [&] {
            if (QApplication::activeModalWidget() != viewer_.get() || !viewer_->isActiveWindow() || checked) return;
            // Set before the checks, so a tick that arrives while the key clicks are being handled
            // does not run them a second time.
            checked = true;
            QVERIFY(viewer_->windowState() & Qt::WindowMaximized);
            QCOMPARE(QApplication::focusWidget(), viewer_->richEdit());
            QVERIFY(shown().startsWith(QStringLiteral("line 0 x")));
            QTest::keyClick(viewer_->richEdit(), Qt::Key_A);
            QTest::keyClick(viewer_->richEdit(), Qt::Key_Delete);
            QTest::keyClick(viewer_->richEdit(), Qt::Key_Down);
            QVERIFY(viewer_->isVisible());
            QVERIFY(shown().startsWith(QStringLiteral("line 0 x")));
            // Sent to the text box, which has the focus, so Escape must take effect from there and
            // not only on the dialog itself.
            QTest::keyClick(viewer_->richEdit(), Qt::Key_Escape);
        });
        watcher.start();
        // If the window never becomes active or a check fails inside the lambda, nobody presses
        // Escape. This timer then rejects the dialog after five seconds, so exec() returns and the
        // run does not hang.
        QTimer failsafe;
        failsafe.setSingleShot(true);
        connect(&failsafe, &QTimer::timeout, viewer_.get(), &QDialog::reject);
        failsafe.start(5000);
        viewer_->exec();
        // Without this, a dialog that closed before the lambda got past its first line would pass
        // with nothing checked.
        QVERIFY(checked);
        QVERIFY(failsafe.isActive());  // closed by Escape, not by the fail-safe
        QVERIFY(!viewer_->isVisible());
    }
};

PIPKORN_TEST_CLASS(ReadmeViewerTest)
#include "readme_viewer_test.moc"
