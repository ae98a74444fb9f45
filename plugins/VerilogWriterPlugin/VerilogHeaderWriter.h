/*
 * Keeps the texts of a file's header as members, while the file name and the time come with each
 * write call.
 */
#pragma once

#include <docmodel/common/VLNV.h>

#include <QDateTime>
#include <QString>

class QTextStream;

// The comment block at the top of every generated file.
class VerilogHeaderWriter
{
public:
    // Five of the six arguments are QStrings, so swapping toolVersion and generatorVersion would
    // still compile.
    VerilogHeaderWriter(const VLNV& vlnv, const QString& xmlPath, const QString& author,
                        const QString& description, const QString& toolVersion,
                        const QString& generatorVersion);

    void write(QTextStream& output, const QString& fileName, const QDateTime& time) const;

private:
    VLNV vlnv;
    QString xmlPath;
    QString author;
    QString description;
    QString generatorVersion;
    QString toolVersion;
};
