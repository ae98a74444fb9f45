#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTextStream>

// Writes a fixture file of a shot program, making its folders.
inline void writeShotFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
    {
        file.write(content);
    }
}

// Says why a picture is not good enough and answers the shot program's exit code.
inline int shotFailed(const QString& message)
{
    QTextStream(stderr) << message << "\n";
    return 1;
}
