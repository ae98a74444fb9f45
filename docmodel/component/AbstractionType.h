#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/RetainedElements.h>

#include <QList>
#include <QSharedPointer>
#include <QString>

class PortMap;

// Ties a bus interface to one abstraction definition and maps its logical ports.
class DOCMODEL_EXPORT AbstractionType
{
public:
    AbstractionType();
    AbstractionType(const AbstractionType& other);
    AbstractionType& operator=(const AbstractionType& other);
    ~AbstractionType();

    QString getViewRef() const;
    void setViewRef(const QString& viewRef);

    QSharedPointer<ConfigurableVLNVReference> getAbstractionRef() const;
    void setAbstractionRef(QSharedPointer<ConfigurableVLNVReference> abstractionRef);

    QSharedPointer<QList<QSharedPointer<PortMap> > > getPortMaps() const;
    // Holds the given list object; a null list is ignored.
    void setPortMaps(QSharedPointer<QList<QSharedPointer<PortMap> > > portMaps);

    // Content read from the document that has no field here (further view references).
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    void copyPortMapsFrom(const AbstractionType& other);

    QString viewRef_;
    QSharedPointer<ConfigurableVLNVReference> abstractionRef_;
    QSharedPointer<QList<QSharedPointer<PortMap> > > portMaps_;
    RetainedElements retained_;
};
