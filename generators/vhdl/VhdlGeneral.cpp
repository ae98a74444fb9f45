/*
 * Supplies the text rules by which a component model becomes VHDL: which types take a range or a
 * library, how names become legal identifiers, how descriptions wrap into comments, and how
 * generic and port clauses are laid out. The small predicates on types and identifiers come first
 * in each chain, and the converting functions build on them; a port name, for instance, passes
 * through the legal-name rule, then its key, then the search for case twins. The type of a port is
 * drawn from the wire's type definitions, filtered by the views that count. Apart from constant
 * lookup tables the functions keep no state; only the renaming of case twins changes model
 * objects, so it has to run before anything that uses the new names.
 */
#include "VhdlGeneral.h"

#include "VhdlGeneric.h"
#include "VhdlPort.h"
#include "VhdlPortSorter.h"
#include "VhdlUserCode.h"

#include <common/Utils.h>

#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/View.h>
#include <docmodel/component/Wire.h>

#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <limits>

namespace
{
bool isOneOf(const QString& type, const QStringList& names, Qt::CaseSensitivity sensitivity)
{
    return names.contains(type, sensitivity);
}
}

QStringList vhdlTypeNames()
{
    return {QStringLiteral("bit"), QStringLiteral("bit_vector"), QStringLiteral("boolean"),
        QStringLiteral("character"), QStringLiteral("integer"), QStringLiteral("natural"),
        QStringLiteral("positive"), QStringLiteral("real"), QStringLiteral("severity_level"),
        QStringLiteral("signed"), QStringLiteral("std_logic"), QStringLiteral("std_logic_vector"),
        QStringLiteral("std_ulogic"), QStringLiteral("std_ulogic_vector"), QStringLiteral("string"),
        QStringLiteral("time"), QStringLiteral("unsigned")};
}

QStringList vhdlTypeLibraries()
{
    // The same spellings that getVhdlTypeLibrary returns for single types; a change to one belongs
    // in the other as well.
    return {QStringLiteral("IEEE.std_logic_1164.all"), QStringLiteral("IEEE.numeric_std.all")};
}

// Decides whether a port clause can be written at all: VHDL has no empty port clause, and
// commented ports do not count as items. An empty map gives false.
bool containsUncommentedPort(const QMap<VhdlPortSorter, QSharedPointer<VhdlPort>>& ports)
{
    for (const QSharedPointer<VhdlPort>& port : ports)
    {
        if (!port->isCommented())
        {
            return true;
        }
    }
    return false;
}

qint64 vhdlBitCount(qint64 left, qint64 right)
{
    // The distance of the full 64-bit range needs all 64 bits unsigned.
    const quint64 distance = left > right ? quint64(left) - quint64(right) : quint64(right) - quint64(left);
    // The count is one more than the distance, so 7 and 0 give 8. A distance of the largest qint64
    // or beyond would overflow with that addition and is capped instead.
    const quint64 largest = quint64(std::numeric_limits<qint64>::max());
    return distance >= largest ? qint64(largest) : qint64(distance) + 1;
}

QString getVhdlTypeForBounds(qint64 left, qint64 right)
{
    return left != right ? QStringLiteral("std_logic_vector") : QStringLiteral("std_logic");
}

bool isVhdlArrayType(const QString& type)
{
    static const QStringList arrays = {QStringLiteral("bit_vector"), QStringLiteral("std_logic_vector"),
        QStringLiteral("std_ulogic_vector"), QStringLiteral("string"), QStringLiteral("signed"),
        QStringLiteral("unsigned")};
    return isOneOf(type, arrays, Qt::CaseInsensitive);
}

// Builds on isVhdlArrayType, so a new array type is ranged here too unless it is excluded like
// string.
bool isVhdlRangedPortType(const QString& type)
{
    return isVhdlArrayType(type) && type.compare(QLatin1String("string"), Qt::CaseInsensitive) != 0;
}

QString vhdlElementType(const QString& type)
{
    static const QMap<QString, QString> elementTypes = {
        {QStringLiteral("std_logic_vector"), QStringLiteral("std_logic")},
        {QStringLiteral("std_ulogic_vector"), QStringLiteral("std_ulogic")},
        {QStringLiteral("bit_vector"), QStringLiteral("bit")}, {QStringLiteral("signed"), QStringLiteral("std_logic")},
        {QStringLiteral("unsigned"), QStringLiteral("std_logic")}, {QStringLiteral("string"), QStringLiteral("character")}};
    // The lookup ignores case, but a type missing from the table comes back exactly as it was
    // spelled.
    return elementTypes.value(type.toLower(), type);
}

