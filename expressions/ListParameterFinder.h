#pragma once

#include "ParameterFinder.h"

#include <QList>

// The parameters of a plain list, which the finder shares with its owner and so sees change.
class ListParameterFinder : public ParameterFinder
{
public:
    ListParameterFinder();

    // A new parameter with empty name and value for an id that no parameter of the list has.
    QSharedPointer<Parameter> getParameterWithID(const QString& id) const override;
    bool hasId(const QString& id) const override;
    QString nameForId(const QString& id) const override;
    QString valueForId(const QString& id) const override;
    // In list order, empty ids left out.
    QStringList getAllParameterIds() const override;
    int getNumberOfParameters() const override;

    // A null list is taken as an empty one.
    void setParameterList(QSharedPointer<QList<QSharedPointer<Parameter>>> parameterList);

private:
    QSharedPointer<Parameter> findParameter(const QString& id) const;

    QSharedPointer<QList<QSharedPointer<Parameter>>> parameters_;
};
