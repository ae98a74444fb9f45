/*
 * Compares two identities with their own equality operator and reports a difference as one unnamed
 * record.
 */
#include "VLNVComparator.h"

bool VLNVComparator::compareFields(QSharedPointer<VLNV> first, QSharedPointer<VLNV> second) const
{
    return *first == *second;
}

DiffList VLNVComparator::diffFields(QSharedPointer<VLNV> reference, QSharedPointer<VLNV> subject) const
{
    // An empty identity stands for a missing one, so it gives the same record as a null pointer
    // does in diff().
    if (reference->isEmpty())
    {
        return createAddDiff();
    }
    if (subject->isEmpty())
    {
        return createRemoveDiff();
    }
    QSharedPointer<ElementDiff> record = modifiedDiff(QString());
    record->checkForChange(QStringLiteral("vlnv"), reference->toString(QStringLiteral(":")),
        subject->toString(QStringLiteral(":")));
    return {record};
}

QString VLNVComparator::elementType() const
{
    return QStringLiteral("vlnv");
}