QString getVhdlTypeWithRange(const QString& type, int left, int right)
{
    if (isVhdlArrayType(type))
    {
        // The type keeps its given spelling, and the bounds are written in the order given:
        // std_logic_vector with 7 and 0 becomes "std_logic_vector(7 downto 0)".
        return type + QStringLiteral("(%1 downto %2)").arg(left).arg(right);
    }
    static const QStringList ranged = {QStringLiteral("integer"), QStringLiteral("real")};
    if (isOneOf(type, ranged, Qt::CaseInsensitive) && left != right)
    {
        // Scalars ascend, so the bounds change places: integer with left 7 and right 0 becomes
        // "integer range 0 to 7".
        return type + QStringLiteral(" range %1 to %2").arg(right).arg(left);
    }
    return type;
}

QString getVhdlTypeLibrary(const QString& type)
{
    static const QStringList numeric = {QStringLiteral("signed"), QStringLiteral("unsigned")};
    static const QStringList logic = {QStringLiteral("std_logic_vector"), QStringLiteral("std_ulogic_vector"),
        QStringLiteral("std_logic"), QStringLiteral("std_ulogic")};
    if (isOneOf(type, numeric, Qt::CaseInsensitive))
    {
        return QStringLiteral("IEEE.numeric_std.all");
    }
    if (isOneOf(type, logic, Qt::CaseInsensitive))
    {
        return QStringLiteral("IEEE.std_logic_1164.all");
    }
    // Types such as bit, boolean or integer belong to VHDL's standard package, which needs no use
    // clause.
    return QString();
}

bool isScalarVhdlType(const QString& type)
{
    static const QStringList scalars = {QStringLiteral("bit"), QStringLiteral("boolean"),
        QStringLiteral("character"), QStringLiteral("severity_level"), QStringLiteral("std_logic"),
        QStringLiteral("std_ulogic"), QStringLiteral("natural"), QStringLiteral("positive"),
        QStringLiteral("integer"), QStringLiteral("real")};
    return isOneOf(type, scalars, Qt::CaseInsensitive);
}

// Picks the literal form by the kind of type: numbers, booleans and times stay as they are, single
// elements get apostrophes, and arrays get double quotes. A type in none of the three lists, such
// as a user-defined one, keeps its value untouched, since its literal form is unknown here.
QString convertToVhdlDefaultValue(const QString& value, const QString& type, int width)
{
    static const QStringList unchanged = {QStringLiteral("boolean"), QStringLiteral("integer"),
        QStringLiteral("natural"), QStringLiteral("positive"), QStringLiteral("real"),
        QStringLiteral("severity_level"), QStringLiteral("time")};
    static const QStringList characters = {QStringLiteral("bit"), QStringLiteral("character"),
        QStringLiteral("std_logic"), QStringLiteral("std_ulogic")};
    static const QStringList arrays = {QStringLiteral("bit_vector"), QStringLiteral("std_logic_vector"),
        QStringLiteral("std_ulogic_vector"), QStringLiteral("string"), QStringLiteral("signed"),
        QStringLiteral("unsigned")};

    if (isOneOf(type, unchanged, Qt::CaseSensitive))
    {
        return value;
    }
    if (isOneOf(type, characters, Qt::CaseSensitive))
    {
        // A single character is quoted before any trimming, because a blank is itself a valid
        // character value that simplified() would remove.
        if (value.size() == 1)
        {
            return QStringLiteral("'%1'").arg(value);
        }
        QString quoted = value.simplified();
        if (!quoted.startsWith(QLatin1Char('\'')))
        {
            quoted.prepend(QLatin1Char('\''));
        }
        // Completes a half-quoted value, so '1 becomes '1'. When the text is one apostrophe long,
        // that apostrophe is the opening one although the text also ends with it, hence the test
        // of the size.
        if (!quoted.endsWith(QLatin1Char('\'')) || quoted.size() == 1)
        {
            quoted.append(QLatin1Char('\''));
        }
        return quoted;
    }
    if (isOneOf(type, arrays, Qt::CaseSensitive))
    {
        QString simplified = value.simplified();
        // Only a text that starts with a digit is taken for a bare number or bit text. Values such
        // as "0101" in quotes, x"0F" or (others => '0') are already VHDL expressions, and quoting
        // them would turn them into different literals.
        if (simplified.isEmpty() || !simplified.at(0).isDigit())
        {
            return simplified;
        }
        static const QRegularExpression bitText(QStringLiteral("^[01]+$"));
        static const QRegularExpression decimal(QStringLiteral("^[0-9]+$"));
        // Digits of 0 and 1 can be read two ways, and the width decides. For width 2 the value 10
        // is already the bit string "10"; for width 4 it is the decimal ten and becomes "1010".
        // Without a known width the digits are kept as they stand.
        const bool isBitsOfWidth = bitText.match(simplified).hasMatch() && simplified.size() == width;
        if (width > 0 && type.compare(QLatin1String("string")) != 0 && !isBitsOfWidth &&
            decimal.match(simplified).hasMatch())
        {
            bool ok = false;
            const quint64 number = simplified.toULongLong(&ok);
            if (ok && width <= 64)
            {
                // The binary digits are padded with zeros on the left up to the port's width: 5
                // for width 8 is first 101, then 00000101.
                simplified = QString::number(number, 2).rightJustified(width, QLatin1Char('0'), true);
            }
        }
        QString quoted = QLatin1Char('"') + simplified;
        if (!simplified.endsWith(QLatin1Char('"')))
        {
            quoted.append(QLatin1Char('"'));
        }
        return quoted;
    }
    return value;
}

