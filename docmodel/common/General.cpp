/*
 * Converts between enumeration values and XML texts by position in tables, and between absolute
 * and relative paths. A text's index in its table is the numeric value of its enumerator, so the
 * tables and the enumerations in the header must change together. Unmatched text gives the
 * caller's default or the enumeration's count value, depending on the function. The path functions
 * report failure with an empty string.
 */
#include "General.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace
{
// The eighth text belongs to INTERFACE_MODE_COUNT. It is written for that value, but parsing stops
// before it.
const QStringList interfaceModeTexts = {QStringLiteral("master"), QStringLiteral("slave"),
    QStringLiteral("system"), QStringLiteral("mirroredMaster"), QStringLiteral("mirroredSlave"),
    QStringLiteral("mirroredSystem"), QStringLiteral("monitor"), QStringLiteral("undefined")};

// The closing empty text is what USAGE_COUNT is written as.
const QStringList usageTexts = {QStringLiteral("memory"), QStringLiteral("register"),
    QStringLiteral("reserved"), QString()};

// NO_DRIVER has no entry here: its index 3 lies outside the table, so it is written as an empty
// text.
const QStringList driverTypeTexts = {QStringLiteral("any"), QStringLiteral("clock"),
    QStringLiteral("singleShot")};

const QStringList modifiedWriteTexts = {QStringLiteral("oneToClear"), QStringLiteral("oneToSet"),
    QStringLiteral("oneToToggle"), QStringLiteral("zeroToClear"), QStringLiteral("zeroToSet"),
    QStringLiteral("zeroToToggle"), QStringLiteral("clear"), QStringLiteral("set"),
    QStringLiteral("modify"), QString()};

// Separate from the write table although the words recur: "clear" is index 0 here but 6 there.
const QStringList readActionTexts = {QStringLiteral("clear"), QStringLiteral("set"),
    QStringLiteral("modify"), QString()};

const QStringList testConstraintTexts = {QStringLiteral("unConstrained"),
    QStringLiteral("restore"), QStringLiteral("writeAsRead"), QStringLiteral("readOnly"),
    QString()};

// The index of the first of the first count texts that equals text ignoring case, or -1.
int indexIgnoringCase(const QStringList& texts, int count, const QString& text)
{
    // A count below the table's length keeps the closing entry out of the search; it must not
    // exceed that length, because at() does no range recovery.
    for (int i = 0; i < count; ++i)
    {
        if (texts.at(i).compare(text, Qt::CaseInsensitive) == 0)
        {
            return i;
        }
    }
    return -1;
}

// The text of the table at index, or the empty text outside the table.
QString textAt(const QStringList& texts, int index)
{
    return texts.value(index);
}

// The folder that paths are made relative to: the folder of from, or from itself when it
// names an existing folder.
QString baseFolderOf(const QString& from)
{
    const QFileInfo fromInfo(from);
    // "/p/top.xml" gives "/p", and so does "/p/new" while no such folder exists, because only an
    // existing folder counts as one.
    return fromInfo.isDir() ? fromInfo.absoluteFilePath() : fromInfo.absolutePath();
}
}

General::PortBounds::PortBounds(const QString& portName) : portName(portName)
{
}

General::PortBounds::PortBounds(const QString& portName, int left, int right) :
    portName(portName), left(left), right(right)
{
}

bool General::PortBounds::operator<(const PortBounds& other) const
{
    // Ordering by name alone agrees with operator==, so a sorted container treats equal names with
    // different bounds as one key.
    return portName < other.portName;
}

bool General::PortBounds::operator==(const PortBounds& other) const
{
    return portName == other.portName;
}

bool General::PortBounds::operator!=(const PortBounds& other) const
{
    return portName != other.portName;
}

General::PortAlignment::PortAlignment() :
    firstLeft(QChar(0xFFFF)), firstRight(QChar(0xFFFF)), secondLeft(QChar(0xFFFF)),
    secondRight(QChar(0xFFFF)), misaligned(true)
{
}

General::InterfaceMode General::str2Interfacemode(const QString& text, InterfaceMode defaultMode)
{
    // "MirroredMaster" matches index 3, MIRROREDMASTER; "undefined" is beyond the searched seven
    // and gives defaultMode.
    const int index = indexIgnoringCase(interfaceModeTexts, INTERFACE_MODE_COUNT, text);
    return index < 0 ? defaultMode : static_cast<InterfaceMode>(index);
}

QString General::interfaceMode2Str(InterfaceMode mode)
{
    return textAt(interfaceModeTexts, mode);
}

General::InterfaceMode General::getCompatibleInterfaceMode(InterfaceMode mode)
{
    // Each plain mode pairs with its mirrored form, so applying this twice returns the original
    // mode. A monitor pairs with itself.
    switch (mode)
    {
    case MASTER:
        return MIRROREDMASTER;
    case MIRROREDMASTER:
        return MASTER;
    case SLAVE:
        return MIRROREDSLAVE;
    case MIRROREDSLAVE:
        return SLAVE;
    case SYSTEM:
        return MIRROREDSYSTEM;
    case MIRROREDSYSTEM:
        return SYSTEM;
    case MONITOR:
        return MONITOR;
    default:
        return INTERFACE_MODE_COUNT;
    }
}

