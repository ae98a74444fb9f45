#pragma once

#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// What the generator knows of Verilog text: how a module begins and ends, the line above which
// a generated file may be overwritten, and how the hand-written parts of an existing file are
// found.
namespace VerilogSyntax
{
extern const QRegularExpression moduleBeginPattern;
extern const QRegularExpression moduleEndPattern;
extern const QString overwriteWarningLine;
// How the header of a generated file begins the line that names its component.
extern const QString generatedFileLine;
// The comment above the defines of the remap states, which the generator writes in the body.
extern const QString remapStatesComment;
// The language of the generated files, as instantiations name it.
extern const QString languageName;

// Start of the module header and its length up to the ");" that ends it; length -1 when the
// header has no end. Only code counts, not the text of comments or strings.
QPair<int, int> locateModuleHeader(const QString& text);

// Whether a whole line is the warning line as the module writer writes it; blanks around it, a
// formatter's indentation say, do not count.
bool isWarningLine(const QStringRef& line);

// Where the hand-written text begins and where the module ends: after the warning line where
// the module writer placed it, a line comment of its own in the code below the header, else
// after the header; at the last endmodule of the code. A file whose header says the generator
// wrote it needs its warning line where it holds the generated defines of remap states.
bool locateUserText(const QString& text, int& userTextStart, int& moduleEnd, QString& error);

// The module body after the generated part up to the last "endmodule", and the text after that,
// without the line break that ends its line, which the writer writes itself; empty where only
// blank lines follow.
bool extractUserText(const QString& text, QString& implementation, QString& postModule,
                     QString& error);

// No file at the path is success with both parts left as they are.
bool readKeptText(const QString& outputPath, QString& implementation, QString& postModule,
                  QString& error);

// Letters, digits, "_" and "$", not beginning with a digit or "$": the form of a simple
// identifier, keywords included.
bool isSimpleIdentifier(const QString& name);

// A keyword of Verilog-2005 or of SystemVerilog, which no simple identifier may be.
bool isKeyword(const QString& name);

// A simple identifier that is no keyword.
bool isLegalIdentifier(const QString& name);

// The name itself when legal; otherwise every character that no identifier may hold becomes
// "_", a name that does not begin with a letter or "_" gets "_" in front and a keyword gets
// "_" behind.
QString legalIdentifier(const QString& name);

// The name as the generated text writes it, the same at every use: a legal name unchanged; a
// keyword, or a name of printable characters that no simple identifier holds, as an escaped
// identifier with the blank that ends it, which every tool reads as the same name; a name that
// no escaped identifier holds (a blank, a control, a letter beyond ASCII, a grave accent, which
// starts a macro) renamed: a blank or a control becomes "_", a letter with a diacritic its base
// letter, any other letter "U" and its code in hexadecimal, and the rest is escaped as needed.
// Empty for an empty name, which has no form.
QString identifier(const QString& name);

// The name of a macro: a simple identifier unchanged, any other name made one. Preprocessors take
// no escaped names.
QString macroName(const QString& name);

// False for a written name that a preprocessor reads as the start of a string or a comment, so
// that no define can hold it.
bool fitsInDefine(const QString& writtenName);

// What tools compare of the written name: an escaped identifier without its escape, so that
// \a and a are one name.
QString identity(const QString& writtenName);

// The pairs of names of one scope that are written as the same identifier, the earlier first;
// a name listed twice is a pair of its own.
QList<QPair<QString, QString>> sameIdentifiers(const QStringList& names);

// The text without blanks, except those of string literals, the one that ends an escaped
// identifier and one between two operators.
QString withoutBlanks(const QString& text);

// A parameter's value as it is written: that of a string parameter as a string literal, the
// quoted part of it where it holds one; any other without blanks.
QString parameterValue(const QString& type, const QString& value);

// A type that a parameter declaration of Verilog-2005 may name.
bool isParameterType(const QString& typeName);

// A net or variable type that a port declaration may name.
bool isPortType(const QString& typeName);
}
