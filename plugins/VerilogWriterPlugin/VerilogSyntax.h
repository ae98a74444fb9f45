#pragma once

#include <QPair>
#include <QRegularExpression>
#include <QString>

// What the generator knows of Verilog text: how a module begins and ends, the line above which
// a generated file may be overwritten, and how the hand-written parts of an existing file are
// found.
namespace VerilogSyntax
{
extern const QRegularExpression moduleBeginPattern;
extern const QRegularExpression moduleEndPattern;
extern const QString overwriteWarningLine;

// Start of the module header and its length up to the ");" that ends it; length -1 when the
// header has no end.
QPair<int, int> locateModuleHeader(const QString& text);

// Where the hand-written text begins and where the module ends.
bool locateUserText(const QString& text, int& userTextStart, int& moduleEnd, QString& error);

// The module body after the generated part, and the trimmed text after "endmodule".
bool extractUserText(const QString& text, QString& implementation, QString& postModule,
                     QString& error);

// No file at the path is success with both parts left as they are.
bool readKeptText(const QString& outputPath, QString& implementation, QString& postModule,
                  QString& error);

// A simple identifier of Verilog-2005 that is no reserved word.
bool isLegalIdentifier(const QString& name);
}
