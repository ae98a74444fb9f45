#pragma once

#include <QString>

// A text box keeps no carriage return: it breaks its lines at a carriage return, a line feed, both
// together, or a Unicode line or paragraph separator, gives each break back as a line feed and a
// non-breaking space as a plain one. What it gives back is therefore no measure of an edit: an
// editor compares it with what the box shows of the stored text, and keeps the stored characters
// of every line the user left as it was.
namespace ShownText
{
// What a text box filled with the text gives back.
QString of(const QString& text);

// The stored text after the user's edit left the box showing `shown`: the stored text itself while
// the box shows what it showed of it; otherwise the box's lines, where the leading and trailing
// lines left as they were keep their own characters and line ends.
QString edited(const QString& stored, const QString& shown);
}
