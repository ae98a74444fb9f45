#include "VerilogSyntax.h"

#include <common/RegularFile.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTextStream>

#include <functional>

namespace VerilogSyntax
{
// The keywords are words of their own, not the end of a name such as fifo_module; the module
// name may be an escaped identifier, ended by a blank.
const QRegularExpression moduleBeginPattern(
    QStringLiteral("(?<![\\w$\\\\])module\\s+(\\w+|\\\\\\S+)\\s*(#?\\s*[(])"));
const QRegularExpression moduleEndPattern(QStringLiteral("(?<![\\w$\\\\])endmodule(?![\\w$])"));
const QString languageName(QStringLiteral("Verilog"));
const QString overwriteWarningLine(
    QStringLiteral("WARNING: EVERYTHING ON AND ABOVE THIS LINE MAY BE OVERWRITTEN BY CORVENA!!!"));
const QString generatedFileLine(QStringLiteral("This file was generated based on IP-XACT component "));
const QString remapStatesComment(QStringLiteral("// Remap states:"));

namespace
{
bool endsLineComment(QChar character)
{
    return character == QLatin1Char('\n') || character == QLatin1Char('\r');
}

// The text as a tool reads its code, position for position: the characters of comments and of
// string literals are blanks, and those of an escaped identifier after its backslash are "_", so
// that no pattern matches inside them. Line breaks stay, and so do the two slashes that open a
// line comment, which tell where one begins.
QString codeOf(const QString& text)
{
    QString code = text;
    const int size = text.size();
    int i = 0;
    const auto blankUntil = [&code](int from, int to) {
        for (int j = from; j < to; ++j)
        {
            if (!endsLineComment(code.at(j)))
            {
                code[j] = QLatin1Char(' ');
            }
        }
    };
    while (i < size)
    {
        const QStringRef next = text.midRef(i, 2);
        int end = i + 1;
        if (next == QLatin1String("//"))
        {
            end = i + 2;
            while (end < size && !endsLineComment(text.at(end)))
            {
                ++end;
            }
            blankUntil(i + 2, end);
        }
        else if (next == QLatin1String("/*"))
        {
            const int close = text.indexOf(QLatin1String("*/"), i + 2);
            end = close < 0 ? size : close + 2;
            blankUntil(i, end);
        }
        else if (text.at(i) == QLatin1Char('"'))
        {
            while (end < size && text.at(end) != QLatin1Char('"') && !endsLineComment(text.at(end)))
            {
                end += text.at(end) == QLatin1Char('\\') ? 2 : 1;
            }
            end = qMin(size, end + 1);
            blankUntil(i, end);
        }
        else if (text.at(i) == QLatin1Char('\\'))
        {
            while (end < size && !text.at(end).isSpace())
            {
                code[end++] = QLatin1Char('_');
            }
        }
        i = end;
    }
    return code;
}

// The position just after the line break that ends the line of the position; the text's size
// for its last line.
int nextLineStart(const QString& text, int position)
{
    const int lineEnd = text.indexOf(QLatin1Char('\n'), position);
    return lineEnd < 0 ? text.size() : lineEnd + 1;
}

// The start of the first line between from and to that is a line comment of its own that
// matches, a comment of the code rather than a line of a block comment, at whatever indentation
// a formatter gave it; -1 when there is none.
int commentLineStart(const QString& text, const QString& code, int from, int to,
                     const std::function<bool(const QStringRef&)>& matches)
{
    for (int start = nextLineStart(text, from); start < to; start = nextLineStart(text, start))
    {
        int comment = start;
        while (comment < to && (code.at(comment) == QLatin1Char(' ') || code.at(comment) == QLatin1Char('\t')))
        {
            ++comment;
        }
        if (code.midRef(comment, 2) == QLatin1String("//")
            && matches(text.midRef(start, nextLineStart(text, start) - start)))
        {
            return start;
        }
    }
    return -1;
}

// The header comment of a file that the generator wrote, whose module it owns.
bool isGeneratedHeader(const QString& textAboveModule)
{
    const QString mark = QStringLiteral("// ") + generatedFileLine;
    for (const QStringRef& line : textAboveModule.splitRef(QLatin1Char('\n')))
    {
        if (line.trimmed().startsWith(mark))
        {
            return true;
        }
    }
    return false;
}

// Every character of the name that an escaped identifier can hold, in the printable ASCII range
// but for the grave accent; the others renamed.
QString printableName(const QString& name)
{
    QString written;
    for (const uint code : name.normalized(QString::NormalizationForm_KD).toUcs4())
    {
        const QChar character = code < 0x10000 ? QChar(code) : QChar();
        if (code > 0x20 && code < 0x7F && code != '`')
        {
            written.append(QChar(code));
        }
        else if (code <= 0x7F || character.isSpace())
        {
            written.append(QLatin1Char('_'));
        }
        else if (character.category() != QChar::Mark_NonSpacing)
        {
            written.append(QStringLiteral("U%1").arg(code, 4, 16, QLatin1Char('0')).toUpper());
        }
    }
    return written;
}

bool isOperatorCharacter(QChar character)
{
    return QStringLiteral("+-*/%<>=!&|^~").contains(character);
}

int countModuleBegins(const QString& code)
{
    int count = 0;
    QRegularExpressionMatchIterator matches = moduleBeginPattern.globalMatch(code);
    while (matches.hasNext())
    {
        matches.next();
        ++count;
    }
    return count;
}

// The start of the last endmodule after the header; -1 for none. The generator writes the module's
// end below the user's text, which may hold the word where a tool leaves it out, in a macro or in
// a branch not taken, and comes back whole.
int lastModuleEnd(const QString& code, int headerEnd)
{
    int last = -1;
    QRegularExpressionMatchIterator ends = moduleEndPattern.globalMatch(code, headerEnd);
    while (ends.hasNext())
    {
        last = ends.next().capturedStart();
    }
    return last;
}

// The text after the module's end, less what the writer puts back itself: the line break after
// "endmodule", with the blanks before it. The user's blank lines, indentation and line ends stay,
// the last ones too, so that the file ends as the user's text did; blank lines alone are no text,
// and the file ends with the module.
QString textAfterModule(const QString& text, int from)
{
    int lineEnd = from;
    while (lineEnd < text.size() && text.at(lineEnd) != QLatin1Char('\n') && text.at(lineEnd).isSpace())
    {
        ++lineEnd;
    }
    const int start = lineEnd < text.size() && text.at(lineEnd) == QLatin1Char('\n') ? lineEnd + 1 : from;
    const QString after = text.mid(start);
    return after.trimmed().isEmpty() ? QString() : after;
}

// The module header of the code, as locateModuleHeader gives it.
QPair<int, int> moduleHeaderOfCode(const QString& code)
{
    const int start = moduleBeginPattern.match(code).capturedStart();
    // A ");" above the module keyword, in a macro say, does not end its header.
    const int end = code.indexOf(QLatin1String(");"), qMax(0, start));
    return qMakePair(start, end < 0 ? -1 : end - start);
}
}

bool isWarningLine(const QStringRef& line)
{
    static const QString warning = QStringLiteral("// ") + overwriteWarningLine;
    return line.trimmed() == warning;
}

QPair<int, int> locateModuleHeader(const QString& text)
{
    return moduleHeaderOfCode(codeOf(text));
}

// Only code counts: the generated header and the ports' comments hold the descriptions of the
// document, which may name a module, end with a ");" or hold the warning line's text.
bool locateUserText(const QString& text, int& userTextStart, int& moduleEnd, QString& error)
{
    const QString code = codeOf(text);
    if (countModuleBegins(code) > 1)
    {
        error = QStringLiteral("There was more than one module headers in the file!");
        return false;
    }

    const QPair<int, int> header = moduleHeaderOfCode(code);
    if (header.first < 0)
    {
        error = QStringLiteral("Could not find module header start from the file.");
        return false;
    }
    if (header.second < 0)
    {
        error = QStringLiteral("Could not find module header end from the file!");
        return false;
    }

    const int headerEnd = header.first + header.second;
    moduleEnd = lastModuleEnd(code, headerEnd);
    if (moduleEnd < 0)
    {
        error = QStringLiteral("Could not find module end from the file!");
        return false;
    }

    const int warning = commentLineStart(text, code, headerEnd, moduleEnd, isWarningLine);
    // Without its warning line, the remap states that the generator wrote between the header and
    // that line would come back as the user's and be defined twice, the stale value last.
    const auto isRemapStatesLine = [](const QStringRef& line) { return line.trimmed() == remapStatesComment; };
    if (warning < 0 && isGeneratedHeader(text.left(header.first))
        && commentLineStart(text, code, headerEnd, moduleEnd, isRemapStatesLine) >= 0)
    {
        error = QStringLiteral("The file was generated, but its warning line is missing: the generated code cannot "
                               "be told from the hand-written code.");
        return false;
    }
    userTextStart = warning >= 0 ? nextLineStart(text, warning) : qMin(headerEnd + 3, moduleEnd);
    return true;
}

bool extractUserText(const QString& text, QString& implementation, QString& postModule,
                     QString& error)
{
    int userTextStart = 0;
    int moduleEnd = 0;
    if (!locateUserText(text, userTextStart, moduleEnd, error))
    {
        return false;
    }

    implementation = text.mid(userTextStart, moduleEnd - userTextStart);
    postModule = textAfterModule(text, moduleEnd + QStringLiteral("endmodule").length());
    return true;
}

bool readKeptText(const QString& outputPath, QString& implementation, QString& postModule,
                  QString& error)
{
    if (!QFileInfo::exists(outputPath))
    {
        return true;
    }

    // A named pipe would keep the read waiting for good; a folder says why in the system's words.
    QFile file(outputPath);
    // Read as it stands, carriage returns included, so that the kept text comes back byte for byte.
    const QString reason = RegularFile::openToRead(file, QIODevice::ReadOnly);
    if (!reason.isEmpty())
    {
        error = QStringLiteral("The output file exists, but could not open it for reading. The path: %1: %2")
                    .arg(outputPath, reason);
        return false;
    }

    QTextStream input(&file);
    return extractUserText(input.readAll(), implementation, postModule, error);
}

bool isSimpleIdentifier(const QString& name)
{
    static const QRegularExpression simpleIdentifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    return simpleIdentifier.match(name).hasMatch();
}

bool isKeyword(const QString& name)
{
    // The reserved words of Verilog-2005 and those that SystemVerilog adds.
    static const QSet<QString> keywords = []() {
        const QStringList words = QStringLiteral(
            "accept_on alias always always_comb always_ff always_latch and assert assign assume automatic "
            "before begin bind bins binsof bit break buf bufif0 bufif1 byte case casex casez cell chandle "
            "checker class clocking cmos config const constraint context continue cover covergroup "
            "coverpoint cross deassign default defparam design disable dist do edge else end endcase "
            "endchecker endclass endclocking endconfig endfunction endgenerate endgroup endinterface "
            "endmodule endpackage endprimitive endprogram endproperty endspecify endsequence endtable "
            "endtask enum event eventually expect export extends extern final first_match for force "
            "foreach forever fork forkjoin function generate genvar global highz0 highz1 if iff ifnone "
            "ignore_bins illegal_bins implements implies import incdir include initial inout input inside "
            "instance int integer interconnect interface intersect join join_any join_none large let "
            "liblist library local localparam logic longint macromodule matches medium modport module "
            "nand negedge nettype new nexttime nmos nor noshowcancelled not notif0 notif1 null or output "
            "package packed parameter pmos posedge primitive priority program property protected pull0 "
            "pull1 pulldown pullup pulsestyle_ondetect pulsestyle_onevent pure rand randc randcase "
            "randsequence rcmos real realtime ref reg reject_on release repeat restrict return rnmos "
            "rpmos rtran rtranif0 rtranif1 s_always s_eventually s_nexttime s_until s_until_with "
            "scalared sequence shortint shortreal showcancelled signed small soft solve specify "
            "specparam static string strong strong0 strong1 struct super supply0 supply1 "
            "sync_accept_on sync_reject_on table tagged task this throughout time timeprecision "
            "timeunit tran tranif0 tranif1 tri tri0 tri1 triand trior trireg type typedef union unique "
            "unique0 unsigned until until_with untyped use uwire var vectored virtual void wait "
            "wait_order wand weak weak0 weak1 while wildcard wire with within wor xnor xor")
                                      .split(QLatin1Char(' '));
        return QSet<QString>(words.cbegin(), words.cend());
    }();
    return keywords.contains(name);
}

bool isLegalIdentifier(const QString& name)
{
    return isSimpleIdentifier(name) && !isKeyword(name);
}

QString legalIdentifier(const QString& name)
{
    if (isLegalIdentifier(name))
    {
        return name;
    }

    QString legal;
    for (const QChar character : name)
    {
        const bool allowed = (character.unicode() < 128 && character.isLetterOrNumber())
            || character == QLatin1Char('_') || character == QLatin1Char('$');
        legal.append(allowed ? character : QLatin1Char('_'));
    }
    if (legal.isEmpty() || !(legal.at(0).isLetter() || legal.at(0) == QLatin1Char('_')))
    {
        legal.prepend(QLatin1Char('_'));
    }
    if (!isLegalIdentifier(legal))
    {
        legal.append(QLatin1Char('_'));
    }
    return legal;
}

QString identifier(const QString& name)
{
    if (isLegalIdentifier(name) || name.isEmpty())
    {
        return name;
    }

    const QString written = printableName(name);
    return isLegalIdentifier(written) ? written : QLatin1Char('\\') + written + QLatin1Char(' ');
}

QString macroName(const QString& name)
{
    return isSimpleIdentifier(name) ? name : legalIdentifier(name);
}

bool fitsInDefine(const QString& writtenName)
{
    return !writtenName.contains(QLatin1Char('"')) && !writtenName.contains(QLatin1String("//"))
        && !writtenName.contains(QLatin1String("/*"));
}

QString identity(const QString& writtenName)
{
    if (writtenName.startsWith(QLatin1Char('\\')) && writtenName.endsWith(QLatin1Char(' ')))
    {
        return writtenName.mid(1, writtenName.size() - 2);
    }
    return writtenName;
}

QList<QPair<QString, QString>> sameIdentifiers(const QStringList& names)
{
    QList<QPair<QString, QString>> pairs;
    QHash<QString, QString> firstOfIdentity;
    for (const QString& name : names)
    {
        const QString key = identity(identifier(name));
        if (firstOfIdentity.contains(key))
        {
            pairs.append(qMakePair(firstOfIdentity.value(key), name));
        }
        else
        {
            firstOfIdentity.insert(key, name);
        }
    }
    return pairs;
}

QString withoutBlanks(const QString& text)
{
    QString result;
    bool inString = false;
    bool inEscaped = false;
    for (int i = 0; i < text.size(); ++i)
    {
        const QChar character = text.at(i);
        if (inString)
        {
            result.append(character);
            if (character == QLatin1Char('\\') && i + 1 < text.size())
            {
                result.append(text.at(++i));
            }
            else if (character == QLatin1Char('"'))
            {
                inString = false;
            }
        }
        else if (inEscaped)
        {
            result.append(character);
            inEscaped = !character.isSpace();
        }
        else if (character == QLatin1Char('"'))
        {
            inString = true;
            result.append(character);
        }
        else if (character == QLatin1Char('\\'))
        {
            inEscaped = true;
            result.append(character);
        }
        else if (character != QLatin1Char(' '))
        {
            result.append(character);
        }
        else if (!result.isEmpty() && isOperatorCharacter(result.back()) && i + 1 < text.size()
                 && isOperatorCharacter(text.at(i + 1)))
        {
            // Without it two operators read as another one: 1 - -1 as 1--1.
            result.append(character);
        }
    }
    return result;
}

QString parameterValue(const QString& type, const QString& value)
{
    if (type != QLatin1String("string"))
    {
        return withoutBlanks(value);
    }

    static const QRegularExpression quotedText(QStringLiteral("\".*\""));
    const QRegularExpressionMatch match = quotedText.match(value);
    QString text = match.hasMatch() ? match.captured() : value;
    if (!text.startsWith(QLatin1Char('"')))
    {
        text.prepend(QLatin1Char('"'));
    }
    if (!text.endsWith(QLatin1Char('"')))
    {
        text.append(QLatin1Char('"'));
    }
    return text;
}

bool isParameterType(const QString& typeName)
{
    static const QStringList types = {QStringLiteral("integer"), QStringLiteral("real"),
        QStringLiteral("realtime"), QStringLiteral("time"), QStringLiteral("signed")};
    return types.contains(typeName);
}

bool isPortType(const QString& typeName)
{
    static const QStringList types = QStringLiteral(
        "wire tri tri0 tri1 triand trior trireg wand wor uwire supply0 supply1 reg signed integer time "
        "real realtime logic bit byte shortint int longint").split(QLatin1Char(' '));
    return types.contains(typeName);
}
}
