#pragma once

#include <QByteArray>
#include <QString>

// What a document's file held when the library read or wrote it: the size and a hash of the
// content, taken from the bytes the library had at hand. A save compares the file on disk with it.
class FileStamp
{
public:
    FileStamp() = default;

    // The file at the path held the content: read from it, or just written to it.
    static FileStamp of(const QString& path, const QByteArray& content);

    bool isNull() const;
    QString path() const;

    // Whether the file on disk now holds something else than the stamp stands for; a file only
    // touched has not changed. A file that is gone, or a folder in its place, is no change to
    // keep: a save writes the file anew, or fails on the folder.
    bool fileChanged() const;

private:
    static uint hashOf(const QByteArray& content);

    QString path_;
    qint64 size_ = -1;
    uint hash_ = 0;
};
