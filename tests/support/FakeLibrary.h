#pragma once

#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/VLNV.h>

#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QStringList>

class Document;

// An in-memory library for tests: documents are added whole, or only their identifiers, and
// looked up by identifier, ignoring letter case and type as the real library does. What a test
// does not need answers empty.
class FakeLibrary : public LibraryInterface
{
public:
    explicit FakeLibrary(const QList<VLNV>& known = QList<VLNV>());

    void add(QSharedPointer<Document> document);
    // Known by identifier and type only: there is no model to hand out.
    void add(const VLNV& vlnv);

    QSharedPointer<Document> getModel(const VLNV& vlnv) override;
    QSharedPointer<const Document> getModelReadOnly(const VLNV& vlnv) override;
    bool contains(const VLNV& vlnv) const override;
    QString getPath(const VLNV& vlnv) override;
    QString getDirectoryPath(const VLNV& vlnv) override;
    bool writeModelToFile(QSharedPointer<Document> model) override;
    bool writeModelToFile(const QString& directory, QSharedPointer<Document> model) override;
    void rescanLibrary() override {}
    void getNeededVLNVs(const VLNV& vlnv, QList<VLNV>& list) override;
    void getDependencyFiles(const VLNV&, QStringList&) override {}
    void getHierarchicalDependencyFiles(const VLNV&, QStringList&) override {}
    LibraryItem* getTreeRoot() const override { return nullptr; }
    VLNV::IPXactType getDocumentType(const VLNV& vlnv) override;
    int getOwnerCount(const VLNV&) const override { return 0; }
    int getOwners(QList<VLNV>&, const VLNV&) const override { return 0; }
    int getChildren(QList<VLNV>&, const VLNV&) const override { return 0; }
    VLNV getDesignVLNV(const VLNV& hierarchyRef) override;
    QSharedPointer<Design> getDesign(const VLNV& hierarchyRef) override;
    bool isValid(const VLNV& vlnv) override { return contains(vlnv); }
    void onCheckLibraryIntegrity() override {}
    void onSelectionChanged(const VLNV&) override {}
    void onClearSelection() override {}
    void onEditItem(const VLNV&) override {}
    void onOpenDesign(const VLNV&) override {}
    void onCreateNewItem(const VLNV&) override {}
    void onCreateDesign(const VLNV&) override {}
    void removeObject(const VLNV& vlnv) override;
    void removeObjects(const QList<VLNV>& vlnvs) override;
    void beginSave() override {}
    void endSave() override {}

    // How often a copy was asked for.
    int copiesMade() const;
    // The error messages the library would have shown.
    QStringList errors() const;

private:
    QMap<VLNV, QSharedPointer<Document>> documents_;
    QMap<VLNV, VLNV::IPXactType> types_;
    int copiesMade_ = 0;
    QStringList errors_;
};
