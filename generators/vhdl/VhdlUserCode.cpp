#include "VhdlUserCode.h"

#include <QIODevice>
#include <QStringList>
#include <QTextStream>
#include <QVector>

#include <algorithm>

namespace
{
const QString DECLARATIONS_BEGIN = QStringLiteral("-- ##CORVENA_BLACK_BOX_DECLARATIONS_BEGIN##");
const QString DECLARATIONS_END = QStringLiteral("-- ##CORVENA_BLACK_BOX_DECLARATIONS_END##");
const QString ASSIGNMENTS_BEGIN = QStringLiteral("-- ##CORVENA_BLACK_BOX_ASSIGNMENTS_BEGIN##");
const QString ASSIGNMENTS_END = QStringLiteral("-- ##CORVENA_BLACK_BOX_ASSIGNMENTS_END##");
const QString INTRODUCTION =
    QStringLiteral("-- You can write vhdl code after this tag and it is saved through the generator.");

void writeUserBlock(QTextStream& stream, const QString& begin, const QString& code, const QString& end)
{
    stream << "  " << INTRODUCTION << "\n";
    stream << "  " << begin << "\n";
    stream << code;
    stream << "  " << end << "\n";
    stream << "  -- Do not write your code after this tag.\n\n";
}

// The lines whose begin marker opens a block: the writer puts each one right after the block's
// introduction, so a comment made from a description of an earlier file that holds a marker's
// text opens none. Where the user removed the introduction, every such marker counts.
QVector<bool> placedBeginMarkers(const QStringList& lines)
{
    QVector<bool> placed(lines.size(), false);
    for (const QString& begin : {DECLARATIONS_BEGIN, ASSIGNMENTS_BEGIN})
    {
        QVector<bool> introduced(lines.size(), false);
        for (int i = 0; i < lines.size(); ++i)
        {
            introduced[i] = lines.at(i).trimmed() == begin && i > 0 && lines.at(i - 1).trimmed() == INTRODUCTION;
        }
        const bool anyIntroduced = std::find(introduced.cbegin(), introduced.cend(), true) != introduced.cend();
        for (int i = 0; i < lines.size(); ++i)
        {
            placed[i] = placed[i] || (lines.at(i).trimmed() == begin && (introduced.at(i) || !anyIntroduced));
        }
    }
    return placed;
}
}

const char* VhdlUserCode::fileEncoding()
{
    return "ISO 8859-1";
}

bool VhdlUserCode::read(QIODevice& file)
{
    declarations_.clear();
    assignments_.clear();
    if (!file.open(QIODevice::ReadOnly))
    {
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec(fileEncoding());
    QStringList lines;
    QString line;
    while (stream.readLineInto(&line))
    {
        lines.append(line);
    }
    file.close();

    const QVector<bool> placed = placedBeginMarkers(lines);
    bool inDeclarations = false;
    bool inAssignments = false;
    for (int i = 0; i < lines.size(); ++i)
    {
        const QString trimmed = lines.at(i).trimmed();
        if (trimmed == DECLARATIONS_BEGIN)
        {
            inDeclarations = inDeclarations || placed.at(i);
        }
        else if (trimmed == DECLARATIONS_END)
        {
            inDeclarations = false;
        }
        else if (trimmed == ASSIGNMENTS_BEGIN)
        {
            inAssignments = inAssignments || placed.at(i);
        }
        else if (trimmed == ASSIGNMENTS_END)
        {
            inAssignments = false;
        }
        else if (inDeclarations)
        {
            declarations_ += lines.at(i) + QLatin1Char('\n');
        }
        else if (inAssignments)
        {
            assignments_ += lines.at(i) + QLatin1Char('\n');
        }
    }
    return true;
}

QString VhdlUserCode::declarations() const
{
    return declarations_;
}

QString VhdlUserCode::assignments() const
{
    return assignments_;
}

void VhdlUserCode::writeDeclarations(QTextStream& stream, const QString& code)
{
    writeUserBlock(stream, DECLARATIONS_BEGIN, code, DECLARATIONS_END);
}

void VhdlUserCode::writeAssignments(QTextStream& stream, const QString& code)
{
    writeUserBlock(stream, ASSIGNMENTS_BEGIN, code, ASSIGNMENTS_END);
}

bool VhdlUserCode::isMarker(const QString& line)
{
    const QString trimmed = line.trimmed();
    return trimmed == DECLARATIONS_BEGIN || trimmed == DECLARATIONS_END || trimmed == ASSIGNMENTS_BEGIN ||
        trimmed == ASSIGNMENTS_END;
}
