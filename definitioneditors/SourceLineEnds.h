#pragma once

#include <QString>

class QTextDocument;

// The line ends of a source file, one for each line as it was read, so that a save changes only
// the lines the user changed: files from other systems keep their CR LF or CR ends, mixed ones
// too. Lines the user makes end as most lines of the file did.
class SourceLineEnds
{
public:
    // Marks each block of the document, which was just given the text, with the end that
    // followed its line in the text.
    void read(const QString& text, QTextDocument& document);

    // The document's text with each line's end as read.
    QString text(const QTextDocument& document) const;

private:
    QString defaultEnd_ = QStringLiteral("\n");
};
