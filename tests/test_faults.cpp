// Bad input and failing saves through the real program: every malformed Data
// folder ends the program with a message naming the file and line, and a save
// that fails leaves settings.prn byte for byte as it was.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "options/frm_Options.h"
#include "platform/FatalError.h"
#include "support/DataFolder.h"
#include "support/ProgramRun.h"
#include "table/mod_PeriodicTable.h"

namespace {

// Set in the child run that saves the options into a folder that fails.
constexpr char kSaveFolderVariable[] = "PT_FAULT_SAVE_FOLDER";
constexpr char kSaveFaultVariable[] = "PT_FAULT_SAVE_KIND";

const QByteArray kSettings =
    "65280\tAtomicRadius\r\n65535\tCovalentRadius\r\n0\tChartWindows\r\n1\tElementGroup\r\n";

enum class Content { Good, TenthTab, CutShort, Undecodable, TooLargeFor16Bits, Empty, OneHugeLine };

void WriteElementFile(const DataFolder& folder, Content content) {
    const QString good = Element(1, "H", "氢", "G").Join();
    switch (content) {
        case Content::Good:
            folder.WriteElements(QStringList{good, Element(26, "Fe", "铁").Join()});
            break;
        case Content::TenthTab:
            folder.WriteElements(QStringList{good + "\t后面"});
            break;
        case Content::CutShort:
            folder.WriteElements(QStringList{good, "2\t4.0026\t4.22"});
            break;
        case Content::Undecodable:
            folder.WriteElementBytes(ToGb18030(good).replace(ToGb18030("氢"), "\xFF\xFF") + "\r\n");
            break;
        case Content::TooLargeFor16Bits: {
            RecordText record = Element(1, "H", "氢", "G");
            record.AtomicNumber = "40000";
            folder.WriteElements(QStringList{record.Join()});
            break;
        }
        case Content::Empty:
            folder.WriteElementBytes({});
            break;
        case Content::OneHugeLine:
            folder.WriteElementBytes(QByteArray(100 * 1024 * 1024, '7'));
            break;
    }
}

// The child: the real windows under the program's own error reporter; the
// options are saved into a folder where the save fails.
int RunFailingSave(int argc, char** argv) {
    platform::Application app(argc, argv);
    ProgramEnvironment environment;
    environment.Paths =
        data::PortablePaths(qEnvironmentVariable(kSaveFolderVariable).toStdString());
    environment.WebEngine = false;
    mod_PeriodicTable module(std::move(environment));
    module.Start();
    frm_Options& options = module.Options().Show();
    if (qEnvironmentVariable(kSaveFaultVariable) == "half-way") {
        // Writes past 20 bytes fail with EFBIG instead of a signal.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{20, 20};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    QTimer::singleShot(0, &options, [&options] { options.img_Btns_Click(170); });
    QTimer::singleShot(10000, &app, [] { std::_Exit(3); });
    return app.exec();
}

// Root may write where a user may not: as root the save runs as nobody, in a
// folder handed to nobody.
ProgramOutcome RunSaveAsUser(const DataFolder& folder, const QProcessEnvironment& extra) {
    QProcessEnvironment environment = extra;
    environment.insert("HOME", QString::fromStdString(folder.ProgramFolder()));
    const QString self = QCoreApplication::applicationFilePath();
    if (geteuid() != 0) {
        return RunOffscreen(self, 15000, environment);
    }
    QProcess::execute("chown",
                      {"-R", "nobody:nogroup", QString::fromStdString(folder.ProgramFolder())});
    return RunOffscreen("setpriv", 15000, environment,
                        {"--reuid=nobody", "--regid=nogroup", "--clear-groups", self});
}

// An installed tree in a temporary folder: bin/periodic-table,
// lib/periodic-table/periodic-chart.so, share/periodic-table/Data, and a home.
class InstalledTree {
public:
    InstalledTree() {
        for (const char* folder : {"bin", "lib/periodic-table", "share/periodic-table/Data",
                                   "home/.config/periodic-table"}) {
            QDir(dir_.path()).mkpath(folder);
        }
        Copy(QStringLiteral(PERIODIC_PROGRAM_DIR "/periodic-table"), Program());
        Copy(QStringLiteral(PERIODIC_PROGRAM_DIR "/periodic-chart.so"),
             dir_.path() + "/lib/periodic-table/periodic-chart.so");
    }
    QString Program() const { return dir_.path() + "/bin/periodic-table"; }
    QString Home() const { return dir_.path() + "/home"; }
    QString ShippedFile(const QString& name) const {
        return dir_.path() + "/share/periodic-table/Data/" + name;
    }
    QString UserSettingsFile() const { return Home() + "/.config/periodic-table/settings.prn"; }
    QString Folder() const { return dir_.path(); }

private:
    static void Copy(const QString& from, const QString& to) {
        if (!QFile::copy(from, to)) {
            qWarning("cannot copy %s", qPrintable(from));
        }
    }
    QTemporaryDir dir_;
};

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qWarning("cannot write %s", qPrintable(path));
    }
}

}  // namespace

