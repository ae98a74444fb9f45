#pragma once

#include "ActiveInterface.h"

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Extendable.h>
#include <docmodel/common/NameGroup.h>

#include <QList>
#include <QSharedPointer>

// A connection from a start interface to further instance interfaces and interfaces of the
// design's own component. Its off-page mark lives in the vendor-extension list.
class DOCMODEL_EXPORT Interconnection : public NameGroup, public Extendable
{
public:
    Interconnection();
    Interconnection(QString name, QSharedPointer<ActiveInterface> startInterface,
        const QString& displayName = QString(), const QString& description = QString());
    // Deep: new interfaces; empty entries are dropped.
    Interconnection(const Interconnection& other);
    // Keeps this connection's lists, refilled with copies.
    Interconnection& operator=(const Interconnection& other);
    ~Interconnection() override;

    QSharedPointer<ActiveInterface> getStartInterface() const;
    void setStartInterface(QSharedPointer<ActiveInterface> startInterface);

    // The lists themselves: callers edit them in place.
    QSharedPointer<QList<QSharedPointer<ActiveInterface>>> getActiveInterfaces() const;
    QSharedPointer<QList<QSharedPointer<HierInterface>>> getHierInterfaces() const;

    QString getIsPresent() const;
    void setIsPresent(const QString& isPresent);

    bool isOffPage() const;
    // Moves the mark to the end of the extensions.
    void setOffPage(bool offPage);

    // The start or a further active interface names that instance and bus interface exactly.
    bool hasInterfaceReferencingComponent(const QString& instanceName, const QString& busInterfaceName) const;
    void changeInterfaceComponentReferences(const QString& oldName, const QString& newName);

private:
    void copyInterfaces(const Interconnection& other);

    QSharedPointer<ActiveInterface> startInterface_;
    QSharedPointer<QList<QSharedPointer<ActiveInterface>>> activeInterfaces_;
    QSharedPointer<QList<QSharedPointer<HierInterface>>> hierInterfaces_;
    QString isPresent_;
};
