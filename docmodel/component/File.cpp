/*
 * Holds the data of one file in a file set and answers questions about its types, build command
 * and content hash. The string lists and the defines sit behind shared pointers that the
 * constructors fill, and the getters hand out those same pointers, so a caller who changes a
 * returned list changes the file. Copying goes through copyFrom, which both the copy constructor
 * and the assignment use. The file name is derived from the path and kept in step by setName. The
 * stored hash lives among the vendor extensions, whereas the pending hash is a plain member.
 */
#include <docmodel/component/File.h>

#include <docmodel/component/BuildCommand.h>
#include <docmodel/component/ListCopy.h>

#include <docmodel/common/CorvenaValue.h>
#include <docmodel/common/FileTypes.h>
#include <docmodel/common/NameValuePair.h>

#include <QFileInfo>
#include <QSettings>

namespace
{
    // Both getLastHash and setLastHash find the stored hash by this type name, so changing it
    // would leave hashes stored under the old name unfound.
    const QString HASH_EXTENSION = QStringLiteral("corvena:hash");
}

File::File(const QString& name, const QString& fileType) :
    Extendable(),
    name_(name),
    fileName_(QFileInfo(name).fileName()),
    fileTypes_(new QStringList()),
    exportedNames_(new QStringList()),
    dependencies_(new QStringList()),
    defines_(new QList<QSharedPointer<NameValuePair> >()),
    imageTypes_(new QStringList())
{
    // An empty type is not added, so a file made without one starts with an empty type list
    // instead of a list holding one empty string.
    if (!fileType.isEmpty())
    {
        fileTypes_->append(fileType);
    }
}

// The lists must exist before copyFrom runs, because it assigns through the pointers instead of
// replacing them. Sharing the other file's pointers here would tie the two files' lists together.
File::File(const File& other) :
    Extendable(other),
    fileTypes_(new QStringList()),
    exportedNames_(new QStringList()),
    dependencies_(new QStringList()),
    defines_(new QList<QSharedPointer<NameValuePair> >()),
    imageTypes_(new QStringList())
{
    copyFrom(other);
}

File& File::operator=(const File& other)
{
    // Without this test a self-assignment would lose the build command, as copyFrom clears the
    // member before it reads the other file's.
    if (this != &other)
    {
        Extendable::operator=(other);
        copyFrom(other);
    }
    return *this;
}

File::~File() = default;

// Copies each member except those of the base class, which the callers handle themselves. A new
// member has to be added here, or copies will silently lack it.
void File::copyFrom(const File& other)
{
    fileId_ = other.fileId_;
    attributes_ = other.attributes_;
    name_ = other.name_;
    fileName_ = other.fileName_;
    isPresent_ = other.isPresent_;
    structural_ = other.structural_;
    structuralStated_ = other.structuralStated_;
    includeFile_ = other.includeFile_;
    includeFileStated_ = other.includeFileStated_;
    externalDeclarations_ = other.externalDeclarations_;
    externalDeclarationsStated_ = other.externalDeclarationsStated_;
    logicalName_ = other.logicalName_;
    logicalNameDefault_ = other.logicalNameDefault_;
    logicalNameDefaultStated_ = other.logicalNameDefaultStated_;
    description_ = other.description_;
    pendingHash_ = other.pendingHash_;

    *fileTypes_ = *other.fileTypes_;
    *exportedNames_ = *other.exportedNames_;
    *dependencies_ = *other.dependencies_;
    *imageTypes_ = *other.imageTypes_;

    // The build command gets its own copy, so that a later setCommand on one file does not alter
    // the other. Clearing first covers the case where the other file has none.
    buildCommand_.clear();
    if (other.buildCommand_)
    {
        buildCommand_ = QSharedPointer<BuildCommand>(new BuildCommand(*other.buildCommand_));
    }

    ListCopy::replaceWithCopies(other.defines_, defines_);
}

// Compares the path text as it stands, so "a.v" and "./a.v" are different files, while two files
// with the same path but different types are equal.
bool File::operator==(const File& other) const
{
    return name_ == other.name_;
}

bool File::operator!=(const File& other) const
{
    return !(*this == other);
}

QString File::getFileId() const
{
    return fileId_;
}

void File::setFileId(const QString& fileId)
{
    fileId_ = fileId;
}

QMap<QString, QString> File::getAttributes() const
{
    return attributes_;
}

void File::setAttributes(const QMap<QString, QString>& attributes)
{
    attributes_ = attributes;
}

const QString& File::name() const
{
    return name_;
}

// Recomputes the derived file name: "rtl/core/top.vhd" gives "top.vhd". The file types are not
// touched, even if the suffix changes.
void File::setName(const QString& name)
{
    name_ = name;
    fileName_ = QFileInfo(name).fileName();
}

QString File::getFileName() const
{
    return fileName_;
}

QString File::getIsPresent() const
{
    return isPresent_;
}

void File::setIsPresent(const QString& isPresent)
{
    isPresent_ = isPresent;
}

