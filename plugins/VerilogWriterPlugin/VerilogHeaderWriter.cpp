/*
 * Writes the comment block at the top of a generated file from the details given at construction
 * plus the file name and time passed to write. Texts that come from outside go through the comment
 * helpers of Utils rather than straight to the stream, because a // comment ends at the line break
 * and anything after it would be read as code.
 */
#include "VerilogHeaderWriter.h"

#include "VerilogSyntax.h"

#include <common/Utils.h>

#include <QStringList>
#include <QTextStream>

namespace
{
// Two slashes and 77 dashes make a rule 79 characters wide.
const QString SEPARATOR = QStringLiteral("//") + QString(77, QLatin1Char('-'));
}

VerilogHeaderWriter::VerilogHeaderWriter(const VLNV& vlnv, const QString& xmlPath,
                                         const QString& author, const QString& description,
                                         const QString& toolVersion,
                                         const QString& generatorVersion) :
    vlnv(vlnv),
    xmlPath(xmlPath),
    author(author),
    description(description),
    generatorVersion(generatorVersion),
    toolVersion(toolVersion)
{
}

void VerilogHeaderWriter::write(QTextStream& output, const QString& fileName,
                                const QDateTime& time) const
{
    using Utils::commentLine;
    output << SEPARATOR << Qt::endl;
    output << "// File          : " << commentLine(fileName) << Qt::endl;
    output << "// Creation date : " << time.date().toString(QStringLiteral("dd.MM.yyyy")) << Qt::endl;
    output << "// Creation time : " << time.time().toString(QStringLiteral("hh:mm:ss")) << Qt::endl;

    // Further lines of the description line up under its first line.
    const QStringList descriptionLines = Utils::commentLines(description);
    // Relies on commentLines giving at least one line, even for an empty description.
    output << "// Description   : " << descriptionLines.first() << Qt::endl;
    for (int i = 1; i < descriptionLines.size(); ++i)
    {
        // Two slashes and 17 blanks make 19 characters, the width of the "// Description   : "
        // label; a change to the label must change this number too.
        output << "//" << QString(17, QLatin1Char(' ')) << descriptionLines.at(i) << Qt::endl;
    }

    output << "// Created by    : " << commentLine(author) << Qt::endl;
    output << "// Tool : Corvena " << commentLine(toolVersion) << Qt::endl;
    output << "// Plugin : Verilog generator " << commentLine(generatorVersion) << Qt::endl;
    // The marker text comes from VerilogSyntax, and the identifier follows it directly on the same
    // line.
    output << "// " << VerilogSyntax::generatedFileLine << commentLine(vlnv.toString(QStringLiteral(":"))) << Qt::endl;
    output << "// whose XML file is " << commentLine(xmlPath) << Qt::endl;
    output << SEPARATOR << Qt::endl;
    output << Qt::endl;
}