// Breaks after the word that passes the limit, not before it, so no word is ever split and a line
// can run over by up to one word. Neither the prefix nor the "--" is counted. With words of six
// letters, each counting seven with its blank, ten words make 70 and stay on the line; the
// eleventh makes 77 and ends it.
QStringList vhdlCommentLines(const QString& text, const QString& prefix)
{
    QStringList lines;
    // Every line terminator that some tool honours ends the comment there, so each starts a new
    // comment line.
    for (const QString& line : Utils::commentLines(text))
    {
        QString words;
        int counter = 0;
        // Splitting an empty line still yields one empty word, which counts 1. A blank line in the
        // text therefore comes out as a comment line with no words, and a zero counter after the
        // loop can only mean that the last word has just ended a line.
        for (const QString& word : line.split(QLatin1Char(' ')))
        {
            words += QLatin1Char(' ') + word;
            counter += word.size() + 1;
            if (counter > VHDL_COMMENT_LINE_LIMIT)
            {
                lines.append(prefix + QStringLiteral("--") + words);
                words.clear();
                counter = 0;
            }
        }
        // A line whose last word broke it is followed by an empty one.
        lines.append(counter == 0 ? QString() : prefix + QStringLiteral("--") + words);
    }
    return lines;
}

void writeVhdlComment(const QString& text, QTextStream& stream, const QString& prefix)
{
    if (text.isEmpty())
    {
        // Without a text the line is still ended, so a caller that has begun a line can rely on
        // being at the start of a new one afterwards.
        stream << "\n";
        return;
    }

    // A line that the user code's reader would take for a marker gets a second blank, so that a
    // description never opens or closes a kept block of the next run.
    for (const QString& line : vhdlCommentLines(text, prefix))
    {
        // The position is just behind the prefix and the two hyphens, so the line remains a
        // comment and only its inner spacing changes.
        stream << (VhdlUserCode::isMarker(line) ? QString(line).insert(prefix.size() + 2, QLatin1Char(' ')) : line)
               << "\n";
    }
}

QString vhdlOneLine(const QString& text)
{
    return Utils::commentLine(text);
}

namespace
{
// Each character beyond ISO 8859-1, which the file cannot hold, as U and its code in hexadecimal.
QString withLatin1Letters(const QString& name)
{
    QString renamed;
    // Going through whole code points keeps a surrogate pair together, so that it gives one code
    // and not two halves.
    for (const uint code : name.toUcs4())
    {
        if (code > 0xff)
        {
            // At least four digits, more where the code needs them: the Greek small alpha becomes
            // U03B1, and a code beyond the basic plane gets five or six digits.
            renamed += QStringLiteral("U%1").arg(code, 4, 16, QLatin1Char('0')).toUpper();
        }
        else
        {
            renamed += QChar(code);
        }
    }
    return renamed;
}
}

