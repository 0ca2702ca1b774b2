#include "ProgramRun.h"

#include <QFile>

#include "DataFolder.h"

QString CopyProgramInto(const DataFolder& folder) {
    const QString source = QStringLiteral(PERIODIC_PROGRAM_DIR "/periodic-table");
    const QString target = QString::fromStdString(folder.ProgramFolder()) + "/periodic-table";
    QFile::remove(target);
    if (!QFile::copy(source, target)) {
        qWarning("cannot copy the program from %s", qPrintable(source));
    }
    return target;
}

ProgramOutcome RunOffscreen(const QString& program, int waitMs, const QProcessEnvironment& extra,
                            const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    for (const QString& key : extra.keys()) {
        environment.insert(key, extra.value(key));
    }
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        return {true, -1, QProcess::CrashExit, QStringLiteral("did not start")};
    }
    if (!process.waitForFinished(waitMs)) {
        process.kill();
        process.waitForFinished();
        return {false, -1, QProcess::NormalExit, QString::fromUtf8(process.readAllStandardError())};
    }
    return {true, process.exitCode(), process.exitStatus(),
            QString::fromUtf8(process.readAllStandardError())};
}
