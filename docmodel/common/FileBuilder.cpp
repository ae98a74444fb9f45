/*
 * Stores a file type as a pair: a standard name with an empty user type, or "user" with the custom
 * name. setFileType keeps the two in step.
 */
#include "FileBuilder.h"

#include "FileTypes.h"

FileBuilder::FileBuilder(const QString& fileType)
{
    setFileType(fileType);
}

FileBuilder::FileBuilder(const FileBuilder& other) :
    BuildModel(other), Extendable(other), fileType_(other.fileType_),
    userFileType_(other.userFileType_), commandStated_(other.commandStated_)
{
}

FileBuilder& FileBuilder::operator=(const FileBuilder& other)
{
    if (this != &other)
    {
        BuildModel::operator=(other);
        Extendable::operator=(other);
        fileType_ = other.fileType_;
        userFileType_ = other.userFileType_;
        commandStated_ = other.commandStated_;
    }
    return *this;
}

void FileBuilder::setFileType(const QString& fileType)
{
    if (FileTypes::isIpXactFileType(fileType))
    {
        fileType_ = fileType;
        userFileType_.clear();
    }
    else if (!fileType.isEmpty())
    {
        // For example, "cSource" is stored as "cSource" and "", while "myType" becomes "user" and
        // "myType".
        fileType_ = QStringLiteral("user");
        userFileType_ = fileType;
    }
    else
    {
        fileType_.clear();
        userFileType_.clear();
    }
}

QString FileBuilder::getFileType() const
{
    return fileType_;
}

QString FileBuilder::getUserFileType() const
{
    return userFileType_;
}

bool FileBuilder::hasFileType(const QString& fileType) const
{
    // Either half may match, so a builder for "myType" answers true to both "myType" and "user".
    return fileType == fileType_ || fileType == userFileType_;
}

bool FileBuilder::isCommandStated() const
{
    return commandStated_;
}

void FileBuilder::setCommandStated(bool stated)
{
    commandStated_ = stated;
}