class FaultsTest : public QObject {
    Q_OBJECT

private slots:
    void malformedDataFolders_data();
    void malformedDataFolders();
    void failedSaveKeepsTheSettings_data();
    void failedSaveKeepsTheSettings();
    void installedLayout_data();
    void installedLayout();
};

void FaultsTest::malformedDataFolders_data() {
    QTest::addColumn<bool>("elementFile");  // false: no element file at all
    QTest::addColumn<int>("content");
    QTest::addColumn<QString>("settings");  // "" no file, "dir" a folder in its place
    QTest::addColumn<QString>("message");   // "" the program starts
    const QString good = QString::fromLatin1(kSettings);
    QTest::newRow("valid") << true << int(Content::Good) << good << "";
    QTest::newRow("missing element file") << false << 0 << good << "/Data/Elements.prn";
    QTest::newRow("missing settings file") << true << int(Content::Good) << ""
                                           << "/Data/settings.prn";
    QTest::newRow("line cut short") << true << int(Content::CutShort) << good << "第 2 行";
    QTest::newRow("tenth TAB stays in the name") << true << int(Content::TenthTab) << good << "";
    QTest::newRow("bytes that do not decode")
        << true << int(Content::Undecodable) << good << "第 1 行";
    QTest::newRow("too large for 16 bits")
        << true << int(Content::TooLargeFor16Bits) << good << "第 1 行第 1 个字段";
    QTest::newRow("empty element file") << true << int(Content::Empty) << good << "";
    QTest::newRow("empty settings file") << true << int(Content::Good) << "empty"
                                         << "";
    QTest::newRow("100 MB of one line") << true << int(Content::OneHugeLine) << good << "第 1 行";
    QTest::newRow("folder for settings") << true << int(Content::Good) << "dir"
                                         << "/Data/settings.prn";
}

void FaultsTest::malformedDataFolders() {
    QFETCH(bool, elementFile);
    QFETCH(int, content);
    QFETCH(QString, settings);
    QFETCH(QString, message);
    DataFolder folder;
    if (elementFile) {
        WriteElementFile(folder, static_cast<Content>(content));
    }
    if (settings == "dir") {
        QVERIFY(QDir().mkpath(folder.SettingsFilePath()));
    } else if (settings == "empty") {
        folder.WriteSettings({});
    } else if (!settings.isEmpty()) {
        folder.WriteSettings(settings.toLatin1());
    }

    const bool starts = message.isEmpty();
    const ProgramOutcome outcome = RunOffscreen(CopyProgramInto(folder), starts ? 3000 : 10000);
    if (starts) {
        QVERIFY2(!outcome.ended, qPrintable(outcome.errors));
        return;
    }
    QVERIFY2(outcome.ended, "the program did not end");
    QCOMPARE(outcome.status, QProcess::NormalExit);
    QVERIFY2(outcome.exitCode != 0, qPrintable(outcome.errors));
    QVERIFY2(outcome.errors.contains(message), qPrintable(outcome.errors));
    QVERIFY2(outcome.errors.contains(QString::fromStdString(folder.ProgramFolder())),
             qPrintable(outcome.errors));
}