QString vhdlLegalName(const QString& name)
{
    if (isVhdlExtendedIdentifier(name))
    {
        return name;
    }
    static const QRegularExpression separators(QStringLiteral("[:_.-]+"));
    static const QRegularExpression leading(QStringLiteral("^[_]"));
    static const QRegularExpression trailing(QStringLiteral("[_]$"));
    QString legal = withLatin1Letters(name);
    legal.replace(separators, QStringLiteral("_"));
    legal.remove(leading);
    legal.remove(trailing);
    if (isVhdlBasicIdentifier(legal) && !isVhdlReservedWord(legal))
    {
        return legal;
    }
    // A reserved word, a blank, a quote or a leading digit: the extended identifier of the name,
    // which stands for every graphic character; a name with a control character has no form.
    const QString extended = QLatin1Char('\\') + legal.replace(QLatin1Char('\\'), QStringLiteral("\\\\")) +
        QLatin1Char('\\');
    return isVhdlExtendedIdentifier(extended) ? extended : legal;
}

QString vhdlNameKey(const QString& name)
{
    return isVhdlExtendedIdentifier(name) ? name : name.toLower();
}

void nameVhdlCaseTwins(const QList<QSharedPointer<VhdlPort>>& ports)
{
    QMap<QString, QString> firstNames;
    for (const QSharedPointer<VhdlPort>& port : ports)
    {
        const QString legal = port->getVhdlLegalName();
        const auto first = firstNames.constFind(vhdlNameKey(legal));
        if (first == firstNames.cend())
        {
            firstNames.insert(vhdlNameKey(legal), legal);
        }
        else if (first.value() != legal && isVhdlBasicIdentifier(legal))
        {
            port->setVhdlName(QLatin1Char('\\') + legal + QLatin1Char('\\'));
        }
    }
}

QString vhdlSuffixedName(const QString& name, const QString& suffix)
{
    if (!isVhdlExtendedIdentifier(name))
    {
        return name + suffix;
    }
    // A reserved word with a suffix is a basic identifier again.
    const QString inner = name.mid(1, name.size() - 2) + suffix;
    if (isVhdlBasicIdentifier(inner) && !isVhdlReservedWord(inner))
    {
        return inner;
    }
    return QLatin1Char('\\') + inner + QLatin1Char('\\');
}

QString vhdlPadded(const QString& name)
{
    return name.leftJustified(16, QLatin1Char(' '));
}

bool isVhdlBasicIdentifier(const QString& name)
{
    // The letters of ISO 8859-1 count as letters.
    static const QString letter = QStringLiteral("A-Za-z\\x{C0}-\\x{D6}\\x{D8}-\\x{F6}\\x{F8}-\\x{FF}");
    // Each "_" has to be followed by a letter or digit, which rules out both a doubled and a
    // trailing one: a_1 matches, a__1 and a_ do not. The gaps in the letter ranges leave out the
    // multiplication and division signs.
    static const QRegularExpression identifier(
        QStringLiteral("^[") + letter + QStringLiteral("](_?[0-9") + letter + QStringLiteral("])*$"));
    return identifier.match(name).hasMatch();
}

