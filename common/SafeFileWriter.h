#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QSaveFile>
#include <QString>

// A whole file written through a temporary file beside it, which takes the file's place only on
// commit, so that a failed write leaves the old file as it was. Each step that fails says why in
// the file system's own words ("No space left on device."), which Qt's save file loses where its
// buffer is written out only at the commit, or where the file system takes part of a write.
class SafeFileWriter
{
public:
    explicit SafeFileWriter(const QString& path);

    // The mode adds to writing, as QIODevice::Text does.
    bool open(QIODevice::OpenMode mode = QIODevice::NotOpen);
    // Every byte of the content, or false.
    bool write(const QByteArray& content);
    // Puts the written file in place of the old one.
    bool commit();

    // Why the last step failed, as a sentence.
    QString reason() const;

private:
    QSaveFile file_;
    QString refusal_;
};
