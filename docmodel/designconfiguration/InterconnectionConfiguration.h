#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/RetainedElements.h>
#include <docmodel/common/VLNV.h>

#include <QList>
#include <QSharedPointer>
#include <QString>

class MultipleAbstractorInstances;

// The abstractors placed on one interconnection of the design.
class DOCMODEL_EXPORT InterconnectionConfiguration
{
public:
    using AbstractorGroupList = QList<QSharedPointer<MultipleAbstractorInstances>>;

    InterconnectionConfiguration();
    // Deep: the copy has its own groups.
    InterconnectionConfiguration(const InterconnectionConfiguration& other);
    // Deep, like the copy; this object keeps its own list object.
    InterconnectionConfiguration& operator=(const InterconnectionConfiguration& other);
    ~InterconnectionConfiguration();

    QString getIsPresent() const;
    void setIsPresent(const QString& isPresent);

    // The name of an interconnection or monitor interconnection of the design.
    QString getInterconnectionReference() const;
    void setInterconnectionReference(const QString& interconnectionReference);

    // The live list; a null list given to the setter is held as a new empty one.
    QSharedPointer<AbstractorGroupList> getAbstractorInstances() const;
    void setAbstractorInstances(QSharedPointer<AbstractorGroupList> abstractorInstances);

    // The abstractor references of every group, in order, valid or not.
    QList<VLNV> getDependantVLNVs() const;

    // What the element held when read that the model has no field for.
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    QString isPresent_;
    QString interconnectionReference_;
    QSharedPointer<AbstractorGroupList> abstractorInstances_;
    RetainedElements retained_;
};
