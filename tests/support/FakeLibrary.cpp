#include "FakeLibrary.h"

#include <docmodel/common/Document.h>
#include <docmodel/design/Design.h>

FakeLibrary::FakeLibrary(const QList<VLNV>& known) : known_(known) {}

void FakeLibrary::add(const VLNV& vlnv)
{
    known_.append(vlnv);
}

void FakeLibrary::add(QSharedPointer<Document> document)
{
    documents_.insert(document->getVlnv(), document);
}

bool FakeLibrary::contains(const VLNV& vlnv) const
{
    return documents_.contains(vlnv) || known_.contains(vlnv);
}

QSharedPointer<Document> FakeLibrary::getModel(const VLNV& vlnv)
{
    const QSharedPointer<Document> document = documents_.value(vlnv);
    if (!document)
    {
        return QSharedPointer<Document>();
    }
    ++copiesMade_;
    return document->clone();
}

QSharedPointer<const Document> FakeLibrary::getModelReadOnly(const VLNV& vlnv)
{
    return documents_.value(vlnv);
}

QSharedPointer<Design> FakeLibrary::getDesign(const VLNV& vlnv)
{
    const QSharedPointer<Document> document = documents_.value(vlnv);
    if (!document)
    {
        errors_.append(QStringLiteral("VLNV: %1 was not found in library.").arg(vlnv.toString(":")));
        return QSharedPointer<Design>();
    }
    if (document->getVlnv().getType() != VLNV::DESIGN)
    {
        errors_.append(QStringLiteral("VLNV: %1 was not valid hierarchical reference.").arg(vlnv.toString(":")));
        return QSharedPointer<Design>();
    }
    return getModel(vlnv).dynamicCast<Design>();
}

int FakeLibrary::copiesMade() const { return copiesMade_; }

QStringList FakeLibrary::errors() const { return errors_; }