General::Usage General::str2Usage(QString text, Usage defaultUsage)
{
    const int index = usageTexts.indexOf(text);
    // Matching is case-sensitive here. An empty text finds the closing entry at index 3, which
    // equals USAGE_COUNT, so the second test turns it into the default.
    return index < 0 || index >= USAGE_COUNT ? defaultUsage : static_cast<Usage>(index);
}

QString General::usage2Str(Usage usage)
{
    return textAt(usageTexts, usage);
}

General::DriverType General::str2DriverType(QString text, DriverType defaultType)
{
    // Handled apart because "none" is not in the table; without this it would yield defaultType.
    if (text == QLatin1String("none"))
    {
        return NO_DRIVER;
    }
    const int index = driverTypeTexts.indexOf(text);
    return index < 0 ? defaultType : static_cast<DriverType>(index);
}

QString General::driverType2Str(DriverType type)
{
    return textAt(driverTypeTexts, type);
}

General::ModifiedWrite General::str2ModifiedWrite(const QString& text)
{
    const int index = indexIgnoringCase(modifiedWriteTexts, MODIFIED_WRITE_COUNT, text);
    return index < 0 ? MODIFIED_WRITE_COUNT : static_cast<ModifiedWrite>(index);
}

QString General::modifiedWrite2Str(ModifiedWrite modifiedWrite)
{
    return textAt(modifiedWriteTexts, modifiedWrite);
}

General::ReadAction General::str2ReadAction(const QString& text)
{
    const int index = indexIgnoringCase(readActionTexts, READ_ACTION_COUNT, text);
    return index < 0 ? READ_ACTION_COUNT : static_cast<ReadAction>(index);
}

QString General::readAction2Str(ReadAction readAction)
{
    return textAt(readActionTexts, readAction);
}

General::TestConstraint General::str2TestConstraint(const QString& text)
{
    const int index = indexIgnoringCase(testConstraintTexts, TESTCONSTRAINT_COUNT, text);
    return index < 0 ? TESTCONSTRAINT_COUNT : static_cast<TestConstraint>(index);
}

QString General::testConstraint2Str(TestConstraint testConstraint)
{
    return textAt(testConstraintTexts, testConstraint);
}

bool General::str2Bool(QString text, bool defaultValue)
{
    // Only the exact lower-case words count: "TRUE" or "1" gives defaultValue.
    if (text == QLatin1String("true"))
    {
        return true;
    }
    if (text == QLatin1String("false"))
    {
        return false;
    }
    return defaultValue;
}

QString General::bool2Str(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString General::port2String(const QString& portName, int leftBound, int rightBound)
{
    // The numbers are filled in before the name is joined, so a "%1" in a port name stays as it
    // is. "data", 7 and 0 give "data[7..0]".
    return portName + QStringLiteral("[%1..%2]").arg(leftBound).arg(rightBound);
}

QString General::getRelativePath(QString from, QString to)
{
    if (from.isEmpty() || to.isEmpty())
    {
        return QString();
    }

    const QString baseFolder = baseFolderOf(from);
    const QFileInfo target(to);
    if (!QDir(baseFolder).exists() || !target.exists())
    {
        return QString();
    }

    // From "/p/top.xml" to "/p/sub/b.v" this gives "sub/b.v". A relative target is first resolved
    // against the working directory, not against the base folder.
    QString relativePath = QDir(baseFolder).relativeFilePath(target.absoluteFilePath());
    if (relativePath.endsWith(QLatin1Char('/')))
    {
        relativePath.chop(1);
    }
    // An empty result is reserved for failure, so the same place is given as ".".
    return relativePath.isEmpty() ? QStringLiteral(".") : relativePath;
}

QString General::getRelativeSavePath(const QString& from, const QString& to)
{
    if (from.isEmpty() || to.isEmpty())
    {
        return QString();
    }

    const QString baseFolder = baseFolderOf(from);
    if (!QDir(baseFolder).exists())
    {
        return QString();
    }
    // Only the base folder had to exist. Unlike getRelativePath, the result is returned just as Qt
    // forms it.
    return QDir(baseFolder).relativeFilePath(QFileInfo(to).absoluteFilePath());
}

QString General::getAbsolutePath(const QString& originalPath, const QString& relativePath)
{
    if (originalPath.isEmpty() || relativePath.isEmpty())
    {
        return QString();
    }
    // An absolute path passes through unchanged, whatever the document's folder.
    if (!QFileInfo(relativePath).isRelative())
    {
        return relativePath;
    }
    // The last part of originalPath is dropped even if it names a folder: "/p/top.xml" with
    // "../x.v" gives "/p/../x.v".
    return QDir(QFileInfo(originalPath).absolutePath()).absoluteFilePath(relativePath);
}
