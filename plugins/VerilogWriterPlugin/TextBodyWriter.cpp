/*
 * Holds its own copy of a text for any later write.
 */
#include "TextBodyWriter.h"

#include <QTextStream>

TextBodyWriter::TextBodyWriter(const QString& text) : text(text)
{
}

void TextBodyWriter::write(QTextStream& output) const
{
    output << text;
}