QSharedPointer<QStringList> File::getFileTypes() const
{
    return fileTypes_;
}

void File::setFileTypes(QSharedPointer<QStringList> fileTypes)
{
    ListCopy::emptyAndReplace(fileTypes_, fileTypes);
}

// The suffix comes from the current path, so the name has to be set first. QFileInfo takes what
// follows the last dot: "top.vhd" gives "vhd" and "pack.tar.gz" gives "gz".
void File::setFileTypes(QSettings& settings)
{
    QSharedPointer<QStringList> types(new QStringList(FileTypes::getFileTypes(settings, QFileInfo(name_).suffix())));
    setFileTypes(types);
}

// Keeps the list free of duplicates, comparing with letter case. Adding "vhdlSource" twice leaves
// one entry.
void File::addFileType(const QString& fileType)
{
    if (!fileTypes_->contains(fileType))
    {
        fileTypes_->append(fileType);
    }
}

void File::clearFileTypes()
{
    fileTypes_->clear();
}

bool File::matchesFileType(const QString& fileType) const
{
    return fileTypes_->contains(fileType);
}

// One common type is enough for a match; an empty argument or a file without types gives false.
bool File::matchesFileType(const QStringList& fileTypes) const
{
    return hasFileTypeAmong(fileTypes, Qt::CaseSensitive);
}

bool File::isStructural() const
{
    return structural_;
}

void File::setStructural(bool structural)
{
    structural_ = structural;
}

bool File::isIncludeFile() const
{
    return includeFile_;
}

void File::setIncludeFile(bool includeFile)
{
    includeFile_ = includeFile;
}

bool File::hasExternalDeclarations() const
{
    return externalDeclarations_;
}

void File::setExternalDeclarations(bool externalDeclarations)
{
    externalDeclarations_ = externalDeclarations;
}

QString File::getLogicalName() const
{
    return logicalName_;
}

void File::setLogicalName(const QString& logicalName)
{
    logicalName_ = logicalName;
}

bool File::isLogicalNameDefault() const
{
    return logicalNameDefault_;
}

void File::setLogicalNameDefault(bool logicalNameDefault)
{
    logicalNameDefault_ = logicalNameDefault;
}

QSharedPointer<QStringList> File::getExportedNames() const
{
    return exportedNames_;
}

void File::setExportedNames(QSharedPointer<QStringList> exportedNames)
{
    ListCopy::emptyAndReplace(exportedNames_, exportedNames);
}

// May be null, since a file starts without a build command. getCommand and getFlags cover that
// case for callers who only need the text.
QSharedPointer<BuildCommand> File::getBuildCommand() const
{
    return buildCommand_;
}

// Shares the caller's object instead of copying it, and null takes the build command away.
void File::setBuildcommand(QSharedPointer<BuildCommand> buildCommand)
{
    buildCommand_ = buildCommand;
}

// Creates the build command on demand, even for an empty command text, so getBuildCommand is no
// longer null afterwards.
void File::setCommand(const QString& command)
{
    if (!buildCommand_)
    {
        buildCommand_ = QSharedPointer<BuildCommand>(new BuildCommand());
    }
    buildCommand_->setCommand(command);
}

// Overwrites both values together; a caller who wants to change one must pass the other's present
// value along.
void File::setBuildFlags(const QString& flags, const QString& replaceDefaultFlags)
{
    if (!buildCommand_)
    {
        buildCommand_ = QSharedPointer<BuildCommand>(new BuildCommand());
    }
    buildCommand_->setFlags(flags);
    buildCommand_->setReplaceDefaultFlags(replaceDefaultFlags);
}

QString File::getCommand() const
{
    return buildCommand_ ? buildCommand_->getCommand() : QString();
}

// The trailing space lets further flags be joined on directly. Flags "-O2" with an empty replace
// text give "-O2 ", and with a non-empty one "-O2". Without a build command the result is empty,
// with no space.
QString File::getFlags() const
{
    if (!buildCommand_)
    {
        return QString();
    }
    if (!buildCommand_->getReplaceDefaultFlags().isEmpty())
    {
        return buildCommand_->getFlags();
    }
    return buildCommand_->getFlags() + QLatin1Char(' ');
}

QSharedPointer<QStringList> File::getDependencies() const
{
    return dependencies_;
}

void File::setDependencies(QSharedPointer<QStringList> dependencies)
{
    ListCopy::emptyAndReplace(dependencies_, dependencies);
}

QSharedPointer<QList<QSharedPointer<NameValuePair> > > File::getDefines() const
{
    return defines_;
}

// Adopts the caller's list itself, so later changes to it show up here. Null becomes a new empty
// list, which keeps defines_ usable without a check in clearDefines. A pointer fetched earlier
// from getDefines may then refer to a list the file no longer uses.
void File::setDefines(QSharedPointer<QList<QSharedPointer<NameValuePair> > > defines)
{
    defines_ = defines.isNull() ? QSharedPointer<QList<QSharedPointer<NameValuePair> > >(
        new QList<QSharedPointer<NameValuePair> >()) : defines;
}

