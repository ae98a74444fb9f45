#pragma once

#include "CorvenaExport.h"

#include <QString>
#include <QStringList>

class QSettings;

// String helpers shared with the plug-ins.
namespace Utils
{
// A number in decimal or, after "0x" in either case, hexadecimal; a last "k"/"K", "M", "G", "T"
// or "P" multiplies by a power of 1024. Text that is no number gives 0; an overflow wraps.
CORVENA_EXPORT quint64 str2Uint(const QString& str);
// As str2Uint, with a leading "-" negating.
CORVENA_EXPORT qint64 str2Int(const QString& str);
// The login name of the user: the first of the environment variables USERNAME, USER and LOGNAME
// that is set, else the name of the account the program runs under, else an empty text.
CORVENA_EXPORT QString getCurrentUser();
// The user name of the settings ("General/Username"), an empty one included; the login name
// when they hold none, as before the settings were first saved. The settings page proposes it,
// and whatever signs a generated file signs it so.
QString getUserName(const QSettings& settings);
// The most characters of text on one line of a generated file's comment. With a prefix, and at
// three bytes a character, the most that UTF-8 takes for one, a line stays far below the
// shortest that the users' tools read (iverilog refuses lines of 16 KB).
constexpr int COMMENT_LINE_LENGTH = 1000;
// The lines of a text as a generated file's comment takes them: split at every line break that
// some tool or editor honours (CR LF, LF, CR, vertical tab, form feed, next line U+0085, and the
// line and paragraph separators U+2028, U+2029), without the other control characters, which
// no comment should hold (the tab stays). Empty lines stay, so a text without a break is one line.
// A line longer than COMMENT_LINE_LENGTH is broken at its last blank within that length, which
// goes, or where there is none, within the word.
QStringList commentLines(const QString& text);
// The text on one line, as a define takes it: its comment lines, unbroken, joined by blanks.
QString singleLine(const QString& text);
// The same as a one-line comment takes it: longer than COMMENT_LINE_LENGTH, it is cut to that
// length and ends with "...".
QString commentLine(const QString& text);
}
