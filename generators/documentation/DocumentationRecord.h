#pragma once

#include <QCoreApplication>
#include <QSharedPointer>
#include <QStringList>

class Component;
class FileSet;
class LibraryInterface;

// Records a documentation page and its pictures in the component's "Documentation" file set,
// made when missing, with paths relative to the component's file, and writes the component
// through the library.
class DocumentationRecord
{
    Q_DECLARE_TR_FUNCTIONS(DocumentationRecord)

public:
    DocumentationRecord(LibraryInterface* library, QSharedPointer<Component> component);

    // False, with the reasons added to the errors, when no file could be recorded or the
    // component could not be written.
    bool record(const QString& page, const QStringList& pictures, QStringList& errors) const;

private:
    bool recordFile(FileSet& fileSet, const QString& xmlPath, const QString& path, const QString& description,
        QStringList& errors) const;

    LibraryInterface* library_;
    QSharedPointer<Component> component_;
};
