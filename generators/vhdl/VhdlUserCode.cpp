#include "VhdlUserCode.h"

#include <QIODevice>
#include <QRegularExpression>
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
const QString FORBIDDING = QStringLiteral("-- Do not write your code after this tag.");

void writeUserBlock(QTextStream& stream, const QString& begin, const QString& code, const QString& end)
{
    stream << "  " << INTRODUCTION << "\n";
    stream << "  " << begin << "\n";
    stream << code;
    stream << "  " << end << "\n";
    stream << "  " << FORBIDDING << "\n\n";
}

// The first line of an instance statement: one blank, the instance's name, " : " and the
// component's name; the instance's name, empty for any other line.
QString instanceNameOfHead(const QString& line)
{
    static const QRegularExpression head(QStringLiteral("^ ([^\\s-]\\S*) : \\S"));
    return line.startsWith(QLatin1Char(' ')) ? head.match(line).captured(1) : QString();
}

// The line as the writer wrote it, where an editor gave the file CR LF line ends.
QStringRef withoutCarriageReturn(const QString& line)
{
    return line.endsWith(QLatin1Char('\r')) ? line.leftRef(line.size() - 1) : line.midRef(0);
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

bool VhdlUserCode::read(QIODevice& file, const QHash<QString, QStringList>& instanceDescriptions)
{
    instanceDescriptions_ = instanceDescriptions;
    declarations_.clear();
    assignments_.clear();
    missingMarkers_.clear();
    repeatedMarkers_.clear();
    if (!file.open(QIODevice::ReadOnly))
    {
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec(fileEncoding());
    // Split at line feeds alone, so that a line keeps the carriage return of a CR LF line end and
    // the user's code comes back byte for byte.
    QStringList lines = stream.readAll().split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
    {
        lines.removeLast();
    }
    file.close();

    // A file without any marker holds no block to keep.
    if (std::none_of(lines.cbegin(), lines.cend(), isMarker))
    {
        return true;
    }
    const QVector<bool> placed = placedBeginMarkers(lines);
    declarations_ = keptLines(lines, placed, DECLARATIONS_BEGIN, DECLARATIONS_END);
    assignments_ = keptLines(lines, placed, ASSIGNMENTS_BEGIN, ASSIGNMENTS_END);
    return true;
}

// The block is the lines between its placed begin marker and the first marker after it, which
// must be its end marker. A marker missing or repeated leaves the code's extent unknown: a block
// taken to the end of the file copied the generated tail into the next file, and code between
// two end markers, or around a removed begin marker, was lost.
QString VhdlUserCode::keptLines(const QStringList& lines, const QVector<bool>& placed, const QString& begin,
    const QString& end)
{
    QVector<int> begins;
    for (int i = 0; i < lines.size(); ++i)
    {
        if (placed.at(i) && lines.at(i).trimmed() == begin)
        {
            begins.append(i);
        }
    }
    if (begins.size() > 1)
    {
        repeatedMarkers_.append(begin);
        return QString();
    }
    if (begins.isEmpty())
    {
        missingMarkers_.append(begin);
        return QString();
    }

    int last = begins.first() + 1;
    while (last < lines.size() && !isMarker(lines.at(last)))
    {
        ++last;
    }
    if (last < lines.size() && lines.at(last).trimmed() == begin)
    {
        repeatedMarkers_.append(begin);
        return QString();
    }
    if (last == lines.size() || lines.at(last).trimmed() != end)
    {
        missingMarkers_.append(end);
        return QString();
    }
    if (hasLaterEnd(lines, placed, last, end))
    {
        repeatedMarkers_.append(end);
        return QString();
    }

    QString kept;
    for (int i = begins.first() + 1; i < last; ++i)
    {
        kept += lines.at(i) + QLatin1Char('\n');
    }
    return kept;
}

// Another end marker after the block's end, up to the next block: the user's, wherever it
// stands. After the last block only the instances' descriptions may hold one, in files of earlier
// versions, which wrote a description's line of a marker's text as that marker.
bool VhdlUserCode::hasLaterEnd(const QStringList& lines, const QVector<bool>& placed, int blockEnd,
    const QString& end) const
{
    const bool nextBlockFollows = std::find(placed.cbegin() + blockEnd + 1, placed.cend(), true) != placed.cend();
    QVector<bool> described;
    for (int i = blockEnd + 1; i < lines.size() && !placed.at(i); ++i)
    {
        if (lines.at(i).trimmed() != end)
        {
            continue;
        }
        if (nextBlockFollows)
        {
            return true;
        }
        if (described.isEmpty())
        {
            described = describedLines(lines, blockEnd + 1);
        }
        if (!described.at(i))
        {
            return true;
        }
    }
    return false;
}

// The lines from the given one on that stand right above an instance's first line exactly as the
// design's description of that instance gives them. A marker that only stands where a description
// would, typed by the user or re-indented by a formatter, is none of them.
QVector<bool> VhdlUserCode::describedLines(const QStringList& lines, int from) const
{
    QVector<bool> described(lines.size(), false);
    for (int head = from; head < lines.size(); ++head)
    {
        const auto description = instanceDescriptions_.constFind(instanceNameOfHead(lines.at(head)));
        if (description == instanceDescriptions_.cend() || description->size() > head - from)
        {
            continue;
        }
        const int first = head - description->size();
        bool matches = true;
        for (int i = 0; matches && i < description->size(); ++i)
        {
            matches = withoutCarriageReturn(lines.at(first + i)) == description->at(i);
        }
        if (matches)
        {
            std::fill(described.begin() + first, described.begin() + head, true);
        }
    }
    return described;
}

QStringList VhdlUserCode::missingMarkers() const
{
    return missingMarkers_;
}

QStringList VhdlUserCode::repeatedMarkers() const
{
    return repeatedMarkers_;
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
