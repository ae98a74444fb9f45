#include "CommentWriter.h"

#include "VerilogSyntax.h"

#include <common/Utils.h>

#include <QStringList>
#include <QTextStream>

#include <algorithm>

CommentWriter::CommentWriter(const QString& text) : text(text)
{
}

void CommentWriter::setLineLength(int length)
{
    lineLength = std::max(1, length);
}

void CommentWriter::setIndent(int indent)
{
    this->indent = indent;
}

void CommentWriter::write(QTextStream& output) const
{
    if (nothingToWrite())
    {
        return;
    }

    const QString prefix = QString(indent, QLatin1Char(' ')) + QStringLiteral("// ");
    // A tool ends a comment at any line break, not at line feeds alone.
    const QStringList lines = Utils::commentLines(text);
    for (QString line : lines)
    {
        // An empty line still gives one comment line.
        do
        {
            const int cut = cutPosition(line);
            QString written = prefix + line.left(cut);
            // A reader of the file takes that line for the one above the hand-written text.
            if (VerilogSyntax::isWarningLine(QStringRef(&written)))
            {
                written.insert(prefix.size(), QLatin1Char(' '));
            }
            output << written << Qt::endl;
            line.remove(0, cut + 1);
        } while (!line.isEmpty());
    }
}

bool CommentWriter::nothingToWrite() const
{
    return text.isEmpty();
}

// The last blank within the line length, else the first one after it: a long word is split only
// where it passes what a tool reads on a line, by the comment lines of the text.
int CommentWriter::cutPosition(const QString& line) const
{
    if (line.length() <= lineLength)
    {
        return line.length();
    }

    int position = line.lastIndexOf(QLatin1Char(' '), lineLength);
    if (position < 0)
    {
        position = line.indexOf(QLatin1Char(' '), lineLength);
    }
    return position < 0 ? line.length() : position;
}
