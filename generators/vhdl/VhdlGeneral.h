#pragma once

#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class Component;
class Port;
class QTextStream;
class VhdlGeneric;
class VhdlPort;
class VhdlPortSorter;

// Free functions on VHDL type names, names and comments shared by the VHDL objects and the
// generator.

// The 17 type names that the system knows, and the two library clauses that go with them.
QStringList vhdlTypeNames();
QStringList vhdlTypeLibraries();

bool containsUncommentedPort(const QMap<VhdlPortSorter, QSharedPointer<VhdlPort>>& ports);

// The number of bits from left to right, in either direction; the largest qint64 for more.
qint64 vhdlBitCount(qint64 left, qint64 right);

// "std_logic_vector" for more than one bit, in either direction, else "std_logic".
QString getVhdlTypeForBounds(qint64 left, qint64 right);

// The type with its range. An array type always carries its range (an unconstrained signal is
// refused by VHDL); a scalar integer or real only when the bounds differ.
QString getVhdlTypeWithRange(const QString& type, int left, int right);

// "IEEE.numeric_std.all", "IEEE.std_logic_1164.all" or empty.
QString getVhdlTypeLibrary(const QString& type);

bool isScalarVhdlType(const QString& type);

// Array types whose declarations carry an index range.
bool isVhdlArrayType(const QString& type);

// The array types whose ports take the range of their model: all but string, whose length is
// that of its value.
bool isVhdlRangedPortType(const QString& type);

// The type of one element of an array type, such as std_logic of std_logic_vector; the type
// itself for any other.
QString vhdlElementType(const QString& type);

// The default driver value in the form of an actual. With a known width of an array port a
// decimal number becomes a bit string of that width, so that the literal fits the port.
QString convertToVhdlDefaultValue(const QString& value, const QString& type, int width = -1);

// The counted characters of a comment line past which its words wrap.
constexpr int VHDL_COMMENT_LINE_LIMIT = 70;

// Writes the text as comment lines of the prefix and "--", wrapping after 70 counted characters.
// Every line break of the text (LF, CR, CR LF, VT, FF, NEL, U+2028, U+2029) starts a new comment
// line, since VHDL or another tool ends a comment at each of them; other controls are dropped.
void writeVhdlComment(const QString& text, QTextStream& stream, const QString& prefix);

// The lines of a non-empty text's comment, each without its line end, as writeVhdlComment wrote
// them before a line that reads as a marker got its second blank; an empty line follows each
// line whose last word broke it.
QStringList vhdlCommentLines(const QString& text, const QString& prefix);

// The text with every such line break replaced by a blank and other controls dropped, for texts
// written behind "-- ".
QString vhdlOneLine(const QString& text);

// The name by the legal-name rule: runs of ":", "_", ".", "-" become one "_", and one "_" is
// removed at either end. A reserved word becomes an extended identifier (\in\), the form in
// which VHDL names such a port of a module in another language; an extended identifier stays.
QString vhdlLegalName(const QString& name);

// The key by which VHDL tells names apart: a basic identifier regardless of case, an extended one
// exactly.
QString vhdlNameKey(const QString& name);

// Names the ports of one component, in its order, whose legal names differ in case only, which
// VHDL takes for one name: each after the first is written as the extended identifier of its
// legal name, which keeps case. The entity and every declaration of the component name them
// alike, so that each port keeps its connections.
void nameVhdlCaseTwins(const QList<QSharedPointer<VhdlPort>>& ports);

// The name with a suffix; an extended identifier keeps its backslashes unless the suffix makes a
// basic identifier of it (\in\ and _sig give in_sig).
QString vhdlSuffixedName(const QString& name, const QString& suffix);

// The name left-justified in a field of 16, never cut.
QString vhdlPadded(const QString& name);

// True for a basic identifier of VHDL-93 (a letter, ISO 8859-1's included, then letters, digits
// and single "_", no "_" at the end).
bool isVhdlBasicIdentifier(const QString& name);
bool isVhdlExtendedIdentifier(const QString& name);
bool isVhdlReservedWord(const QString& name);

// The type mark of a type that may carry a constraint: std_logic_vector of
// "std_logic_vector(7 downto 0)", integer of "integer range 0 to 7", word_t of "pkg.word_t".
QString vhdlTypeMark(const QString& type);

// True for a text that can stand as the type of a declaration without ending it early: a name
// with balanced parentheses and no separator, comment or line break ("pkg.word_t",
// "std_logic_vector(WIDTH-1 downto 0)").
bool isVhdlTypeText(const QString& type);

// The bounds of the type's index or range constraint as written; false for a type without one.
bool vhdlTypeConstraint(const QString& type, QString* left, QString* right);

// The views whose type definitions a port's VHDL type follows: the view given, or, when none is,
// the component's views whose component instantiation is VHDL.
QStringList vhdlViewNames(const Component& component, const QString& viewName);

// The port's type for VHDL: that of the type definition naming one of the views, else that of the
// first definition naming no view. Definitions for other views (a SystemC type of a TLM view) do
// not count; empty when no definition counts.
QString vhdlPortTypeName(const Port& port, const QStringList& viewNames);

// The type definitions (packages, files) of the port's definitions that count for the views.
QStringList vhdlPortTypeDefinitions(const Port& port, const QStringList& viewNames);

// "(7 downto 0)" or, ascending, "(0 to 7)"; the bounds as written, numbers or expressions.
QString vhdlRangeText(const QString& left, const QString& right, bool ascending);

// The index or slice of the bits left..right of an object whose index range runs in the given
// direction and is written shifted down by the offset: "(3)", "(5 downto 2)" or "(2 to 5)".
QString vhdlSliceText(qint64 left, qint64 right, qint64 offset, bool ascending);

// The generic clause of an entity or component declaration, its lines indented by the indent and
// its items by two blanks more; nothing for no generics.
void writeVhdlGenericClause(QTextStream& stream, const QMap<QString, QSharedPointer<VhdlGeneric>>& generics,
    const QString& indent);

// The port clause, grouped by bus interface of the component, a ";" only before a later live port;
// nothing when no port is live.
void writeVhdlPortClause(QTextStream& stream, const QMap<VhdlPortSorter, QSharedPointer<VhdlPort>>& ports,
    const Component& component, const QString& indent);
