#pragma once

#include <QByteArray>

// What XML asks of every parser before it reads a document, which the tree's own parse leaves
// undone: each line end, a carriage return with a line feed or a carriage return alone, becomes a
// line feed, and inside an attribute value each tab, line feed and line end becomes a space. Only
// a character reference then gives a text a carriage return, and an attribute value a tab or a
// line break, as every other reader takes them.
namespace XmlNormalization
{
// The document normalised, in its own encoding; the content itself, not copied, when it needs
// nothing. valuesMayHoldBlanks false tells that no attribute value holds a tab, a line feed or a
// carriage return as it stands, so the values need not be searched. Attribute defaults that a
// document type declaration gives are left as they stand.
QByteArray normalized(const QByteArray& content, bool valuesMayHoldBlanks);
}
