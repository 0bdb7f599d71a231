// The settings file as the window finds it: the read-only folder of an installed copy, a file that
// is there but cannot be read, and new settings that cannot be stored anywhere.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>

#include "common/read_only_folder.h"
#include "storage/ini_file.h"
#include "storage/settings_file.h"
#include "support/form_fixture.h"
#include "support/modal_answerer.h"
#include "support/test_classes.h"
#include "ui/main_window.h"
#include "ui/settings_dialog.h"
#include "ui/widgets/spin_edit.h"

using namespace pipkorn::ui;

namespace {

std::filesystem::path toPath(const QString& s) { return std::filesystem::path(QFile::encodeName(s).toStdString()); }

}  // namespace

class SettingsFileTest : public QObject, private FormFixture {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QByteArray oldConfigHome_;

    QString path(const char* name) const { return dir_->filePath(QString::fromUtf8(name)); }

private slots:
    void initTestCase() {
        setUpTestApplication();
        oldConfigHome_ = qgetenv("XDG_CONFIG_HOME");
    }
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        // The user's folder of the fallback lies in the test's own folder.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path("config")));
    }
    void cleanup() {
        form_.reset();
        qputenv("XDG_CONFIG_HOME", oldConfigHome_);
    }

    // An installed copy started for the first time: the user's file holds what a copy in a
    // writable folder writes beside itself, at start and after closing.
    void readOnlyProgramFolderFirstStart() {
        QVERIFY(QDir().mkpath(path("writable")));
        openForm(path("writable/pipkorn"));
        const QByteArray atStart = readAll(path("writable/pipkorn.INI"));
        QVERIFY(atStart.startsWith("[GameSettings]\r\nfFlash=0\r\n"));
        QVERIFY(form_->close());
        const QByteArray afterClose = readAll(path("writable/pipkorn.INI"));
        QVERIFY(afterClose.contains("[TopTen]\r\n"));
        form_.reset();

        QVERIFY(QDir().mkpath(path("games")));
        pipkorn::test::ReadOnlyFolder readOnly(toPath(path("games")));
        QCOMPARE(QString::fromStdString(readOnly.error()), QString());
        const QString user = path("config/Pipkorn/pipkorn.INI");
        ModalAnswerer none(QMessageBox::AcceptRole);
        openForm(path("games/pipkorn"));
        QCOMPARE(readAll(user), atStart);
        QCOMPARE(form_->iniPath(), user);
        QCOMPARE(label("LabelKlet"), u("27"));
        QCOMPARE(label("LabelCols"), u("9"));
        QVERIFY(form_->close());
        QCOMPARE(readAll(user), afterClose);
        QCOMPARE(none.count(), 0);
        QVERIFY(!QFile::exists(path("games/pipkorn.INI")));
    }

    // A file that is there but cannot be read: one box at start-up, the built-in settings, and
    // no silent move to a fresh file when the window closes.
    void unreadableFileSaysSoOnce_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder in its place") << u("folder");
        QTest::newRow("over the size cap") << u("big");
        QTest::newRow("no permissions") << u("none");
    }
    void unreadableFileSaysSoOnce() {
        QFETCH(QString, kind);
        const QString ini = path("pipkorn.INI");
        if (kind == u("folder")) {
            QVERIFY(QDir().mkpath(ini));
        } else {
            QVERIFY(writeAll(ini, "[GameSettings]\r\nNumKlet=50\r\n"));
            if (kind == u("big")) QVERIFY(QFile::resize(ini, qint64(pipkorn::IniFile::kMaxBytes) + 1));
            if (kind == u("none")) {
                // Root reads any file whatever its permissions.
                if (::geteuid() == 0) QSKIP("root reads a file without permissions; the other rows cover root");
                QVERIFY(QFile::setPermissions(ini, {}));
            }
        }
        ModalAnswerer ok(QMessageBox::AcceptRole);
        openForm(path("pipkorn"));
        QTRY_COMPARE(ok.count(), 1);
        QCOMPARE(ok.seen().at(0).caption, u("Внимание!"));
        QVERIFY2(ok.seen().at(0).text.contains(ini), qPrintable(ok.seen().at(0).text));
        QCOMPARE(int(form_->game().state().numklet), 27);
        QCOMPARE(label("LabelKlet"), u("27"));
        QVERIFY(form_->close());
        QCOMPARE(ok.count(), 1);
        QVERIFY(!QFile::exists(path("config")));
        if (kind == u("folder")) QVERIFY(QFileInfo(ini).isDir());
        if (kind == u("big")) QCOMPARE(QFileInfo(ini).size(), qint64(pipkorn::IniFile::kMaxBytes) + 1);
    }

    // New settings that neither place can take: one box, the dialog stays open, and the settings
    // in force and the file are as they were.
    void saveThatCannotBeStoredChangesNothing() {
        const QByteArray bytes("[GameSettings]\r\nNumKlet=40\r\n");
        const QString ini = path("pipkorn.INI");
        QVERIFY(writeAll(ini, bytes));
        openForm(path("pipkorn"));
        QCOMPARE(label("LabelKlet"), u("40"));
        // The file is read-only (refused even to root) and the user's folder lies under a file.
        QVERIFY(QFile::setPermissions(ini, QFile::ReadOwner | QFile::ReadGroup));
        QVERIFY(writeAll(path("config"), ""));
        auto* dialog = new TFormSettings(form_.get());
        form_->setSettingsForm(dialog);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        dialog->EditNumKlet->setText(u("50"));
        {
            ModalAnswerer ok(QMessageBox::AcceptRole);
            dialog->ButtonSave->click();
            QCOMPARE(ok.count(), 1);
            QVERIFY2(ok.seen().at(0).text.startsWith(u("Unable to write to ") + ini), qPrintable(ok.seen().at(0).text));
        }
        QVERIFY(dialog->isVisible());
        QCOMPARE(int(form_->game().state().numklet), 40);
        QCOMPARE(label("LabelKlet"), u("40"));
        QCOMPARE(readAll(ini), bytes);
        QCOMPARE(form_->iniPath(), ini);
        dialog->close();
    }
};

PIPKORN_TEST_CLASS(SettingsFileTest)
#include "settings_file_test.moc"
