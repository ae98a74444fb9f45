#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Extendable.h>
#include <docmodel/common/NameGroup.h>

#include <QList>
#include <QPointF>
#include <QSharedPointer>

class PortReference;

// A connection between single ports, or a tie of ports to a value. Its route and off-page flag
// live in the vendor-extension list.
class DOCMODEL_EXPORT AdHocConnection : public NameGroup, public Extendable
{
public:
    using PortReferenceList = QList<QSharedPointer<PortReference>>;

    explicit AdHocConnection(QString name = QString(), QString displayName = QString(),
        QString description = QString(), QString tiedValue = QString(),
        const QList<QPointF>& route = QList<QPointF>(), bool offPage = false);
    // Deep: new port references with their own part selects.
    AdHocConnection(const AdHocConnection& other);
    // Keeps this connection's reference lists, refilled with copies.
    AdHocConnection& operator=(const AdHocConnection& other);
    ~AdHocConnection() override;

    QString getIsPresent() const;
    void setIsPresent(const QString& isPresent);
    QString getTiedValue() const;
    void setTiedValue(const QString& tiedValue);

    QSharedPointer<PortReferenceList> getInternalPortReferences() const;
    void setInternalPortReferences(QSharedPointer<PortReferenceList> references);
    QSharedPointer<PortReferenceList> getExternalPortReferences() const;
    void setExternalPortReferences(QSharedPointer<PortReferenceList> references);

    QList<QPointF> getRoute() const;
    // Moves the route to the end of the extensions; an empty route removes it.
    void setRoute(const QList<QPointF>& route);

    bool isOffPage() const;
    // An existing flag stays in its place.
    void setOffPage(bool offPage);

private:
    void copyReferences(const AdHocConnection& other);

    QString isPresent_;
    QString tiedValue_;
    QSharedPointer<PortReferenceList> internalReferences_;
    QSharedPointer<PortReferenceList> externalReferences_;
};
