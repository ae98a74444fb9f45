#include "FileRestorePoint.h"

#include "SystemReason.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
const QLatin1String KEPT_MARK(".kept-");
// The length of the mark's unique part.
const int KEPT_ID_LENGTH = 12;

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// Where a write to the path lands: through links to their last target, as the safe file writer
// follows them.
QString finalTarget(const QString& path)
{
    QFileInfo info(path);
    for (int hops = 0; info.isSymLink() && hops < 128; ++hops)
    {
        info.setFile(info.symLinkTarget());
    }
    return info.filePath();
}

// The link's text as written, which a relative link keeps.
QString linkText(const QString& path)
{
    QByteArray text(4096, Qt::Uninitialized);
    const ssize_t length = ::readlink(encoded(path).constData(), text.data(), size_t(text.size()));
    return length > 0 ? QFile::decodeName(text.left(int(length))) : QString();
}
}

FileRestorePoint::FileRestorePoint(const QString& path):
    path_(path)
{
    const QFileInfo standing(path);
    if (standing.isSymLink())
    {
        link_ = linkText(path);
    }
    target_ = link_.isEmpty() ? path : finalTarget(path);

    struct stat status;
    if (::stat(encoded(target_).constData(), &status) != 0)
    {
        nothingStood_ = errno == ENOENT;
        return;
    }
    if (S_ISDIR(status.st_mode))
    {
        return;
    }
    const QFileInfo target(target_);
    // Hidden and without the suffix of a document, so that no scan of the folder takes it.
    kept_ = target.absolutePath() + QStringLiteral("/.") + target.fileName() + KEPT_MARK
        + QUuid::createUuid().toString(QUuid::Id128).left(KEPT_ID_LENGTH);
    if (::link(encoded(target_).constData(), encoded(kept_).constData()) != 0)
    {
        reason_ = tr("File %1 could not be kept to be put back: %2").arg(target_, SystemReason::of(errno));
        kept_.clear();
        valid_ = false;
    }
}

FileRestorePoint::~FileRestorePoint()
{
    dropKept();
}

void FileRestorePoint::dropKept()
{
    if (!kept_.isEmpty())
    {
        ::unlink(encoded(kept_).constData());
        kept_.clear();
    }
}

// The file kept is still the one at its place, where no write replaced it: renaming one link of
// a file onto another of the same file changes nothing, and would leave the kept one.
bool FileRestorePoint::stillStanding() const
{
    struct stat kept;
    struct stat standing;
    return ::stat(encoded(kept_).constData(), &kept) == 0 && ::stat(encoded(target_).constData(), &standing) == 0
        && kept.st_dev == standing.st_dev && kept.st_ino == standing.st_ino;
}

bool FileRestorePoint::isValid() const
{
    return valid_;
}

bool FileRestorePoint::restore()
{
    if (!kept_.isEmpty() && stillStanding())
    {
        dropKept();
    }
    else if (!kept_.isEmpty())
    {
        if (::rename(encoded(kept_).constData(), encoded(target_).constData()) != 0)
        {
            reason_ = tr("File %1 could not be put back; it is kept as %2: %3")
                .arg(target_, kept_, SystemReason::of(errno));
            return false;
        }
        kept_.clear();
    }
    else if (nothingStood_ && !removeMadeFile())
    {
        return false;
    }
    if (!link_.isEmpty() && !QFileInfo(path_).isSymLink()
        && ::symlink(encoded(link_).constData(), encoded(path_).constData()) != 0)
    {
        reason_ = tr("The link %1 to %2 could not be put back: %3").arg(path_, link_, SystemReason::of(errno));
        return false;
    }
    return true;
}

QString FileRestorePoint::reason() const
{
    return reason_;
}

// A folder made there is left: it may hold what others put in it since.
bool FileRestorePoint::removeMadeFile()
{
    struct stat status;
    if (::lstat(encoded(target_).constData(), &status) != 0 || S_ISDIR(status.st_mode)
        || ::unlink(encoded(target_).constData()) == 0 || errno == ENOENT)
    {
        return true;
    }
    reason_ = tr("File %1 could not be removed: %2").arg(target_, SystemReason::of(errno));
    return false;
}

QString FileRestorePoint::keptFrom(const QString& path)
{
    const QFileInfo kept(path);
    const QString name = kept.fileName();
    const int mark = name.size() - KEPT_ID_LENGTH - KEPT_MARK.size();
    if (mark < 2 || !name.startsWith(QLatin1Char('.')) || name.midRef(mark, KEPT_MARK.size()) != KEPT_MARK)
    {
        return QString();
    }
    for (const QChar digit : name.midRef(mark + KEPT_MARK.size()))
    {
        const ushort code = digit.unicode();
        if (!((code >= '0' && code <= '9') || (code >= 'a' && code <= 'f')))
        {
            return QString();
        }
    }
    return kept.absolutePath() + QLatin1Char('/') + name.mid(1, mark - 1);
}
