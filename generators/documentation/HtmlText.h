#pragma once

#include <QString>

// Document texts on an HTML page: every text taken from a document is escaped, so that markup
// in a description stays text and no character that HTML 4.01 leaves unused reaches the page;
// every path in an attribute is percent-encoded.
namespace HtmlText
{
QString escape(const QString& text);

// A path as a URI reference: everything but unreserved characters and "/" percent-encoded.
QString encodePath(const QString& path);
}
