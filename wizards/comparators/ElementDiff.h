#pragma once

#include <QList>
#include <QString>

// One changed field of an element: its label and its text in each version.
struct FieldChange
{
    QString changedElement;
    QString previousValue;
    QString updatedValue;
};

// How one element differs between its earlier version (the reference) and its later one (the
// subject).
class ElementDiff
{
public:
    enum ChangeType
    {
        Added,
        Removed,
        Modified,
        Unchanged
    };

    ElementDiff(const QString& elementType, const QString& name);

    QString getElementType() const;
    QString getName() const;

    ChangeType getChangeType() const;
    void setChangeType(ChangeType changeType);

    QList<FieldChange> getChangeList() const;

    // Records the field when its two texts differ, letter case included.
    void checkForChange(const QString& element, const QString& referenceValue, const QString& subjectValue);

private:
    QString elementType_;
    QString name_;
    ChangeType changeType_ = Unchanged;
    QList<FieldChange> changes_;
};
