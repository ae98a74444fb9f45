#pragma once

#include "DocmodelExport.h"

#include <QString>

// Enumerations shared by many elements, with their XML text forms, the small structures used
// when ports are listed and aligned, and the conversions between absolute paths and paths
// relative to a document.
namespace General
{
enum InterfaceMode
{
    MASTER = 0,
    SLAVE,
    SYSTEM,
    MIRROREDMASTER,
    MIRROREDSLAVE,
    MIRROREDSYSTEM,
    MONITOR,
    INTERFACE_MODE_COUNT // undefined
};

enum Usage
{
    MEMORY = 0,
    REGISTER,
    RESERVED,
    USAGE_COUNT // not given
};

enum DriverType
{
    ANY = 0,
    CLOCK,
    SINGLESHOT,
    NO_DRIVER
};

enum ModifiedWrite
{
    ONE_TO_CLEAR = 0,
    ONE_TO_SET,
    ONE_TO_TOGGLE,
    ZERO_TO_CLEAR,
    ZERO_TO_SET,
    ZERO_TO_TOGGLE,
    CLEAR,
    SET,
    MODIFY,
    MODIFIED_WRITE_COUNT // not given
};

enum ReadAction
{
    READ_CLEAR = 0,
    READ_SET,
    READ_MODIFY,
    READ_ACTION_COUNT // not given
};

enum TestConstraint
{
    TEST_UNCONSTRAINED = 0,
    TEST_RESTORE,
    TEST_WRITE_AS_READ,
    TEST_READ_ONLY,
    TESTCONSTRAINT_COUNT // not given
};

struct DOCMODEL_EXPORT PortBounds
{
    QString portName;
    int left = 0;
    int right = 0;

    PortBounds() = default;
    explicit PortBounds(const QString& portName);
    PortBounds(const QString& portName, int left, int right);
    PortBounds(const PortBounds& other) = default;
    PortBounds& operator=(const PortBounds& other) = default;

    // Ports are told apart by name only.
    bool operator<(const PortBounds& other) const;
    bool operator==(const PortBounds& other) const;
    bool operator!=(const PortBounds& other) const;
};

struct DOCMODEL_EXPORT PortAlignment
{
    QString firstLeft;
    QString firstRight;
    QString secondLeft;
    QString secondRight;
    bool misaligned = true;

    PortAlignment();
    PortAlignment(const PortAlignment& other) = default;
    PortAlignment& operator=(const PortAlignment& other) = default;
};

DOCMODEL_EXPORT InterfaceMode str2Interfacemode(const QString& text, InterfaceMode defaultMode);
DOCMODEL_EXPORT QString interfaceMode2Str(InterfaceMode mode);
DOCMODEL_EXPORT InterfaceMode getCompatibleInterfaceMode(InterfaceMode mode);

DOCMODEL_EXPORT Usage str2Usage(QString text, Usage defaultUsage);
DOCMODEL_EXPORT QString usage2Str(Usage usage);

DOCMODEL_EXPORT DriverType str2DriverType(QString text, DriverType defaultType);
DOCMODEL_EXPORT QString driverType2Str(DriverType type);

DOCMODEL_EXPORT ModifiedWrite str2ModifiedWrite(const QString& text);
DOCMODEL_EXPORT QString modifiedWrite2Str(ModifiedWrite modifiedWrite);

DOCMODEL_EXPORT ReadAction str2ReadAction(const QString& text);
DOCMODEL_EXPORT QString readAction2Str(ReadAction readAction);

DOCMODEL_EXPORT TestConstraint str2TestConstraint(const QString& text);
DOCMODEL_EXPORT QString testConstraint2Str(TestConstraint testConstraint);

DOCMODEL_EXPORT bool str2Bool(QString text, bool defaultValue);
DOCMODEL_EXPORT QString bool2Str(bool value);

// The port name followed by "[left..right]".
DOCMODEL_EXPORT QString port2String(const QString& portName, int leftBound, int rightBound);

// The path of an existing file or folder relative to the folder of from (or to from itself when
// it names an existing folder); "." for the same place, empty when a location does not exist.
DOCMODEL_EXPORT QString getRelativePath(QString from, QString to);

// As getRelativePath, but to need not exist yet, as when a file is about to be saved.
DOCMODEL_EXPORT QString getRelativeSavePath(const QString& from, const QString& to);

// The absolute form of relativePath, based on the folder of the document originalPath; not
// cleaned and not checked for existence.
DOCMODEL_EXPORT QString getAbsolutePath(const QString& originalPath, const QString& relativePath);
}
