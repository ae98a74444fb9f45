#pragma once

#include "FileHold.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QIODevice>
#include <QString>

#include <functional>

// A whole file written through a temporary file beside it, which takes the file's place only on
// commit, so that a failed write leaves the old file as it was. The commit first has the content
// on the disk: a disk that reports a write error only then fails the write, where a failure left
// unseen would put a file over the old one that the disk does not hold. Each step that fails says
// why in the file system's own words ("No space left on device.").
//
// Where the file system allows, the temporary file has no name until the commit, so that a run
// ended while it writes leaves nothing; otherwise, and between its naming and its taking the
// file's place, it is a hidden file beside the one it replaces, whose name tells which that is,
// held (FileHold) while the write runs.
class SafeFileWriter
{
    Q_DECLARE_TR_FUNCTIONS(SafeFileWriter)

public:
    // What a write to a path where a symbolic link stands replaces: the file the link leads to,
    // or the link itself.
    enum class AtLink
    {
        WriteThrough,
        Replace
    };

    explicit SafeFileWriter(const QString& path, AtLink atLink = AtLink::WriteThrough);
    // Removes the temporary file, unless the commit put it in place.
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // The mode adds to writing, as QIODevice::Text does; on this system a text is written as its
    // bytes stand.
    bool open(QIODevice::OpenMode mode = QIODevice::NotOpen);
    // Every byte of the content, or false.
    bool write(const QByteArray& content);
    // Puts the written file in place of the old one.
    bool commit();

    // Why the last step failed, as a sentence.
    QString reason() const;

    // Where a write to the path lands: through links to their last target.
    static QString finalTarget(const QString& path);

    // The path that the temporary file at the given path was written for, where the run that
    // wrote it ended before it took that file's place; empty when the path names no such file.
    static QString unfinishedFor(const QString& path);

private:
    // Whether what stands at the target, a folder or not, may be replaced; reason says why not.
    bool mayReplace(bool folder);
    bool openNamed(unsigned int permissions);
    // Gives the temporary file a name of its own by the step, which fails where the name is taken.
    bool takeName(const std::function<bool(const QByteArray&)>& make);
    bool sync();
    bool name();
    bool closeFile();
    bool place();
    void fail(int error);
    void discard();

    QString path_;
    AtLink atLink_;
    // The file the write replaces, the path itself unless a link stands there.
    QString target_;
    // The temporary file's name, once it has one.
    QString temporary_;
    int descriptor_ = -1;
    // Holds the temporary file from its opening until it takes the file's place or goes.
    FileHold hold_;
    // A file stood at the target when the write began.
    bool replacing_ = false;
    // The file was linked at the target, where nothing stood, before the commit was done.
    bool madeInPlace_ = false;
    bool failed_ = false;
    QString reason_;
};
