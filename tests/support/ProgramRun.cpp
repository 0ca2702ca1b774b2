#include "ProgramRun.h"

#include <QFile>

#include "DataFolder.h"

QString CopyProgramInto(const DataFolder& folder) {
    const QString program = QString::fromStdString(folder.ProgramFolder()) + "/periodic-table";
    // The chart's module comes along; the web view's stays behind, and the
    // pane with it stays blank.
    for (const QString& file :
         {QStringLiteral("periodic-table"), QStringLiteral("periodic-chart.so")}) {
        const QString source = QStringLiteral(PERIODIC_PROGRAM_DIR "/") + file;
        const QString target = QString::fromStdString(folder.ProgramFolder()) + "/" + file;
        QFile::remove(target);
        if (!QFile::copy(source, target)) {
            qWarning("cannot copy %s", qPrintable(source));
        }
    }
    return program;
}

ProgramOutcome RunProgram(const QString& program, int waitMs,
                          const QProcessEnvironment& environment, const QStringList& arguments) {
    QProcess process;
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

ProgramOutcome RunOffscreen(const QString& program, int waitMs, const QProcessEnvironment& extra,
                            const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    for (const QString& key : extra.keys()) {
        environment.insert(key, extra.value(key));
    }
    return RunProgram(program, waitMs, environment, arguments);
}
