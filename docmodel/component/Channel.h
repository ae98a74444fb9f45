#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/NameGroup.h>
#include <docmodel/common/RetainedElements.h>

#include <QString>
#include <QStringList>
#include <QVector>

// Joins mirrored bus interfaces of one component.
class DOCMODEL_EXPORT Channel : public NameGroup
{
public:
    Channel();
    Channel(const Channel& other);
    Channel& operator=(const Channel& other);
    virtual ~Channel();

    QString getIsPresent() const;
    void setIsPresent(const QString& isPresent);

    // The names of the bus interfaces joined, in order.
    QStringList getInterfaces() const;
    void setInterfaces(const QStringList& interfaces);

    // Standard content of the channel that has no field here, written back in place.
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

    // Per bus interface reference, in the order of the references read: the content of the
    // reference besides its name (its presence).
    QVector<RetainedElements>& getReferenceRetainedElements();
    const QVector<RetainedElements>& getReferenceRetainedElements() const;

private:
    QString isPresent_;
    QStringList interfaces_;
    RetainedElements retained_;
    QVector<RetainedElements> referenceRetained_;
};
