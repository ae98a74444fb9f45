#pragma once

#include "DocmodelExport.h"

class QDomNode;
class QXmlStreamWriter;

// Writes a DOM node back as it was read: an element with its name, attributes (namespace
// declarations included) and children, text as character data, comments and processing
// instructions as what they are. Names are written as they stand; nothing is resolved. A writer
// that lays out its output does so only between the children of elements that hold no text.
class DOCMODEL_EXPORT DomNodeWriter
{
public:
    static void write(QXmlStreamWriter& writer, const QDomNode& node);

private:
    static bool open(QXmlStreamWriter& writer, const QDomNode& node);
    static void close(QXmlStreamWriter& writer, const QDomNode& node);
    static void writeAttributes(QXmlStreamWriter& writer, const QDomNode& element);
};
