/*
 * Supplies a body for the library calls listed here, so that a benchmark can pass code under test
 * a library without scanning a disk or opening a window. Lookups give null pointers, default
 * values or zero, and the actions do nothing. The class holds no state, so the calls may come in
 * any order. A benchmark derives from it and replaces the calls its subject makes, as
 * DocumentLibrary in RingDesign.h does with getModel().
 */
#pragma once

#include <docmodel/common/Document.h>
#include <docmodel/common/LibraryInterface.h>

// A library that answers every question empty; benchmarks override what they ask of it.
class BenchLibrary : public LibraryInterface
{
public:
    QSharedPointer<Document> getModel(const VLNV&) override { return QSharedPointer<Document>(); }
    // Independent of getModel(): a subclass that replaces just that one still gives null here and
    // false from contains().
    QSharedPointer<const Document> getModelReadOnly(const VLNV&) override { return QSharedPointer<const Document>(); }
    bool contains(const VLNV&) const override { return false; }
    QString getPath(const VLNV&) override { return QString(); }
    QString getDirectoryPath(const VLNV&) override { return QString(); }
    bool writeModelToFile(QSharedPointer<Document>) override { return false; }
    bool writeModelToFile(const QString&, QSharedPointer<Document>) override { return false; }
    void rescanLibrary() override {}
    // The caller's list is left as it was, not cleared, so entries already in it stay.
    void getNeededVLNVs(const VLNV&, QList<VLNV>&) override {}
    void getDependencyFiles(const VLNV&, QStringList&) override {}
    void getHierarchicalDependencyFiles(const VLNV&, QStringList&) override {}
    LibraryItem* getTreeRoot() const override { return nullptr; }
    VLNV::IPXactType getDocumentType(const VLNV&) override { return VLNV::INVALID; }
    int getOwnerCount(const VLNV&) const override { return 0; }
    int getOwners(QList<VLNV>&, const VLNV&) const override { return 0; }
    int getChildren(QList<VLNV>&, const VLNV&) const override { return 0; }
    VLNV getDesignVLNV(const VLNV&) override { return VLNV(); }
    QSharedPointer<Design> getDesign(const VLNV&) override { return QSharedPointer<Design>(); }
    bool isValid(const VLNV&) override { return false; }
    void onCheckLibraryIntegrity() override {}
    void onSelectionChanged(const VLNV&) override {}
    void onClearSelection() override {}
    void onEditItem(const VLNV&) override {}
    void onOpenDesign(const VLNV&) override {}
    void onCreateNewItem(const VLNV&) override {}
    void onCreateDesign(const VLNV&) override {}
    void removeObject(const VLNV&) override {}
    void removeObjects(const QList<VLNV>&) override {}
    void beginSave() override {}
    void endSave() override {}
};
