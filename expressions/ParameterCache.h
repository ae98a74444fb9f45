#pragma once

#include "ComponentParameterFinder.h"

#include <QHash>
#include <QObject>

// The component search kept in a hash from id to parameter. The hash holds the parameter objects
// themselves, so renamed parameters and edited values are seen at once; it is rebuilt only when
// parameters may have been added or removed: on a new component and on the reset, insert and
// remove signals of the registered table models.
class ParameterCache : public QObject, public ComponentParameterFinder
{
    Q_OBJECT

public:
    explicit ParameterCache(QSharedPointer<const Component> component);

    QSharedPointer<Parameter> getParameterWithID(const QString& id) const override;
    bool hasId(const QString& id) const override;
    // Each id once, in no defined order.
    QStringList getAllParameterIds() const override;
    int getNumberOfParameters() const override;
    void registerParameterModel(QAbstractItemModel* model) override;

    void setComponent(QSharedPointer<const Component> component) override;

public slots:
    void resetCache();

private:
    QHash<QString, QSharedPointer<Parameter>> parameters_;
};
