#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class DataFolder;

// A copy of the built program placed in the folder, so that it finds the Data
// folder beside it. Returns the copy's path.
QString CopyProgramInto(const DataFolder& folder);

struct ProgramOutcome {
    bool ended;  // false: still running when the wait was over (then killed)
    int exitCode;
    QProcess::ExitStatus status;
    QString errors;  // what it wrote to standard error
};

// Runs a program with exactly this environment and waits up to `waitMs` for
// it to end.
ProgramOutcome RunProgram(const QString& program, int waitMs,
                          const QProcessEnvironment& environment,
                          const QStringList& arguments = {});

// Runs a program offscreen and waits up to `waitMs` for it to end.
ProgramOutcome RunOffscreen(const QString& program, int waitMs,
                            const QProcessEnvironment& extra = {},
                            const QStringList& arguments = {});
