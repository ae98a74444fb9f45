#pragma once

#include <QString>
#include <QVariant>

class QSettings;
class QTextStream;
class QWidget;

// The settings version of this program, "3.4.0.0".
QString getDottedVersionString();

// The program's version with the width of its build, "3.4.0 64-bit".
QString getVersionWithBits();

// The version stamped on newly created documents, "3,4,0,0".
QString getDocumentVersionString();

// True when the dotted version is older than the reference; only the first four parts count, a
// part that is no number or is missing counting as 0.
bool isOlderVersion(const QString& version, const QString& reference);

// Reads a type word and the value after it, as the command file writes them; an unknown type
// gives an invalid value.
QVariant readTypedValue(QTextStream& stream);

// Runs the command file's blocks that are newer than the stored version on the settings.
void applyUpgradeCommands(QSettings& settings, QTextStream& commands, const QString& storedVersion);

// Brings the stored settings up to date with the command file upgrade.cfg beside the program,
// which also fills in the defaults of new settings; the parent holds the message when the file
// is missing.
void upgradeSettings(QWidget* parent);

// The same with the command file at the given path.
void upgradeSettings(QWidget* parent, const QString& commandFilePath);
