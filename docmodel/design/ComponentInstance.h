#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Extendable.h>

#include <QList>
#include <QMap>
#include <QPointF>
#include <QSharedPointer>
#include <QString>

class ConfigurableElementValue;
class ConfigurableVLNVReference;

// One use of a component in a design. The diagram data (identifier, position, flags, interface
// and port positions, property values) have no fields: they live in the vendor-extension list
// and are looked up there on every call, so they are written in the order of the last changes.
class DOCMODEL_EXPORT ComponentInstance : public Extendable
{
public:
    // Empty, with a new identifier.
    ComponentInstance();
    // Keeps the given reference object; no identifier is made.
    ComponentInstance(const QString& instanceName, QSharedPointer<ConfigurableVLNVReference> componentRef);
    // Deep: the copy has its own reference and keeps the identifier.
    ComponentInstance(const ComponentInstance& other);
    ComponentInstance& operator=(const ComponentInstance& other);
    ~ComponentInstance() override;

    QString getInstanceName() const;
    void setInstanceName(const QString& name);
    QString getDisplayName() const;
    void setDisplayName(const QString& displayName);
    QString getDescription() const;
    void setDescription(const QString& description);
    QString getIsPresent() const;
    void setIsPresent(const QString& isPresent);

    QSharedPointer<ConfigurableVLNVReference> getComponentRef() const;
    void setComponentRef(QSharedPointer<ConfigurableVLNVReference> componentRef);

    // The reference's own list; an empty one when there is no reference.
    QSharedPointer<QList<QSharedPointer<ConfigurableElementValue>>> getConfigurableElementValues() const;
    void setConfigurableElementValues(QSharedPointer<QList<QSharedPointer<ConfigurableElementValue>>> values);

    QString getUuid() const;
    void setUuid(const QString& uuid);

    QPointF getPosition() const;
    // (0, 0) removes the position.
    void setPosition(const QPointF& position);

    bool isDraft() const;
    // An existing flag stays in its place.
    void setDraft(bool draft);

    bool isImported() const;
    QString getImportRef() const;
    void setImported(bool imported);
    // An empty reference keeps the instance imported.
    void setImportRef(const QString& importRef);

    QMap<QString, QPointF> getBusInterfacePositions() const;
    void updateBusInterfacePosition(const QString& name, const QPointF& position);
    // Keeps the group, also when it is left empty.
    void removeBusInterfacePosition(const QString& name);

    QMap<QString, QPointF> getAdHocPortPositions() const;
    QMap<QString, bool> getPortAdHocVisibilities() const;
    // Also makes the port visible.
    void updateAdHocPortPosition(const QString& portName, const QPointF& position);
    // Removes the first entry of the port only.
    void hideAdHocPort(const QString& portName);

    QMap<QString, QPointF> getApiInterfacePositions() const;
    void updateApiInterfacePosition(const QString& name, const QPointF& position);
    void removeApiInterfacePosition(const QString& name);

    QMap<QString, QPointF> getComInterfacePositions() const;
    void updateComInterfacePosition(const QString& name, const QPointF& position);
    void removeComInterfacePosition(const QString& name);

    QMap<QString, QString> getPropertyValues() const;
    // An empty map removes the values.
    void setPropertyValues(const QMap<QString, QString>& values);

private:
    void updatePositionsMap(const QString& reference, const QPointF& position, const QString& groupName,
        const QString& itemName, const QString& referenceAttribute) const;
    QMap<QString, QPointF> getPositionMap(const QString& groupName, const QString& itemName,
        const QString& referenceAttribute) const;
    // Removes the matching items and then the group when no item is left.
    void removeFromPositionGroup(const QString& reference, const QString& groupName, const QString& itemName,
        const QString& referenceAttribute, bool firstOnly);
    void makeUuidIfMissing();

    QString instanceName_;
    QString displayName_;
    QString description_;
    QString isPresent_;
    QSharedPointer<ConfigurableVLNVReference> componentRef_;
};