void FaultsTest::failedSaveKeepsTheSettings_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("write fails half-way") << "half-way";
    QTest::newRow("read-only folder") << "read-only";
    QTest::newRow("read-only settings.prn in a writable folder") << "read-only file";
}

void FaultsTest::failedSaveKeepsTheSettings() {
    QFETCH(QString, fault);
    DataFolder folder;
    WriteElementFile(folder, Content::Good);
    folder.WriteSettings(kSettings);
    const QString data = QString::fromStdString(folder.ProgramFolder()) + "/Data";
    if (fault == "read-only") {
        QVERIFY(QFile::setPermissions(data, QFile::ReadOwner | QFile::ExeOwner));
    } else if (fault == "read-only file") {
        QVERIFY(QFile::setPermissions(folder.SettingsFilePath(), QFile::ReadOwner));
    }
    QProcessEnvironment extra;
    extra.insert(kSaveFolderVariable, QString::fromStdString(folder.ProgramFolder()));
    extra.insert(kSaveFaultVariable, fault);
    const ProgramOutcome outcome = RunSaveAsUser(folder, extra);
    QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(outcome.ended);
    QCOMPARE(outcome.status, QProcess::NormalExit);
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY2(outcome.errors.contains("/Data/settings.prn"), qPrintable(outcome.errors));
    QCOMPARE(folder.ReadSettings(), kSettings);
    QCOMPARE(QDir(data).entryList(QDir::Files | QDir::Hidden).size(), 2);  // nothing left behind
}

void FaultsTest::installedLayout_data() {
    QTest::addColumn<QByteArray>("shipped");  // the default settings.prn; "-": none
    QTest::addColumn<QByteArray>("user");     // the user's settings.prn; "-": none
    QTest::addColumn<QString>("message");     // "" the program starts; else the file named
    const QByteArray bad = "x\tElementGroup\r\n";
    QTest::newRow("shipped default") << kSettings << QByteArray("-") << "";
    QTest::newRow("user's file, faulty default unread") << bad << kSettings << "";
    QTest::newRow("user's file is the one read") << kSettings << bad << "user";
    QTest::newRow("without a user's file the default is read")
        << bad << QByteArray("-") << "shipped";
    QTest::newRow("neither file") << QByteArray("-") << QByteArray("-") << "shipped";
}

void FaultsTest::installedLayout() {
    QFETCH(QByteArray, shipped);
    QFETCH(QByteArray, user);
    QFETCH(QString, message);
    const InstalledTree tree;
    WriteBytes(tree.ShippedFile("Elements.prn"),
               ToGb18030(Element(1, "H", "氢", "G").Join()) + "\r\n");
    if (shipped != "-") {
        WriteBytes(tree.ShippedFile("settings.prn"), shipped);
    }
    if (user != "-") {
        WriteBytes(tree.UserSettingsFile(), user);
    }
    // Started through a link elsewhere: the files are found from the
    // executable's real place.
    const QString link = tree.Folder() + "/periodic-table-link";
    QVERIFY(QFile::link(tree.Program(), link));
    QProcessEnvironment environment;
    environment.insert("HOME", tree.Home());
    environment.insert("XDG_CONFIG_HOME", "");
    const ProgramOutcome outcome =
        RunOffscreen(link, message.isEmpty() ? 3000 : 10000, environment);
    if (message.isEmpty()) {
        QVERIFY2(!outcome.ended, qPrintable(outcome.errors));
        QVERIFY2(!outcome.errors.contains("periodic-chart"), qPrintable(outcome.errors));
        return;
    }
    QVERIFY2(outcome.ended && outcome.exitCode == 1, qPrintable(outcome.errors));
    const QString named =
        message == "user" ? tree.UserSettingsFile() : tree.ShippedFile("settings.prn");
    QVERIFY2(outcome.errors.contains(named), qPrintable(outcome.errors));
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(kSaveFolderVariable)) {
        return RunFailingSave(argc, argv);
    }
    QApplication app(argc, argv);
    FaultsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_faults.moc"