bool isVhdlReservedWord(const QString& name)
{
    static const QStringList reserved = {QStringLiteral("abs"), QStringLiteral("access"), QStringLiteral("after"),
        QStringLiteral("alias"), QStringLiteral("all"), QStringLiteral("and"), QStringLiteral("architecture"),
        QStringLiteral("array"), QStringLiteral("assert"), QStringLiteral("attribute"), QStringLiteral("begin"),
        QStringLiteral("block"), QStringLiteral("body"), QStringLiteral("buffer"), QStringLiteral("bus"),
        QStringLiteral("case"), QStringLiteral("component"), QStringLiteral("configuration"),
        QStringLiteral("constant"), QStringLiteral("disconnect"), QStringLiteral("downto"), QStringLiteral("else"),
        QStringLiteral("elsif"), QStringLiteral("end"), QStringLiteral("entity"), QStringLiteral("exit"),
        QStringLiteral("file"), QStringLiteral("for"), QStringLiteral("function"), QStringLiteral("generate"),
        QStringLiteral("generic"), QStringLiteral("group"), QStringLiteral("guarded"), QStringLiteral("if"),
        QStringLiteral("impure"), QStringLiteral("in"), QStringLiteral("inertial"), QStringLiteral("inout"),
        QStringLiteral("is"), QStringLiteral("label"), QStringLiteral("library"), QStringLiteral("linkage"),
        QStringLiteral("literal"), QStringLiteral("loop"), QStringLiteral("map"), QStringLiteral("mod"),
        QStringLiteral("nand"), QStringLiteral("new"), QStringLiteral("next"), QStringLiteral("nor"),
        QStringLiteral("not"), QStringLiteral("null"), QStringLiteral("of"), QStringLiteral("on"),
        QStringLiteral("open"), QStringLiteral("or"), QStringLiteral("others"), QStringLiteral("out"),
        QStringLiteral("package"), QStringLiteral("port"), QStringLiteral("postponed"), QStringLiteral("procedure"),
        QStringLiteral("process"), QStringLiteral("pure"), QStringLiteral("range"), QStringLiteral("record"),
        QStringLiteral("register"), QStringLiteral("reject"), QStringLiteral("rem"), QStringLiteral("report"),
        QStringLiteral("return"), QStringLiteral("rol"), QStringLiteral("ror"), QStringLiteral("select"),
        QStringLiteral("severity"), QStringLiteral("signal"), QStringLiteral("shared"), QStringLiteral("sla"),
        QStringLiteral("sll"), QStringLiteral("sra"), QStringLiteral("srl"), QStringLiteral("subtype"),
        QStringLiteral("then"), QStringLiteral("to"), QStringLiteral("transport"), QStringLiteral("type"),
        QStringLiteral("unaffected"), QStringLiteral("units"), QStringLiteral("until"), QStringLiteral("use"),
        QStringLiteral("variable"), QStringLiteral("wait"), QStringLiteral("when"), QStringLiteral("while"),
        QStringLiteral("with"), QStringLiteral("xnor"), QStringLiteral("xor")};
    // VHDL ignores case in reserved words, so IN and In are reserved as much as in.
    return reserved.contains(name, Qt::CaseInsensitive);
}

bool isVhdlExtendedIdentifier(const QString& name)
{
    // Graphic characters of ISO 8859-1, backslashes inside doubled.
    static const QRegularExpression extended(
        QStringLiteral("^\\\\([\\x{20}-\\x{5B}\\x{5D}-\\x{7E}\\x{A0}-\\x{FF}]|\\\\\\\\)+\\\\$"));
    return extended.match(name).hasMatch();
}

