/*
 * Collects what changed in one element. The change type and the list of fields are independent:
 * recording a field leaves the type as it is, so the creator of the record has to set it.
 */
#include "ElementDiff.h"

ElementDiff::ElementDiff(const QString& elementType, const QString& name)
    : elementType_(elementType),
      name_(name)
{
}

QString ElementDiff::getElementType() const
{
    return elementType_;
}

QString ElementDiff::getName() const
{
    return name_;
}

ElementDiff::ChangeType ElementDiff::getChangeType() const
{
    return changeType_;
}

void ElementDiff::setChangeType(ChangeType changeType)
{
    changeType_ = changeType;
}

QList<FieldChange> ElementDiff::getChangeList() const
{
    return changes_;
}

void ElementDiff::checkForChange(const QString& element, const QString& referenceValue, const QString& subjectValue)
{
    if (referenceValue != subjectValue)
    {
        // Fields stay in the order in which they were checked.
        changes_.append({element, referenceValue, subjectValue});
    }
}
