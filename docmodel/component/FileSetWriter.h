#pragma once

#include <docmodel/common/CommonItemsWriter.h>
#include <docmodel/common/DocmodelExport.h>
#include <docmodel/component/Function.h>

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QXmlStreamWriter>

class File;
class FileBuilder;
class FileSet;
class NameValuePair;

// Writes one "ipxact:fileSet" element in the order of the standard.
class DOCMODEL_EXPORT FileSetWriter : public CommonItemsWriter
{
    Q_OBJECT
public:
    explicit FileSetWriter(QObject* parent = nullptr);
    ~FileSetWriter() override;

    // Writing the files turns their pending hashes into stored ones.
    void writeFileSet(QXmlStreamWriter& writer, QSharedPointer<FileSet> fileSet) const;

private:
    void writeGroups(QXmlStreamWriter& writer, QSharedPointer<QStringList> groups) const;
    void writeFiles(QXmlStreamWriter& writer, QSharedPointer<QList<QSharedPointer<File> > > files) const;
    void writeDefaultFileBuilders(QXmlStreamWriter& writer,
        QSharedPointer<QList<QSharedPointer<FileBuilder> > > builders) const;
    void writeDependencies(QXmlStreamWriter& writer, QSharedPointer<QStringList> dependencies) const;
    void writeFunctions(QXmlStreamWriter& writer, QSharedPointer<QList<QSharedPointer<Function> > > functions) const;

    void writeFunctionEntryPoint(QXmlStreamWriter& writer, QSharedPointer<Function> function) const;
    void writeFunctionReturnType(QXmlStreamWriter& writer, QSharedPointer<Function> function) const;
    void writeFunctionArguments(QXmlStreamWriter& writer,
        QSharedPointer<QList<QSharedPointer<NameValuePair> > > arguments) const;
    void writeFunctionDisabledValue(QXmlStreamWriter& writer, QSharedPointer<Function> function) const;
    void writeFunctionSourceFiles(QXmlStreamWriter& writer,
        QSharedPointer<QList<QSharedPointer<Function::SourceFile> > > sourceFiles) const;
};
