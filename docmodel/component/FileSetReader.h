#pragma once

#include <docmodel/common/CommonItemsReader.h>
#include <docmodel/common/DocmodelExport.h>

#include <QDomElement>
#include <QDomNode>
#include <QSharedPointer>

class FileSet;
class Function;

// Reads one "ipxact:fileSet" element with its files, default file builders and functions.
class DOCMODEL_EXPORT FileSetReader : public CommonItemsReader
{
    Q_OBJECT
public:
    explicit FileSetReader(QObject* parent = nullptr);
    ~FileSetReader() override;

    // Never null. The files keep their document order, which is their compile order.
    QSharedPointer<FileSet> createFileSetFrom(const QDomNode& fileSetNode) const;

private:
    void parseGroups(const QDomElement& fileSetElement, QSharedPointer<FileSet> fileSet) const;
    void parseFiles(const QDomElement& fileSetElement, QSharedPointer<FileSet> fileSet) const;
    void parseDefaultFileBuilders(const QDomElement& fileSetElement, QSharedPointer<FileSet> fileSet) const;
    void parseDependencies(const QDomElement& fileSetElement, QSharedPointer<FileSet> fileSet) const;
    void parseFunctions(const QDomElement& fileSetElement, QSharedPointer<FileSet> fileSet) const;
    void parseFileSetExtensions(const QDomElement& fileSetElement, QSharedPointer<FileSet> fileSet) const;

    void parseFunctionEntryPoint(const QDomElement& functionElement, QSharedPointer<Function> function) const;
    void parseFunctionReturnType(const QDomElement& functionElement, QSharedPointer<Function> function) const;
    void parseFunctionArguments(const QDomElement& functionElement, QSharedPointer<Function> function) const;
    void parseFunctionDisabled(const QDomElement& functionElement, QSharedPointer<Function> function) const;
    void parseFunctionSourceFiles(const QDomElement& functionElement, QSharedPointer<Function> function) const;
};
