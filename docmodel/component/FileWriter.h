#pragma once

#include <docmodel/common/CommonItemsWriter.h>
#include <docmodel/common/DocmodelExport.h>

#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QXmlStreamWriter>

class File;
class NameValuePair;

// Writes one "ipxact:file" element. The forms that file sets share with files are public for
// the file set writer.
class DOCMODEL_EXPORT FileWriter : public CommonItemsWriter
{
    Q_OBJECT
public:
    explicit FileWriter(QObject* parent = nullptr);
    ~FileWriter() override;

    // A pending hash of the file becomes its stored hash before it is written.
    void writeFile(QXmlStreamWriter& writer, QSharedPointer<File> file) const;

    // A standard type as the element's text, any other as "user" with the type in the attribute.
    static void writeFileType(QXmlStreamWriter& writer, const QString& fileType);
    // A define or argument: name group, "ipxact:value" always, then its vendor extensions.
    void writeNameValuePair(QXmlStreamWriter& writer, const QString& elementName,
        QSharedPointer<NameValuePair> pair, const QMap<QString, QString>& attributes = {}) const;

private:
    void writeAttributes(QXmlStreamWriter& writer, QSharedPointer<File> file) const;
    void writeFileTypes(QXmlStreamWriter& writer, QSharedPointer<File> file) const;
    void writeIsStructural(QXmlStreamWriter& writer, QSharedPointer<File> file) const;
    void writeIsIncludeFile(QXmlStreamWriter& writer, QSharedPointer<File> file) const;
    void writeLogicalName(QXmlStreamWriter& writer, QSharedPointer<File> file) const;
    void writeExportedNames(QXmlStreamWriter& writer, QSharedPointer<File> file) const;
    void writeBuildCommand(QXmlStreamWriter& writer, QSharedPointer<File> file) const;
    void writeDependencies(QXmlStreamWriter& writer, QSharedPointer<File> file) const;
    void writeDefines(QXmlStreamWriter& writer, QSharedPointer<File> file) const;
    void writeImageTypes(QXmlStreamWriter& writer, QSharedPointer<File> file) const;
    void writeDescription(QXmlStreamWriter& writer, QSharedPointer<File> file) const;
    void writeFileExtensions(QXmlStreamWriter& writer, QSharedPointer<File> file) const;

    static void writeTextElements(QXmlStreamWriter& writer, const QString& elementName, const QStringList& texts);
    static void writeNonEmpty(QXmlStreamWriter& writer, const QString& elementName, const QString& text);
};
