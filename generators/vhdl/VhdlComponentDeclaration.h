#pragma once

#include "VhdlObject.h"
#include "VhdlPortSorter.h"

#include <QList>
#include <QMap>
#include <QSharedPointer>

class Component;
class ComponentInstantiation;
class VhdlComponentInstance;
class VhdlGeneric;
class VhdlPort;

// The component declaration of one component type that the architecture instantiates.
class VhdlComponentDeclaration : public VhdlObject
{
public:
    // The generics are those of the view's component instantiation; without such a view they are
    // those of the component's only instantiation, so that instances can map them. The ports take
    // their types for that view, or, without one, for the component's VHDL views.
    VhdlComponentDeclaration(QSharedPointer<Component> component, const QString& viewName);
    ~VhdlComponentDeclaration() override;

    void write(QTextStream& stream) const override;
    QString getDescription() const override;

    QSharedPointer<Component> getComponent() const;
    QString getTypeName() const;
    void setTypeName(const QString& typeName);

    void addInstantiation(QSharedPointer<VhdlComponentInstance> instance);
    const QList<QSharedPointer<VhdlComponentInstance>>& instantiations() const;
    void checkPortConnections();

    QString portInterface(const QString& portName) const;
    QString portType(const QString& portName) const;
    bool isScalarPort(const QString& portName) const;
    // Empty for a name that is no port of the component.
    QString portLeftBound(const QString& portName) const;
    QString portRightBound(const QString& portName) const;

    // The declared port of that name; null for a name that is no port of the declaration.
    QSharedPointer<VhdlPort> findPort(const QString& portName) const;

    const QMap<QString, QSharedPointer<VhdlGeneric>>& generics() const;
    const QMap<VhdlPortSorter, QSharedPointer<VhdlPort>>& ports() const;
    // The instantiation whose module parameters became the generics; null when none.
    QSharedPointer<ComponentInstantiation> declaredInstantiation() const;

private:
    QSharedPointer<Component> component_;
    QString typeName_;
    QSharedPointer<ComponentInstantiation> instantiation_;
    QMap<QString, QSharedPointer<VhdlGeneric>> generics_;
    QMap<VhdlPortSorter, QSharedPointer<VhdlPort>> ports_;
    QList<QSharedPointer<VhdlComponentInstance>> instantiations_;
};
