#pragma once

#include <docmodel/common/CommonItemsReader.h>
#include <docmodel/common/DocmodelExport.h>

#include <QDomElement>
#include <QDomNode>
#include <QSharedPointer>
#include <QString>

class BuildCommand;
class File;
class NameValuePair;

// Reads one "ipxact:file" element. The forms that file sets share with files (file types,
// name-value pairs) are public for the file set reader.
class DOCMODEL_EXPORT FileReader : public CommonItemsReader
{
    Q_OBJECT
public:
    explicit FileReader(QObject* parent = nullptr);
    ~FileReader() override;

    // Never null, whatever the node holds.
    QSharedPointer<File> createFileFrom(const QDomNode& fileNode) const;

    // The text of an "ipxact:fileType", or its attribute "user" when the text is "user".
    static QString parseFileType(const QDomElement& fileTypeElement);
    // Name group, "ipxact:value" and vendor extensions of a define or argument element.
    void parseNameValuePair(const QDomElement& element, QSharedPointer<NameValuePair> pair) const;

private:
    void parseFileAttributes(const QDomElement& fileElement, QSharedPointer<File> file) const;
    void parseFileTypes(const QDomElement& fileElement, QSharedPointer<File> file) const;
    void parseIsStructural(const QDomElement& fileElement, QSharedPointer<File> file) const;
    void parseIsIncludeFile(const QDomElement& fileElement, QSharedPointer<File> file) const;
    void parseLogicalName(const QDomElement& fileElement, QSharedPointer<File> file) const;
    void parseExportedNames(const QDomElement& fileElement, QSharedPointer<File> file) const;
    void parseBuildCommand(const QDomElement& fileElement, QSharedPointer<File> file) const;
    void parseBuildCommandCommand(const QDomElement& commandElement, QSharedPointer<BuildCommand> command) const;
    void parseBuildCommandFlags(const QDomElement& commandElement, QSharedPointer<BuildCommand> command) const;
    void parseBuildCommandReplaceFlags(const QDomElement& commandElement,
        QSharedPointer<BuildCommand> command) const;
    void parseBuildCommandTarget(const QDomElement& commandElement, QSharedPointer<BuildCommand> command) const;
    void parseDependencies(const QDomElement& fileElement, QSharedPointer<File> file) const;
    void parseDefines(const QDomElement& fileElement, QSharedPointer<File> file) const;
    void parseImageTypes(const QDomElement& fileElement, QSharedPointer<File> file) const;
    void parseDescription(const QDomElement& fileElement, QSharedPointer<File> file) const;
    void parseFileExtensions(const QDomNode& fileNode, QSharedPointer<File> file) const;
};
