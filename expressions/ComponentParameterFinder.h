#pragma once

#include "ParameterFinder.h"

#include <QSharedPointer>

#include <functional>

class Component;
class View;

// Every parameter that one component declares: its own, those of its views' component
// instantiations, of its bus interfaces, of the registers and register files directly in its
// address blocks, and then of the rest of its memory (address blocks, nested registers and
// fields, remaps, address spaces and their local memory maps, and what its banks and subspace
// maps declare), searched in that order on every question.
class ComponentParameterFinder : public ParameterFinder
{
public:
    explicit ComponentParameterFinder(QSharedPointer<const Component> component);

    // An empty pointer for an id that the component does not hold.
    QSharedPointer<Parameter> getParameterWithID(const QString& id) const override;
    bool hasId(const QString& id) const override;
    QString nameForId(const QString& id) const override;
    QString valueForId(const QString& id) const override;
    // In search order, an id found in several places listed each time; empty ids left out.
    QStringList getAllParameterIds() const override;
    int getNumberOfParameters() const override;

    // Keeps the active view.
    virtual void setComponent(QSharedPointer<const Component> component);

    // The component's view of that name; an empty or unknown name, or no component, leaves no
    // active view, so that every view is searched.
    void setActiveView(const QString& viewName);
    // The view itself, whether or not the component holds it; null leaves no active view.
    void setActiveView(QSharedPointer<const View> view);

protected:
    QSharedPointer<const Component> component() const;

    // Calls visit for each parameter in search order until it returns false.
    void forEachParameter(const std::function<bool(const QSharedPointer<Parameter>&)>& visit) const;

private:
    QSharedPointer<const Component> component_;
    QSharedPointer<const View> activeView_;
};
