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

// The text that a tool reads as code: comments and string literals removed, as Verilog's lexer
// ends them (a line comment at a line feed or a carriage return, a string at an unescaped quote
// or a line end). An escaped identifier, which may hold quotes and slashes, stays.
inline QString code(const QString& text)
{
    QString code;
    for (int i = 0; i < text.size(); ++i)
    {
        const QChar character = text.at(i);
        const QStringRef next = text.midRef(i, 2);
        if (next == QLatin1String("//"))
        {
            while (i + 1 < text.size() && text.at(i + 1) != '\n' && text.at(i + 1) != '\r')
            {
                ++i;
            }
        }
        else if (next == QLatin1String("/*"))
        {
            const int end = text.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? text.size() : end + 1;
            code += ' ';
        }
        else if (character == '"')
        {
            for (++i; i < text.size() && text.at(i) != '"' && text.at(i) != '\n'; ++i)
            {
                i += text.at(i) == '\\' ? 1 : 0;
            }
            code += ' ';
        }
        else if (character == '\\')
        {
            for (; i < text.size() && !text.at(i).isSpace(); ++i)
            {
                code += text.at(i);
            }
            code += ' ';
        }
        else
        {
            code += character;
        }
    }
    return code;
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
