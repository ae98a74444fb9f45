#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Extendable.h>

#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class BuildCommand;
class NameValuePair;
class QSettings;

// One file of a file set: its path and what the document says about it. The hash of the file's
// contents that the dependency analysis last saw is kept as the vendor extension "corvena:hash".
class DOCMODEL_EXPORT File : public Extendable
{
public:
    explicit File(const QString& name = QString(), const QString& fileType = QString());
    File(const File& other);
    File& operator=(const File& other);
    ~File() override;

    // Files are the same file when their paths are equal.
    bool operator==(const File& other) const;
    bool operator!=(const File& other) const;

    QString getFileId() const;
    void setFileId(const QString& fileId);

    // Every attribute of the file element but "fileId".
    QMap<QString, QString> getAttributes() const;
    void setAttributes(const QMap<QString, QString>& attributes);

    const QString& name() const;
    void setName(const QString& name);

    // The last component of the path.
    QString getFileName() const;

    QString getIsPresent() const;
    void setIsPresent(const QString& isPresent);

    QSharedPointer<QStringList> getFileTypes() const;
    void setFileTypes(QSharedPointer<QStringList> fileTypes);
    // Replaces the types by those that the settings' group "FileTypes" gives for the suffix.
    void setFileTypes(QSettings& settings);
    void addFileType(const QString& fileType);
    void clearFileTypes();
    bool matchesFileType(const QString& fileType) const;
    bool matchesFileType(const QStringList& fileTypes) const;

    bool isStructural() const;
    void setStructural(bool structural);
    // Whether the file gave the flag: a stated false is written back as stated.
    bool isStructuralStated() const;
    void setStructuralStated(bool stated);

    bool isIncludeFile() const;
    void setIncludeFile(bool includeFile);
    // Whether the file gave the flag: a stated false is written back as stated.
    bool isIncludeFileStated() const;
    void setIncludeFileStated(bool stated);

    bool hasExternalDeclarations() const;
    void setExternalDeclarations(bool externalDeclarations);
    // Whether the file stated the flag false: it is written back as stated while it stays false.
    bool isExternalDeclarationsStated() const;
    void setExternalDeclarationsStated(bool stated);

    QString getLogicalName() const;
    void setLogicalName(const QString& logicalName);

    bool isLogicalNameDefault() const;
    void setLogicalNameDefault(bool logicalNameDefault);
    // Whether the file stated the flag false: it is written back as stated while it stays false.
    bool isLogicalNameDefaultStated() const;
    void setLogicalNameDefaultStated(bool stated);

    QSharedPointer<QStringList> getExportedNames() const;
    void setExportedNames(QSharedPointer<QStringList> exportedNames);

    QSharedPointer<BuildCommand> getBuildCommand() const;
    void setBuildcommand(QSharedPointer<BuildCommand> buildCommand);
    // Both create a build command when the file has none.
    void setCommand(const QString& command);
    void setBuildFlags(const QString& flags, const QString& replaceDefaultFlags);
    QString getCommand() const;
    // The build flags followed by a space, unless they replace the default flags.
    QString getFlags() const;

    QSharedPointer<QStringList> getDependencies() const;
    void setDependencies(QSharedPointer<QStringList> dependencies);

    QSharedPointer<QList<QSharedPointer<NameValuePair> > > getDefines() const;
    void setDefines(QSharedPointer<QList<QSharedPointer<NameValuePair> > > defines);
    void clearDefines();

    QSharedPointer<QStringList> getImageTypes() const;
    void setImageTypes(QSharedPointer<QStringList> imageTypes);

    QString getDescription() const;
    void setDescription(const QString& description);

    // The newest hash, held in memory until the file is written.
    QString getPendingHash() const;
    void setPendingHash(const QString& hash);

    // The stored hash; setting an empty one removes it.
    QString getLastHash() const;
    void setLastHash(const QString& hash);

    bool isRTLFile() const;
    bool isVhdlFile() const;
    bool isVerilogFile() const;

private:
    void copyFrom(const File& other);
    bool hasFileTypeAmong(const QStringList& types, Qt::CaseSensitivity sensitivity) const;

    QString fileId_;
    QMap<QString, QString> attributes_;
    QString name_;
    QString fileName_;
    QString isPresent_;
    QSharedPointer<QStringList> fileTypes_;
    bool structural_ = false;
    bool structuralStated_ = false;
    bool includeFile_ = false;
    bool includeFileStated_ = false;
    bool externalDeclarations_ = false;
    bool externalDeclarationsStated_ = false;
    QString logicalName_;
    bool logicalNameDefault_ = false;
    bool logicalNameDefaultStated_ = false;
    QSharedPointer<QStringList> exportedNames_;
    QSharedPointer<BuildCommand> buildCommand_;
    QSharedPointer<QStringList> dependencies_;
    QSharedPointer<QList<QSharedPointer<NameValuePair> > > defines_;
    QSharedPointer<QStringList> imageTypes_;
    QString description_;
    QString pendingHash_;
};
