#pragma once

// Runs Debian's iverilog and verilator on generated files, when they are installed.

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace VerilogTools
{
inline bool available()
{
    return !QStandardPaths::findExecutable("iverilog").isEmpty()
        && !QStandardPaths::findExecutable("verilator").isEmpty();
}

struct Result
{
    bool finished = false;
    int exitCode = -1;
    QString output;
};

inline Result run(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStandardPaths::findExecutable(program), arguments);
    Result result;
    result.finished = process.waitForFinished(120000);
    result.exitCode = process.exitCode();
    result.output = process.readAllStandardOutput() + process.readAllStandardError();
    return result;
}

// The codes of verilator's "%Warning-CODE:" lines.
inline QSet<QString> warningCodes(const QString& output)
{
    QSet<QString> codes;
    QRegularExpressionMatchIterator matches = QRegularExpression("%Warning-([A-Z0-9]+):").globalMatch(output);
    while (matches.hasNext())
    {
        codes.insert(matches.next().captured(1));
    }
    return codes;
}

// Compiles the files with iverilog as SystemVerilog, which must say nothing, and lints them with
// every warning of verilator, which must report no error. Empty when both pass, otherwise what
// the failing tool said; the lint's output goes to lintOutput.
inline QString compileAndLint(const QString& top, const QStringList& files, const QString& folder,
                              QString* lintOutput = nullptr)
{
    const Result iverilog = run("iverilog", QStringList{"-g2012", "-s", top, "-o", folder + "/" + top + ".vvp"} + files,
                                folder);
    if (!iverilog.finished || iverilog.exitCode != 0 || !iverilog.output.isEmpty())
    {
        return "iverilog: " + iverilog.output;
    }
    const Result verilator = run("verilator", QStringList{"--lint-only", "-Wall", "-Wno-fatal", "--top-module", top} + files,
                                 folder);
    if (lintOutput)
    {
        *lintOutput = verilator.output;
    }
    if (!verilator.finished || verilator.exitCode != 0 || verilator.output.contains("%Error"))
    {
        return "verilator: " + verilator.output;
    }
    return QString();
}
}
