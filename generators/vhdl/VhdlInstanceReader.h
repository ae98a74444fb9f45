#pragma once

#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class Component;
class ComponentInstance;
class VhdlComponentDeclaration;
class VhdlComponentInstance;
class VhdlGeneric;
class VhdlGenerator2;
class VhdlValueResolver;
class VLNV;

// Reads the design's component instances into the generator: one declaration for each component,
// an instance for each component instance with its generic values, the libraries of their files
// and a resolver of each instance's values.
class VhdlInstanceReader
{
public:
    explicit VhdlInstanceReader(VhdlGenerator2& generator);

    void read();

private:
    QSharedPointer<VhdlComponentDeclaration> declarationFor(const VLNV& vlnv, const QString& activeView);
    // A resolver of the values that the instance gives its component, but for those of the ids
    // left out, where the component's own stand.
    QSharedPointer<VhdlValueResolver> resolverFor(QSharedPointer<ComponentInstance> componentInstance,
        QSharedPointer<Component> component, const QStringList& leftOut = QStringList());
    // The ids of the configured values that the file leaves out: each leaves the component's own
    // value, either as the default of the generics it sets or as no generic at all.
    QStringList configureGenerics(QSharedPointer<VhdlComponentInstance> instance,
        QSharedPointer<ComponentInstance> componentInstance);
    // A declared generic without a value is left to its default; without a default it is given
    // its type's zero, with a message.
    void completeGenerics(QSharedPointer<VhdlComponentInstance> instance);
    static QString genericOwner(const VhdlGeneric& generic, const QString& instanceOwner);
    QString genericMapValue(const QString& value, const VhdlGeneric& generic,
        QSharedPointer<VhdlComponentInstance> instance, const QString& owner);
    // False, with a message each, when the instance's values give a port a range that no VHDL
    // holds, though its component's own values do not.
    bool hasIndexableRanges(QSharedPointer<VhdlComponentInstance> instance, VhdlValueResolver& resolver);

    VhdlGenerator2& generator_;
    // The declarations whose ranges no VHDL holds; their instances are not told again.
    QSet<VhdlComponentDeclaration*> unheldDeclarations_;
};