namespace
{
// Splits a type into its mark and its bounds. Group 1 is the mark, with any package prefix; groups
// 2 and 3 are the bounds in parentheses, groups 4 and 5 those behind "range". For
// "std_logic_vector(7 downto 0)" groups 2 and 3 hold 7 and 0; for "integer range 0 to 7" groups 4
// and 5 hold 0 and 7. A form beyond these, such as an index list, does not match at all.
QRegularExpressionMatch matchType(const QString& type)
{
    static const QRegularExpression constrained(QStringLiteral(
        "^\\s*([A-Za-z][A-Za-z0-9_]*(?:\\s*\\.\\s*[A-Za-z][A-Za-z0-9_]*)*)\\s*"
        "(?:\\((.+)\\s(?:downto|to)\\s(.+)\\)|\\srange\\s(.+)\\s(?:downto|to)\\s(.+))?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    return constrained.match(type);
}
}

QString vhdlTypeMark(const QString& type)
{
    const QRegularExpressionMatch match = matchType(type);
    if (!match.hasMatch())
    {
        // A type that the pattern does not cover is returned whole, so callers get the full text
        // and not an empty mark.
        return type.trimmed();
    }
    // The last part behind the dots is the mark, so "work.pkg.word_t" gives "word_t".
    return match.captured(1).section(QLatin1Char('.'), -1).trimmed();
}

bool isVhdlTypeText(const QString& type)
{
    // No text that could end the declaration it stands in: a separator, a comment, a line break
    // or a parenthesis that closes more than the type opened.
    static const QRegularExpression start(QStringLiteral("^\\s*[A-Za-z]"));
    static const QRegularExpression breaking(
        QStringLiteral("[;:\"\\x{00}-\\x{08}\\x{0A}-\\x{1F}\\x{7F}-\\x{9F}\\x{2028}\\x{2029}]|--|/\\*"));
    if (!start.match(type).hasMatch() || breaking.match(type).hasMatch())
    {
        return false;
    }
    int depth = 0;
    for (const QChar character : type)
    {
        depth += character == QLatin1Char('(') ? 1 : character == QLatin1Char(')') ? -1 : 0;
        // Testing at each character and not only at the end catches a text like "a)(b", whose
        // parentheses balance in number although the first one closes something the type never
        // opened.
        if (depth < 0)
        {
            return false;
        }
    }
    return depth == 0;
}

// Both pointers have to be valid, but they are written only on success; on false the caller's
// strings keep their old values.
bool vhdlTypeConstraint(const QString& type, QString* left, QString* right)
{
    const QRegularExpressionMatch match = matchType(type);
    // A group that took no part in the match is captured as empty, which tells the parenthesised
    // form from the range form. If group 4 is empty too, the type is a bare mark without bounds.
    const int first = match.hasMatch() && !match.captured(2).isEmpty() ? 2 : 4;
    if (!match.hasMatch() || match.captured(first).isEmpty())
    {
        return false;
    }
    *left = match.captured(first).trimmed();
    *right = match.captured(first + 1).trimmed();
    return true;
}

QStringList vhdlViewNames(const Component& component, const QString& viewName)
{
    if (!viewName.isEmpty())
    {
        // A given name is taken as it is, without a check that the component has such a view.
        return QStringList(viewName);
    }
    QStringList names;
    for (const QSharedPointer<View>& view : *component.getViews())
    {
        for (const QSharedPointer<ComponentInstantiation>& instantiation : *component.getComponentInstantiations())
        {
            // Comparing only the start of the language lets entries with a version behind it, such
            // as "VHDL-93", count as VHDL.
            if (instantiation->name() == view->getComponentInstantiationRef() &&
                instantiation->getLanguage().trimmed().startsWith(QLatin1String("vhdl"), Qt::CaseInsensitive))
            {
                names.append(view->name());
            }
        }
    }
    return names;
}

namespace
{
// The type definitions of the wire that count for the views: those naming one of them first,
// then those naming no view.
QList<QSharedPointer<WireTypeDef>> countingTypeDefs(const Port& port, const QStringList& viewNames)
{
    // Two lists keep the order within each group while putting the named group first, wherever its
    // definitions stand in the wire. With no view names the first list stays empty and only
    // definitions without a view reference count.
    QList<QSharedPointer<WireTypeDef>> named;
    QList<QSharedPointer<WireTypeDef>> unnamed;
    const QSharedPointer<Wire> wire = port.getWire();
    if (!wire || !wire->getWireTypeDefs())
    {
        return named;
    }
    for (const QSharedPointer<WireTypeDef>& typeDef : *wire->getWireTypeDefs())
    {
        if (!typeDef)
        {
            continue;
        }
        if (typeDef->getViewRefs().isEmpty())
        {
            unnamed.append(typeDef);
        }
        else if (std::any_of(viewNames.cbegin(), viewNames.cend(),
                     [&typeDef](const QString& view) { return typeDef->getViewRefs().contains(view); }))
        {
            named.append(typeDef);
        }
    }
    return named + unnamed;
}
}

QString vhdlPortTypeName(const Port& port, const QStringList& viewNames)
{
    for (const QSharedPointer<WireTypeDef>& typeDef : countingTypeDefs(port, viewNames))
    {
        // A definition without a type name is passed over, so one that names the view but leaves
        // its type blank does not hide the type of a later definition.
        if (!typeDef->getTypeName().trimmed().isEmpty())
        {
            return typeDef->getTypeName().trimmed();
        }
    }
    return QString();
}

// Collects from all counting definitions, unlike vhdlPortTypeName, which stops at the first usable
// one; the entries are not freed of duplicates.
QStringList vhdlPortTypeDefinitions(const Port& port, const QStringList& viewNames)
{
    QStringList definitions;
    for (const QSharedPointer<WireTypeDef>& typeDef : countingTypeDefs(port, viewNames))
    {
        definitions.append(typeDef->getTypeDefinitions());
    }
    return definitions;
}

QString vhdlRangeText(const QString& left, const QString& right, bool ascending)
{
    // The arguments are filled in by one call, so a percent sign and digit inside a bound are not
    // mistaken for a place marker.
    return QStringLiteral("(%1 %2 %3)").arg(left, ascending ? QStringLiteral("to") : QStringLiteral("downto"), right);
}

// The two bits may come in either order, since they are sorted before the direction is applied.
// Bits 7 and 4 with offset 2 give the indices 2 and 5, written "(5 downto 2)" or, ascending, "(2
// to 5)".
QString vhdlSliceText(qint64 left, qint64 right, qint64 offset, bool ascending)
{
    // A bit that lies beyond the declaration's range by more than the 64-bit integers reach is
    // written at their end, as an index that VHDL refuses in any case.
    const auto indexOf = [offset](qint64 bit) {
        qint64 index = 0;
        if (__builtin_sub_overflow(bit, offset, &index))
        {
            // The subtraction overflows only when bit and offset lie on opposite sides of zero, so
            // the sign of the bit tells which end was passed.
            return bit < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
        }
        return index;
    };
    const qint64 low = indexOf(qMin(left, right));
    const qint64 high = indexOf(qMax(left, right));
    if (low == high)
    {
        return QStringLiteral("(%1)").arg(low);
    }
    return ascending ? QStringLiteral("(%1 to %2)").arg(low).arg(high)
                     : QStringLiteral("(%1 downto %2)").arg(high).arg(low);
}

namespace
{
// A description follows its declaration on the same line.
void endDeclaration(QTextStream& stream, const QString& description)
{
    if (description.isEmpty())
    {
        stream << "\n";
        return;
    }
    stream << " ";
    writeVhdlComment(description, stream, QString());
}
}

// The items follow the key order of the map. Without generics the whole clause is left out,
// because VHDL does not accept an empty one.
void writeVhdlGenericClause(QTextStream& stream, const QMap<QString, QSharedPointer<VhdlGeneric>>& generics,
    const QString& indent)
{
    if (generics.isEmpty())
    {
        return;
    }
    stream << indent << "generic (\n";
    for (auto generic = generics.cbegin(); generic != generics.cend(); ++generic)
    {
        stream << indent << "  ";
        generic.value()->write(stream);
        // VHDL separates the items and allows no ";" after the last. It has to be written before
        // the description, since a comment runs to the end of the line and would swallow it.
        if (std::next(generic) != generics.cend())
        {
            stream << ";";
        }
        endDeclaration(stream, generic.value()->getDescription());
    }
    stream << indent << ");\n";
}

// A heading is written whenever the interface name changes from one port to the next, so the
// grouping rests on the map's key order keeping the ports of an interface together. If they were
// scattered, the heading would be repeated.
void writeVhdlPortClause(QTextStream& stream, const QMap<VhdlPortSorter, QSharedPointer<VhdlPort>>& ports,
    const Component& component, const QString& indent)
{
    if (ports.isEmpty() || !containsUncommentedPort(ports))
    {
        return;
    }
    const QString itemIndent = indent + QStringLiteral("  ");
    stream << indent << "port (\n";
    QString previousInterface;
    for (auto port = ports.cbegin(); port != ports.cend(); ++port)
    {
        const QString interfaceName = port.key().interfaceName();
        // The test for the first port is needed because previousInterface starts empty, and a
        // first port with an empty interface name would otherwise get no heading.
        if (port == ports.cbegin() || interfaceName != previousInterface)
        {
            stream << "\n" << itemIndent << "-- ";
            if (interfaceName == QLatin1String("none"))
            {
                stream << "These ports are not in any interface\n";
            }
            else
            {
                stream << "Interface: " << vhdlOneLine(interfaceName) << "\n";
                const QSharedPointer<BusInterface> busInterface = component.getBusInterface(interfaceName);
                if (busInterface && !busInterface->description().isEmpty())
                {
                    writeVhdlComment(busInterface->description(), stream, itemIndent);
                }
            }
            previousInterface = interfaceName;
        }
        stream << itemIndent;
        port.value()->write(stream);
        // Being last in the map is not enough here, since the ports behind may all be commented.
        // With live a, commented b and live c, a gets its ";" because of c; if c is commented too,
        // a is the last real item and gets none.
        bool liveLater = false;
        for (auto later = std::next(port); later != ports.cend() && !liveLater; ++later)
        {
            liveLater = !later.value()->isCommented();
        }
        if (liveLater)
        {
            stream << ";";
        }
        endDeclaration(stream, port.value()->getDescription());
    }
    // The closing parenthesis has a line of its own, as the line before may end in a comment that
    // would hide it.
    stream << indent << ");\n";
}
