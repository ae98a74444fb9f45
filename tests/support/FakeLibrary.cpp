/*
 * Answers library queries from two maps with the same keys, one for the documents and one for
 * their types. An identifier added without a document has a null pointer in the first map, so it
 * counts as contained but yields no model. Adding and removing change both maps together, and
 * failed design lookups leave a message for the test to read.
 */
#include "FakeLibrary.h"

#include <docmodel/common/Document.h>
#include <docmodel/design/Design.h>

FakeLibrary::FakeLibrary(const QList<VLNV>& known)
{
    for (const VLNV& vlnv : known)
    {
        add(vlnv);
    }
}

void FakeLibrary::add(QSharedPointer<Document> document)
{
    documents_.insert(document->getVlnv(), document);
    types_.insert(document->getVlnv(), document->getVlnv().getType());
}

void FakeLibrary::add(const VLNV& vlnv)
{
    documents_.insert(vlnv, QSharedPointer<Document>());
    types_.insert(vlnv, vlnv.getType());
}

QSharedPointer<Document> FakeLibrary::getModel(const VLNV& vlnv)
{
    const QSharedPointer<Document> document = documents_.value(vlnv);
    if (!document)
    {
        return QSharedPointer<Document>();
    }
    // An identifier without a document has returned above and is not counted; getModelReadOnly
    // hands out the stored object itself and does not count either.
    ++copiesMade_;
    return document->clone();
}

QSharedPointer<const Document> FakeLibrary::getModelReadOnly(const VLNV& vlnv)
{
    return documents_.value(vlnv);
}

bool FakeLibrary::contains(const VLNV& vlnv) const
{
    return documents_.contains(vlnv);
}

QString FakeLibrary::getPath(const VLNV& vlnv)
{
    return contains(vlnv) ? QStringLiteral("/library/") + vlnv.toString(QStringLiteral("/")) + QStringLiteral(".xml")
                          : QString();
}

QString FakeLibrary::getDirectoryPath(const VLNV& vlnv)
{
    return contains(vlnv) ? QStringLiteral("/library/") + vlnv.toString(QStringLiteral("/")) : QString();
}

bool FakeLibrary::writeModelToFile(QSharedPointer<Document> model)
{
    if (!model || !contains(model->getVlnv()))
    {
        return false;
    }
    // The library keeps the caller's own object, not a clone, so later changes to the model show
    // in it.
    add(model);
    return true;
}

bool FakeLibrary::writeModelToFile(const QString& directory, QSharedPointer<Document> model)
{
    if (directory.isEmpty() || !model)
    {
        return false;
    }
    // The directory only has to be non-empty; the model is stored by identifier, known before or
    // not.
    add(model);
    return true;
}

void FakeLibrary::getNeededVLNVs(const VLNV& vlnv, QList<VLNV>& list)
{
    const QSharedPointer<Document> document = documents_.value(vlnv);
    if (!document || list.contains(vlnv))
    {
        return;
    }
    // The list doubles as the record of visits. Appending before the recursion ends cycles: where
    // A needs B and B needs A, the second visit to A returns at once and the list is A, B.
    list.append(vlnv);
    for (const VLNV& dependency : document->getDependentVLNVs())
    {
        getNeededVLNVs(dependency, list);
    }
}

VLNV::IPXactType FakeLibrary::getDocumentType(const VLNV& vlnv)
{
    return types_.value(vlnv, VLNV::INVALID);
}

VLNV FakeLibrary::getDesignVLNV(const VLNV& hierarchyRef)
{
    if (getDocumentType(hierarchyRef) == VLNV::DESIGN)
    {
        VLNV design = hierarchyRef;
        // The reference can match while carrying another type, so the copy's type is set here.
        design.setType(VLNV::DESIGN);
        return design;
    }
    errors_.append(QStringLiteral("VLNV: %1 was not valid hierarchical reference.")
                       .arg(hierarchyRef.toString(QStringLiteral(":"))));
    return VLNV();
}

QSharedPointer<Design> FakeLibrary::getDesign(const VLNV& hierarchyRef)
{
    if (!contains(hierarchyRef))
    {
        errors_.append(QStringLiteral("VLNV: %1 was not found in library.").arg(hierarchyRef.toString(":")));
        return QSharedPointer<Design>();
    }
    if (getDocumentType(hierarchyRef) != VLNV::DESIGN)
    {
        errors_.append(QStringLiteral("VLNV: %1 was not valid hierarchical reference.").arg(hierarchyRef.toString(":")));
        return QSharedPointer<Design>();
    }
    // A design known by identifier only gives null here, with no message.
    return getModel(hierarchyRef).dynamicCast<Design>();
}

void FakeLibrary::removeObject(const VLNV& vlnv)
{
    documents_.remove(vlnv);
    types_.remove(vlnv);
}

void FakeLibrary::removeObjects(const QList<VLNV>& vlnvs)
{
    for (const VLNV& vlnv : vlnvs)
    {
        removeObject(vlnv);
    }
}

int FakeLibrary::copiesMade() const
{
    return copiesMade_;
}

QStringList FakeLibrary::errors() const
{
    return errors_;
}
