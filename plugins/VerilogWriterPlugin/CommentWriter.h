#pragma once

#include "Writer.h"

#include <QString>

// Writes a text as "// " lines of at most the line length, broken at blanks and at every line
// break of the text.
class CommentWriter : public Writer
{
public:
    static const int DEFAULT_LINE_LENGHT = 80;

    explicit CommentWriter(const QString& text);

    // A length below 1 counts as 1.
    void setLineLength(int length);
    void setIndent(int indent);

    void write(QTextStream& output) const override;

private:
    bool nothingToWrite() const;
    int cutPosition(const QString& line) const;

    QString text;
    int lineLength = DEFAULT_LINE_LENGHT;
    int indent = 0;
};
