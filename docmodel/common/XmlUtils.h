#pragma once

#include "DocmodelExport.h"

#include <QMap>
#include <QPair>
#include <QPointF>
#include <QString>
#include <QStringView>
#include <QVector>

class QDomElement;
class QDomNode;
class QXmlStreamWriter;

// Helpers for reading and writing XML.
namespace XmlUtils
{
// The text simplified, then every space replaced by "_".
DOCMODEL_EXPORT QString removeWhiteSpace(const QString& text);

// The text with its white space collapsed, as the schema takes a value of a type that collapses
// it (tokens, names, booleans and the words of their enumerations): the blanks at both ends
// dropped and each run of blanks inside made one space. Blanks are space, tab, line feed and
// carriage return only; other white space, the no-break space among it, is part of the text. A
// text with nothing to collapse comes back as it is, not copied.
DOCMODEL_EXPORT QString collapseWhiteSpace(const QString& text);

// Whether the text is nothing but blanks as the tree's parse takes them: every character that
// Unicode counts as a space, the no-break space among them. True for an empty text.
DOCMODEL_EXPORT bool isBlankText(QStringView text);

// The element's index among its siblings of the same name; -1 for a null element.
DOCMODEL_EXPORT int indexAmongNamesakes(const QDomElement& element);

// The point given by the node's attributes "x" and "y"; a missing or malformed one gives 0.
DOCMODEL_EXPORT QPointF parsePoint(const QDomNode& node);

// Writes each entry as an attribute of the element just started, in key order.
DOCMODEL_EXPORT void writeAttributes(QXmlStreamWriter& writer,
    const QMap<QString, QString>& attributes);

// Every attribute of the node, its qualified name with its value, in the order the node keeps
// them, in time that grows with their number: the node's attribute map walks itself from its
// start to find an attribute by index.
DOCMODEL_EXPORT QVector<QPair<QString, QString>> attributesOf(const QDomNode& node);

// Every attribute of the node, its qualified name mapped to its value. The model keeps them all,
// so the reading scope retains none of them.
DOCMODEL_EXPORT QMap<QString, QString> parseAttributes(const QDomNode& node);

// Writes a boolean attribute of the element just started: "true" when set, "false" when the file
// stated it false, nothing otherwise.
DOCMODEL_EXPORT void writeFlagAttribute(QXmlStreamWriter& writer, const QString& name, bool value,
    bool statedFalse);

// Removes every character XML 1.0 does not allow in a document: the control characters other
// than tab, line feed and carriage return, U+FFFE, U+FFFF and surrogates that form no pair.
// Returns whether it removed any; a text without them is left untouched, and not copied.
DOCMODEL_EXPORT bool removeForbiddenCharacters(QString& text);

// The text without the characters XML 1.0 does not allow.
DOCMODEL_EXPORT QString withoutForbiddenCharacters(const QString& text);

// Writes the text as a comment that keeps the file well-formed: the characters XML does not
// allow are dropped, and a blank goes between two hyphens and after a final one, which a
// comment may not hold.
DOCMODEL_EXPORT void writeComment(QXmlStreamWriter& writer, const QString& text);

// Writes the text as character data that every reader reads back as it stands: a carriage return
// goes as a character reference, since one written as it is reads as a line feed.
DOCMODEL_EXPORT void writeCharacters(QXmlStreamWriter& writer, const QString& text);

// Tells a writer that lays out what it writes that the next node or end tag continues the text of
// the element being written: the writer puts a line break and indentation before a node that
// follows no character data, and inside a text they would become part of it.
DOCMODEL_EXPORT void continueText(QXmlStreamWriter& writer);

// Writes a processing instruction that keeps the file well-formed: the characters XML does not
// allow are dropped, and a blank goes between a "?" and a ">", which would end it early.
DOCMODEL_EXPORT void writeProcessingInstruction(QXmlStreamWriter& writer, const QString& target,
    const QString& data);
}
