#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Document.h>
#include <docmodel/common/VLNV.h>
#include <docmodel/definitions/IpxactFile.h>

#include <QList>
#include <QSharedPointer>
#include <QStringList>

// A document that lists other documents, grouped by their kind.
class DOCMODEL_EXPORT Catalog : public Document
{
public:
    using FileList = QSharedPointer<QList<QSharedPointer<IpxactFile>>>;

    explicit Catalog(const VLNV& vlnv = VLNV());
    Catalog(const Catalog& other);
    Catalog& operator=(const Catalog& other);
    ~Catalog() override = default;

    QSharedPointer<Document> clone() const override;

    // Stores the identifier with the catalog type, whatever type it had.
    void setVlnv(const VLNV& vlnv) override;

    // Every entry's file name and identifier, groups in their fixed order.
    QStringList getDependentFiles() const override;
    QList<VLNV> getDependentVLNVs() const override;

    FileList getCatalogs() const;
    FileList getBusDefinitions() const;
    FileList getAbstractionDefinitions() const;
    FileList getComponents() const;
    FileList getAbstractors() const;
    FileList getDesigns() const;
    FileList getDesignConfigurations() const;
    FileList getGeneratorChains() const;

private:
    QList<FileList> groups() const;
    void copyIpxactFiles(const Catalog& other);
    QList<QSharedPointer<IpxactFile>> getAllFiles() const;

    FileList catalogs_;
    FileList busDefinitions_;
    FileList abstractionDefinitions_;
    FileList components_;
    FileList abstractors_;
    FileList designs_;
    FileList designConfigurations_;
    FileList generatorChains_;
};
