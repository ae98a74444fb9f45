#pragma once

#include "Transactional.h"
#include "Wire.h"

#include <docmodel/common/Array.h>
#include <docmodel/common/DirectionTypes.h>
#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Extendable.h>
#include <docmodel/common/NameGroup.h>
#include <docmodel/common/VendorExtension.h>

#include <QList>
#include <QPointF>
#include <QSharedPointer>
#include <QString>

// One signal or transaction point on the boundary of a component. It has one body, a wire or a
// transactional, and keeps its tool data (ad-hoc visibility, tags, position) as vendor extensions.
class DOCMODEL_EXPORT Port : public NameGroup, public Extendable
{
public:
    explicit Port(const QString& name = QString(),
                  DirectionTypes::Direction direction = DirectionTypes::IN);
    // A port with the given body, which may be null for a transactional port.
    explicit Port(QSharedPointer<Wire> wire);
    Port(const Port& other);
    Port& operator=(const Port& other);
    ~Port() override = default;

    QString getIsPresent() const;
    void setIsPresent(const QString& isPresent);

    QSharedPointer<Wire> getWire() const;
    // Also drops the transactional body.
    void setWire(QSharedPointer<Wire> wire);

    QSharedPointer<Transactional> getTransactional() const;
    // Also drops the wire.
    void setTransactional(QSharedPointer<Transactional> transactional);

    QSharedPointer<QList<QSharedPointer<Array>>> getArrays() const;
    QString getArrayLeft() const;
    QString getArrayRight() const;
    void setArrayLeft(const QString& left);
    void setArrayRight(const QString& right);

    DirectionTypes::Direction getDirection() const;
    void setDirection(DirectionTypes::Direction direction);

    QString getDefaultValue() const;
    void setDefaultValue(const QString& defaultValue);

    QString getLeftBound() const;
    QString getRightBound() const;
    void setLeftBound(const QString& bound);
    void setRightBound(const QString& bound);
    void setPortSize(int size);

    bool allLogicalDirectionsAllowed() const;
    void setAllLogicalDirectionsAllowed(bool allowed);

    QString getTypeName(const QString& viewName = QString()) const;
    void setTypeName(const QString& typeName, const QString& viewName = QString());
    QString getTypeDefinition(const QString& typeName) const;
    void setTypeDefinition(const QString& typeName, const QString& typeDefinition);
    QStringList getTypeDefinitions() const;
    bool hasType(const QString& viewName = QString()) const;
    bool hasTypeDefinitions() const;

    bool isAdHocVisible() const;
    void setAdHocVisible(bool visible);

    QString getPortTags() const;
    void setPortTags(const QString& tags);

    QPointF getDefaultPos() const;
    void setDefaultPos(const QPointF& position);


private:
    QSharedPointer<VendorExtension> findVendorExtension(const QString& type) const;
    // The wire that the body setters work on; created only on a port with no body.
    QSharedPointer<Wire> wireForChange();
    void copyBodiesAndArrays(const Port& other);

    QString isPresent_;
    QSharedPointer<Wire> wire_;
    QSharedPointer<Transactional> transactional_;
    QSharedPointer<QList<QSharedPointer<Array>>> arrays_ = QSharedPointer<QList<QSharedPointer<Array>>>::create();
};
