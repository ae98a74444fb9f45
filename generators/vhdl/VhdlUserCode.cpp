#include "VhdlUserCode.h"

#include "VhdlGeneral.h"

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

bool isComment(const QString& line)
{
    return line.trimmed().startsWith(QLatin1String("--"));
}

// An empty line that the writer leaves after a comment line whose last word passed the limit.
bool isWrappingGap(const QStringList& lines, int at)
{
    return at > 0 && lines.at(at).trimmed().isEmpty() && isComment(lines.at(at - 1)) &&
        lines.at(at - 1).trimmed().size() - 2 >= VHDL_COMMENT_LINE_LIMIT;
}

// The first line of an instance statement: one blank, the instance's name, " : " and the
// component's name.
bool isInstanceHead(const QString& line)
{
    static const QRegularExpression head(QStringLiteral("^ [^\\s-].* : \\S"));
    return head.match(line).hasMatch();
}

// A line of an instance's description, which the writer puts right above the instance's first
// line, after the empty line that ends what stands before: the first comment line indented by
// four blanks, the others by two.
bool isInstanceDescription(const QStringList& lines, int at)
{
    int below = at;
    while (below < lines.size() && (isComment(lines.at(below)) || isWrappingGap(lines, below)))
    {
        ++below;
    }
    if (below == lines.size() || !isInstanceHead(lines.at(below)))
    {
        return false;
    }
    int first = at;
    while (first > 0 && (isComment(lines.at(first - 1)) || isWrappingGap(lines, first - 1)))
    {
        --first;
    }
    return first > 0 && lines.at(first - 1).trimmed().isEmpty() && lines.at(first).startsWith(QLatin1String("    --"));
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
    missingMarkers_.clear();
    repeatedMarkers_.clear();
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
    const QString& end)
{
    const bool nextBlockFollows = std::find(placed.cbegin() + blockEnd + 1, placed.cend(), true) != placed.cend();
    for (int i = blockEnd + 1; i < lines.size() && !placed.at(i); ++i)
    {
        if (lines.at(i).trimmed() == end && (nextBlockFollows || !isInstanceDescription(lines, i)))
        {
            return true;
        }
    }
    return false;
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
