#pragma once

#include "ParameterFinder.h"

#include <QList>
#include <QSharedPointer>

class Component;
class View;

// The parameters that a design offers: those of its top component, then those and the module
// parameters of the component instantiation of the active view. Nothing is cached, so changes of
// the component are seen at once.
class TopComponentParameterFinder : public ParameterFinder
{
public:
    // The component may be null; the finder then knows no parameter.
    explicit TopComponentParameterFinder(QSharedPointer<const Component> topComponent);

    // A new parameter with empty name and value for an id that the search does not find.
    QSharedPointer<Parameter> getParameterWithID(const QString& id) const override;
    bool hasId(const QString& id) const override;
    QString nameForId(const QString& id) const override;
    QString valueForId(const QString& id) const override;
    // In search order, duplicates and empty ids kept.
    QStringList getAllParameterIds() const override;
    int getNumberOfParameters() const override;

    // Keeps the active view, whose instantiation is then looked up in the new component.
    void setComponent(QSharedPointer<const Component> topComponent);

    // Null leaves only the component's own parameters.
    void setActiveView(QSharedPointer<const View> view);

private:
    QList<QSharedPointer<Parameter>> searchList() const;
    QSharedPointer<Parameter> findParameter(const QString& id) const;

    QSharedPointer<const Component> topComponent_;
    QSharedPointer<const View> activeView_;
};
