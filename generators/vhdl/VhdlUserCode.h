#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class QIODevice;
class QTextStream;

// The user's code of a generated file: the lines between the marker comments of the
// declaration block and of the assignment block, kept over a regeneration.
class VhdlUserCode
{
public:
    // The encoding of every generated file: ISO 8859-1, what VHDL-93 tools read.
    static const char* fileEncoding();

    // Reads the kept lines of an existing file; false when it cannot be opened. The descriptions
    // are the lines that the design's description of each instance gives above the instance's
    // first line, by the name that line gives it, as files of earlier versions hold them.
    bool read(QIODevice& file, const QHash<QString, QStringList>& instanceDescriptions);

    // The markers that the file lacks, or holds more than once, around the user's code: then
    // that code cannot be told from the generated code, and no block is kept.
    QStringList missingMarkers() const;
    QStringList repeatedMarkers() const;

    QString declarations() const;
    QString assignments() const;

    // The blocks with their markers and the kept lines between them.
    static void writeDeclarations(QTextStream& stream, const QString& code);
    static void writeAssignments(QTextStream& stream, const QString& code);

    // True for a line that the reader takes for a marker, whatever its indentation.
    static bool isMarker(const QString& line);

private:
    // The lines of one block, each followed by "\n"; empty, with the marker noted, when its
    // markers do not bound it.
    QString keptLines(const QStringList& lines, const QVector<bool>& placed, const QString& begin,
        const QString& end);
    bool hasLaterEnd(const QStringList& lines, const QVector<bool>& placed, int blockEnd, const QString& end) const;
    QVector<bool> describedLines(const QStringList& lines, int from) const;

    QHash<QString, QStringList> instanceDescriptions_;

    QString declarations_;
    QString assignments_;
    QStringList missingMarkers_;
    QStringList repeatedMarkers_;
};
