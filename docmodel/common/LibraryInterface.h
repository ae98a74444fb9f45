#pragma once

#include "DocmodelExport.h"
#include "VLNV.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class Design;
class Document;
class LibraryItem;

// The library service of the program: what validators, editors and plug-ins may ask of the
// library. The document model only declares it; the program implements it and hands it in as a
// plain pointer that the receiver does not own. Lookups ignore letter case and the document type.
class DOCMODEL_EXPORT LibraryInterface
{
public:
    virtual ~LibraryInterface();

    // A private copy of the document, null when the library does not hold it or cannot read it.
    virtual QSharedPointer<Document> getModel(const VLNV& vlnv) = 0;

    // The library's own document, not to be changed; null when absent.
    virtual QSharedPointer<const Document> getModelReadOnly(const VLNV& vlnv) = 0;

    // True when a document with this identifier is known, loaded or found in the library folders.
    virtual bool contains(const VLNV& vlnv) const = 0;

    // The file of the document; empty when it is not registered.
    virtual QString getPath(const VLNV& vlnv) = 0;
    virtual QString getDirectoryPath(const VLNV& vlnv) = 0;

    // Writes the document to its registered file.
    virtual bool writeModelToFile(QSharedPointer<Document> model) = 0;
    // Writes the document to a new file in the folder.
    virtual bool writeModelToFile(const QString& directory, QSharedPointer<Document> model) = 0;

    virtual void rescanLibrary() = 0;

    // Appends the identifier and, recursively, every document it depends on, each once.
    virtual void getNeededVLNVs(const VLNV& vlnv, QList<VLNV>& list) = 0;
    virtual void getDependencyFiles(const VLNV& vlnv, QStringList& list) = 0;
    virtual void getHierarchicalDependencyFiles(const VLNV& vlnv, QStringList& list) = 0;

    virtual LibraryItem* getTreeRoot() const = 0;

    // The type recorded for the identifier by the folder scan; invalid when it is not known.
    virtual VLNV::IPXactType getDocumentType(const VLNV& vlnv) = 0;

    virtual int getOwnerCount(const VLNV& vlnv) const = 0;
    virtual int getOwners(QList<VLNV>& owners, const VLNV& vlnv) const = 0;
    virtual int getChildren(QList<VLNV>& children, const VLNV& vlnv) const = 0;

    // The design named by a design or design configuration reference; invalid when none.
    virtual VLNV getDesignVLNV(const VLNV& hierarchyRef) = 0;
    // The design of a design or of a design configuration, as the caller's own copy; null, with
    // an error message, when it cannot be resolved.
    virtual QSharedPointer<Design> getDesign(const VLNV& hierarchyRef) = 0;

    virtual bool isValid(const VLNV& vlnv) = 0;

    virtual void onCheckLibraryIntegrity() = 0;
    virtual void onSelectionChanged(const VLNV& vlnv) = 0;
    virtual void onClearSelection() = 0;
    virtual void onEditItem(const VLNV& vlnv) = 0;
    virtual void onOpenDesign(const VLNV& vlnv) = 0;
    virtual void onCreateNewItem(const VLNV& vlnv) = 0;
    virtual void onCreateDesign(const VLNV& vlnv) = 0;
    virtual void removeObject(const VLNV& vlnv) = 0;
    virtual void removeObjects(const QList<VLNV>& vlnvs) = 0;

    // Between the two calls files are written at once, registration and notices wait.
    virtual void beginSave() = 0;
    virtual void endSave() = 0;

    // Operations added since plug-ins were first built against this class follow here, after
    // all the others, so that a plug-in built against an earlier release finds each operation
    // where it was.

    // Why the last write failed, in the system's words that end the library's own message
    // ("Operation not permitted."); empty when it did not fail on the file system.
    virtual QString lastWriteFailure() const;
};
