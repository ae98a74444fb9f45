/*
 * Inline helpers that redirect QSettings, write and read whole files, and build small IP-XACT
 * documents as UTF-8 bytes. The functions for the document kinds hand their root element to
 * document(), whose result can go straight to writeFile(). Call useTemporarySettings() before
 * setActiveLocations(), which writes to whatever store a default QSettings opens at that moment.
 */
#pragma once

// Helpers of the library tests: temporary settings, document files and folder fixtures.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace LibraryFixture
{
// Points the application's settings at a folder of the test, so no user settings are read.
inline void useTemporarySettings(const QString& folder)
{
    QCoreApplication::setOrganizationName(QStringLiteral("CorvenaTest"));
    QCoreApplication::setApplicationName(QStringLiteral("LibraryTest"));
    // Paths and names must be set before the first QSettings object is made, as setPath() does not
    // move existing ones. Clearing comes last so that it empties the redirected store, even if the
    // folder is reused.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    QSettings().clear();
}

inline void setActiveLocations(const QStringList& locations)
{
    QSettings settings;
    settings.setValue(QStringLiteral("Library/ActiveLocations"), locations);
    // Flushes the value to storage, so that another process can read it at once.
    settings.sync();
}

inline void writeFile(const QString& path, const QByteArray& content)
{
    // Creates missing parent folders; the file is flushed and closed when it goes out of scope.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

inline QByteArray document(const QString& root, const QString& vendor, const QString& library,
    const QString& name, const QString& version, const QString& body = QString())
{
    // Values are inserted without escaping, so they must already be valid XML text.
    return QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<%1 xmlns:ipxact=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014\" "
        "xmlns:corvena=\"http://corvena.example/ipxact\">\n"
        "<ipxact:vendor>%2</ipxact:vendor>\n<ipxact:library>%3</ipxact:library>\n"
        "<ipxact:name>%4</ipxact:name>\n<ipxact:version>%5</ipxact:version>\n%6</%1>\n")
        .arg(root, vendor, library, name, version, body).toUtf8();
}

inline QByteArray comDefinition(const QString& vendor, const QString& library, const QString& name,
    const QString& version)
{
    return document(QStringLiteral("corvena:comDefinition"), vendor, library, name, version);
}

// An API definition that refers to a COM definition.
inline QByteArray apiDefinition(const QString& vendor, const QString& library, const QString& name,
    const QString& version, const QString& comReference = QString())
{
    QString body;
    if (!comReference.isEmpty())
    {
        // value() gives an empty string for a missing part, so a:b:c yields an empty version.
        const QStringList parts = comReference.split(QLatin1Char(':'));
        body = QStringLiteral("<corvena:comDefinitionRef vendor=\"%1\" library=\"%2\" name=\"%3\" "
            "version=\"%4\"/>\n").arg(parts.value(0), parts.value(1), parts.value(2), parts.value(3));
    }
    return document(QStringLiteral("corvena:apiDefinition"), vendor, library, name, version, body);
}

inline QByteArray component(const QString& vendor, const QString& library, const QString& name,
    const QString& version)
{
    return document(QStringLiteral("ipxact:component"), vendor, library, name, version);
}
}
