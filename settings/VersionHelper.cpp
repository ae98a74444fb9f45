#include "VersionHelper.h"

#include <common/UserDialogs.h>
#include <mainwindow/shared/HighlightStyleDesc.h>

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPoint>
#include <QSettings>
#include <QSize>
#include <QStringList>
#include <QTextStream>

namespace
{
const int VERSION_MAJOR = 3;
const int VERSION_MINOR = 4;
const int VERSION_BUILD = 0;
const int VERSION_BITS = 64;
const QString STORED_VERSION_KEY = QStringLiteral("Platform/Version");
const QString OLDEST_VERSION = QStringLiteral("1.5.0.0");

QString word(QTextStream& stream)
{
    QString text;
    stream >> text;
    return text;
}

int integer(QTextStream& stream)
{
    int value = 0;
    stream >> value;
    return stream.status() == QTextStream::Ok ? value : 0;
}

QString restOfLine(QTextStream& stream)
{
    stream.skipWhiteSpace();
    return stream.readLine();
}

QVariant highlightStyle(const QStringList& items)
{
    HighlightStyleDesc style;
    style.color = QColor(items.value(0));
    style.bold = items.contains(QStringLiteral("bold"));
    style.italic = items.contains(QStringLiteral("italic"));
    return QVariant::fromValue(style);
}

// A line without the words its command needs does nothing: an empty key would name the whole
// settings file.
void runCommand(QSettings& settings, const QString& command, QTextStream& line)
{
    const QString key = word(line);
    if (key.isEmpty())
    {
        return;
    }
    if (command == QLatin1String("add"))
    {
        if (!settings.contains(key))
        {
            settings.setValue(key, readTypedValue(line));
        }
        return;
    }
    if (command == QLatin1String("remove"))
    {
        if (settings.contains(key))
        {
            settings.remove(key);
        }
        return;
    }
    const QString target = word(line);
    if (target.isEmpty())
    {
        return;
    }
    if (command == QLatin1String("rename"))
    {
        const QVariant value = settings.value(key);
        settings.remove(key);
        settings.setValue(target, value);
    }
    else if (command == QLatin1String("copy"))
    {
        settings.setValue(target, settings.value(key));
    }
}

// Family and point size; without a size, the application's default size.
QFont fontValue(const QStringList& items)
{
    QFont font(items.value(0));
    bool ok = false;
    const int size = items.value(1).trimmed().toInt(&ok, 10);
    if (ok && size > 0)
    {
        font.setPointSize(size);
    }
    else if (QGuiApplication::font().pointSizeF() > 0)
    {
        font.setPointSizeF(QGuiApplication::font().pointSizeF());
    }
    return font;
}
}

QString getDottedVersionString()
{
    return QStringLiteral("%1.%2.%3.0").arg(VERSION_MAJOR).arg(VERSION_MINOR).arg(VERSION_BUILD);
}

QString getVersionWithBits()
{
    return QStringLiteral("%1.%2.%3 %4-bit").arg(VERSION_MAJOR).arg(VERSION_MINOR).arg(VERSION_BUILD).arg(VERSION_BITS);
}

QString getDocumentVersionString()
{
    return QStringLiteral("%1,%2,%3,0").arg(VERSION_MAJOR).arg(VERSION_MINOR).arg(VERSION_BUILD);
}

bool isOlderVersion(const QString& version, const QString& reference)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    const QStringList referenceParts = reference.split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i)
    {
        const uint number = parts.value(i).toUInt();
        const uint referenceNumber = referenceParts.value(i).toUInt();
        if (number != referenceNumber)
        {
            return number < referenceNumber;
        }
    }
    return false;
}

QVariant readTypedValue(QTextStream& stream)
{
    const QString type = word(stream);
    if (type == QLatin1String("StringList"))
    {
        return restOfLine(stream).split(QLatin1Char(','));
    }
    if (type == QLatin1String("String"))
    {
        return restOfLine(stream);
    }
    if (type == QLatin1String("Size"))
    {
        const int width = integer(stream);
        return QSize(width, integer(stream));
    }
    if (type == QLatin1String("Point"))
    {
        const int x = integer(stream);
        return QPoint(x, integer(stream));
    }
    if (type == QLatin1String("Integer"))
    {
        return integer(stream);
    }
    if (type == QLatin1String("Boolean"))
    {
        return word(stream) == QLatin1String("true");
    }
    if (type == QLatin1String("Font"))
    {
        return fontValue(restOfLine(stream).split(QLatin1Char(',')));
    }
    if (type == QLatin1String("HighlightStyle"))
    {
        return highlightStyle(restOfLine(stream).split(QLatin1Char(',')));
    }
    if (type == QLatin1String("ByteArray"))
    {
        return restOfLine(stream).toLatin1();
    }
    return QVariant();
}

// Every block is compared with the version stored before the upgrade, not with the blocks
// before it.
void applyUpgradeCommands(QSettings& settings, QTextStream& commands, const QString& storedVersion)
{
    QString blockVersion;
    while (!commands.atEnd())
    {
        QString text = commands.readLine();
        QTextStream line(&text, QIODevice::ReadOnly);
        const QString command = word(line).toLower();
        if (command.startsWith(QLatin1String("//")))
        {
            continue;
        }
        if (command == QLatin1String("version"))
        {
            blockVersion = word(line);
        }
        else if (isOlderVersion(storedVersion, blockVersion))
        {
            runCommand(settings, command, line);
        }
    }
}

void upgradeSettings(QWidget* parent)
{
    upgradeSettings(parent, QCoreApplication::applicationDirPath() + QStringLiteral("/upgrade.cfg"));
}

void upgradeSettings(QWidget* parent, const QString& commandFilePath)
{
    QSettings settings;
    const QString storedVersion = settings.value(STORED_VERSION_KEY, OLDEST_VERSION).toString();
    if (!isOlderVersion(storedVersion, getDottedVersionString()))
    {
        return;
    }

    QFile file(commandFilePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        UserDialogs::critical(parent, QCoreApplication::applicationName(),
                              QStringLiteral("Settings upgrade configuration file was not found. Please reinstall Corvena."));
        return;
    }

    QTextStream commands(&file);
    applyUpgradeCommands(settings, commands, storedVersion);
    settings.setValue(STORED_VERSION_KEY, getDottedVersionString());
}