void File::clearDefines()
{
    defines_->clear();
}

QSharedPointer<QStringList> File::getImageTypes() const
{
    return imageTypes_;
}

void File::setImageTypes(QSharedPointer<QStringList> imageTypes)
{
    ListCopy::emptyAndReplace(imageTypes_, imageTypes);
}

QString File::getDescription() const
{
    return description_;
}

void File::setDescription(const QString& description)
{
    description_ = description;
}

QString File::getPendingHash() const
{
    return pendingHash_;
}

// Leaves the vendor extensions alone; the stored hash changes only through setLastHash.
void File::setPendingHash(const QString& hash)
{
    pendingHash_ = hash;
}

// The first extension of the hash type settles the answer. If it is not a CorvenaValue, the cast
// gives null and the result is empty, without looking further.
QString File::getLastHash() const
{
    for (const QSharedPointer<VendorExtension>& extension : *getVendorExtensions())
    {
        if (extension && extension->type() == HASH_EXTENSION)
        {
            QSharedPointer<CorvenaValue> hash = extension.dynamicCast<CorvenaValue>();
            return hash ? hash->value() : QString();
        }
    }
    return QString();
}

// Acts on the first extension of the hash type and then stops. An empty hash removes it, a
// CorvenaValue gets the new text in place, and an object of another class is replaced at the same
// position. If there is none, a non-empty hash is appended.
void File::setLastHash(const QString& hash)
{
    QSharedPointer<QList<QSharedPointer<VendorExtension> > > extensions = getVendorExtensions();
    for (int i = 0; i < extensions->size(); ++i)
    {
        if (extensions->at(i) && extensions->at(i)->type() == HASH_EXTENSION)
        {
            QSharedPointer<CorvenaValue> stored = extensions->at(i).dynamicCast<CorvenaValue>();
            if (hash.isEmpty())
            {
                // Removing inside the loop does no harm to the index, since the method returns
                // right after.
                extensions->removeAt(i);
            }
            else if (stored)
            {
                stored->setValue(hash);
            }
            else
            {
                extensions->replace(i, QSharedPointer<VendorExtension>(new CorvenaValue(HASH_EXTENSION, hash)));
            }
            return;
        }
    }

    if (!hash.isEmpty())
    {
        extensions->append(QSharedPointer<VendorExtension>(new CorvenaValue(HASH_EXTENSION, hash)));
    }
}

// Letter case has to match the listed names here, unlike in the two checks below.
bool File::isRTLFile() const
{
    static const QStringList rtlTypes = { QStringLiteral("vhdlSource"), QStringLiteral("vhdlSource-87"),
        QStringLiteral("vhdlSource-93"), QStringLiteral("verilogSource"), QStringLiteral("verilogSource-95"),
        QStringLiteral("verilogSource-2001") };
    return hasFileTypeAmong(rtlTypes, Qt::CaseSensitive);
}

// Ignores letter case, so "VHDLSource-93" counts as VHDL.
bool File::isVhdlFile() const
{
    static const QStringList vhdlTypes = { QStringLiteral("vhdlSource"), QStringLiteral("vhdlSource-87"),
        QStringLiteral("vhdlSource-93") };
    return hasFileTypeAmong(vhdlTypes, Qt::CaseInsensitive);
}

bool File::isVerilogFile() const
{
    static const QStringList verilogTypes = { QStringLiteral("verilogSource"), QStringLiteral("verilogSource-95"),
        QStringLiteral("verilogSource-2001") };
    return hasFileTypeAmong(verilogTypes, Qt::CaseInsensitive);
}

// Compares whole names, not beginnings: "vhdlSource-2008" does not match an entry "vhdlSource".
// The first hit ends the search, and a file without types gives false.
bool File::hasFileTypeAmong(const QStringList& types, Qt::CaseSensitivity sensitivity) const
{
    for (const QString& fileType : *fileTypes_)
    {
        if (types.contains(fileType, sensitivity))
        {
            return true;
        }
    }
    return false;
}

// The stated marks are independent of the flags they belong to: setExternalDeclarations does not
// set this mark, and setting the mark does not alter the flag. Code that fills a file has to set
// both, and the same goes for the three pairs below.
bool File::isExternalDeclarationsStated() const { return externalDeclarationsStated_; }

void File::setExternalDeclarationsStated(bool stated) { externalDeclarationsStated_ = stated; }

bool File::isLogicalNameDefaultStated() const { return logicalNameDefaultStated_; }

void File::setLogicalNameDefaultStated(bool stated) { logicalNameDefaultStated_ = stated; }

bool File::isStructuralStated() const { return structuralStated_; }

void File::setStructuralStated(bool stated) { structuralStated_ = stated; }

bool File::isIncludeFileStated() const { return includeFileStated_; }

void File::setIncludeFileStated(bool stated) { includeFileStated_ = stated; }
