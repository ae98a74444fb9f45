#pragma once

#include <docmodel/common/Document.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/VLNV.h>

#include <QMap>
#include <QSharedPointer>

// A library of a few documents held in memory, for the bus interface validators.
class BusTestLibrary : public LibraryInterface
{
public:
    void add(QSharedPointer<Document> document)
    {
        documents_.insert(document->getVlnv(), document);
    }

    bool contains(const VLNV& vlnv) const override
    {
        return documents_.contains(vlnv);
    }

    QSharedPointer<Document> getModel(const VLNV& vlnv) override
    {
        return documents_.contains(vlnv) ? documents_.value(vlnv)->clone() : QSharedPointer<Document>();
    }

    QSharedPointer<const Document> getModelReadOnly(const VLNV& vlnv) override
    {
        return documents_.value(vlnv);
    }

    VLNV::IPXactType getDocumentType(const VLNV& vlnv) override
    {
        return documents_.contains(vlnv) ? documents_.value(vlnv)->getVlnv().getType() : VLNV::INVALID;
    }

private:
    QMap<VLNV, QSharedPointer<Document> > documents_;
};
