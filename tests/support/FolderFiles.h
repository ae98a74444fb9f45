#pragma once

// The files of a test's folder: written, read back, and listed with the hidden ones, which the
// steps that replace a file make beside it.

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtTest>

namespace FolderFiles
{
inline QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(content);
}

// Every entry of the folder, hidden ones too.
inline QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}
}
