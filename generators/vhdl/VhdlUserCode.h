#pragma once

#include <QString>

class QIODevice;
class QTextStream;

// The user's code of a generated file: the lines between the marker comments of the
// declaration block and of the assignment block, kept over a regeneration.
class VhdlUserCode
{
public:
    // The encoding of every generated file: ISO 8859-1, what VHDL-93 tools read.
    static const char* fileEncoding();

    // Reads the kept lines of an existing file; false when it cannot be opened.
    bool read(QIODevice& file);

    QString declarations() const;
    QString assignments() const;

    // The blocks with their markers and the kept lines between them.
    static void writeDeclarations(QTextStream& stream, const QString& code);
    static void writeAssignments(QTextStream& stream, const QString& code);

    // True for a line that the reader takes for a marker, whatever its indentation.
    static bool isMarker(const QString& line);

private:
    QString declarations_;
    QString assignments_;
};
