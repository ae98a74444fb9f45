#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/RetainedElements.h>
#include <docmodel/common/VLNV.h>

#include <QList>
#include <QSharedPointer>
#include <QString>

class AbstractorInstance;
class InterfaceRef;

// One chain of abstractors on an interconnection, optionally limited to the interfaces named.
class DOCMODEL_EXPORT MultipleAbstractorInstances
{
public:
    using InterfaceRefList = QList<QSharedPointer<InterfaceRef>>;
    using AbstractorInstanceList = QList<QSharedPointer<AbstractorInstance>>;

    MultipleAbstractorInstances();
    // Deep: the copy has its own lists and entries.
    MultipleAbstractorInstances(const MultipleAbstractorInstances& other);
    // Deep, like the copy; this object keeps its own list objects.
    MultipleAbstractorInstances& operator=(const MultipleAbstractorInstances& other);
    ~MultipleAbstractorInstances();

    QString getIsPresent() const;
    void setIsPresent(const QString& isPresent);

    // The live lists; a null list given to a setter is held as a new empty one.
    QSharedPointer<InterfaceRefList> getInterfaceReferences() const;
    void setInterfaceReferences(QSharedPointer<InterfaceRefList> interfaceReferences);
    QSharedPointer<AbstractorInstanceList> getAbstractorInstances() const;
    void setAbstractorInstances(QSharedPointer<AbstractorInstanceList> abstractorInstances);

    // The abstractor reference of each instance, in order, valid or not.
    QList<VLNV> getDependantVLNVs() const;

    // What the element held when read that the model has no field for.
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    QString isPresent_;
    QSharedPointer<InterfaceRefList> interfaceReferences_;
    QSharedPointer<AbstractorInstanceList> abstractorInstances_;
    RetainedElements retained_;
};
