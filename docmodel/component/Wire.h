#pragma once

#include "WireTypeDef.h"
#include "WireTypeDefList.h"

#include <docmodel/common/DirectionTypes.h>
#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/RetainedElements.h>
#include <docmodel/common/Vector.h>

#include <QList>
#include <QSharedPointer>
#include <QString>

// The body of a signal port: direction, optional vector, implementation types, default value.
class DOCMODEL_EXPORT Wire
{
public:
    Wire() = default;
    Wire(DirectionTypes::Direction direction, int left, int right, const QString& defaultValue,
         bool allLogicalDirectionsAllowed);
    Wire(const Wire& other);
    Wire& operator=(const Wire& other);

    DirectionTypes::Direction getDirection() const;
    void setDirection(DirectionTypes::Direction direction);

    bool getAllLogicalDirectionsAllowed() const;
    void setAllLogicalDirectionsAllowed(bool allowed);
    // Whether the file stated the flag false: it is written back as stated while it stays false.
    bool isAllLogicalDirectionsAllowedStated() const;
    void setAllLogicalDirectionsAllowedStated(bool stated);

    QString getDefaultDriverValue() const;
    void setDefaultDriverValue(const QString& value);

    QSharedPointer<Vector> getVector() const;
    void setVector(QSharedPointer<Vector> vector);

    QSharedPointer<QList<QSharedPointer<WireTypeDef>>> getWireTypeDefs() const;
    void setWireTypeDefs(QSharedPointer<QList<QSharedPointer<WireTypeDef>>> typeDefs);

    // Reading a bound of a wire without a vector leaves an empty vector behind.
    QString getVectorLeftBound();
    QString getVectorRightBound();
    void setVectorLeftBound(const QString& bound);
    void setVectorRightBound(const QString& bound);

    QString getTypeName(const QString& viewName = QString()) const;
    void setTypeName(const QString& typeName, const QString& viewName = QString());
    QString getTypeDefinition(const QString& typeName) const;
    void setTypeDefinition(const QString& typeName, const QString& typeDefinition);
    QStringList getTypeDefinitions() const;
    bool hasType(const QString& viewName = QString()) const;
    bool hasTypeDefinition() const;

    // Wire children without a field of their own (constraint sets and the like).
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;
    // Vectors after the first, inside the vector list.
    RetainedElements& getRetainedVectors();
    const RetainedElements& getRetainedVectors() const;
    // Drivers other than the one default value, inside the driver list.
    RetainedElements& getRetainedDrivers();
    const RetainedElements& getRetainedDrivers() const;

private:
    void ensureTypeDefs();
    void ensureVector(const QString& initialBound);

    DirectionTypes::Direction direction_ = DirectionTypes::DIRECTION_INVALID;
    bool allLogicalDirectionsAllowed_ = false;
    bool allLogicalDirectionsAllowedStated_ = false;
    QSharedPointer<Vector> vector_;
    QSharedPointer<QList<QSharedPointer<WireTypeDef>>> wireTypeDefs_ =
        QSharedPointer<QList<QSharedPointer<WireTypeDef>>>::create();
    QString defaultDriverValue_;
    RetainedElements retained_;
    RetainedElements retainedVectors_;
    RetainedElements retainedDrivers_;
};
