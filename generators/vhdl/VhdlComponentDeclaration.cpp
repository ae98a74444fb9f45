/*
 * Turns a component model into a VHDL component declaration. The constructor does the main work:
 * it chooses the instantiation that supplies the generics, then builds the ports under sorting
 * keys, and write prints both maps. Instances register themselves through a separate call, and
 * checkPortConnections reads their port maps, so it belongs after the instances have been added
 * and connected. The port queries rebuild the same key from a port's name to reach the declared
 * port.
 */
#include "VhdlComponentDeclaration.h"

#include "VhdlComponentInstance.h"
#include "VhdlGeneral.h"
#include "VhdlGeneric.h"
#include "VhdlPort.h"

#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/View.h>

#include <QTextStream>

namespace
{
// The first view with the name decides. If its reference matches no instantiation the result is
// null, just as for an unknown view, and later views are not tried.
QSharedPointer<ComponentInstantiation> instantiationOfView(const Component& component, const QString& viewName)
{
    for (const QSharedPointer<View>& view : *component.getViews())
    {
        if (view->name() == viewName)
        {
            for (const QSharedPointer<ComponentInstantiation>& instantiation :
                *component.getComponentInstantiations())
            {
                if (instantiation->name() == view->getComponentInstantiationRef())
                {
                    return instantiation;
                }
            }
            return QSharedPointer<ComponentInstantiation>();
        }
    }
    return QSharedPointer<ComponentInstantiation>();
}
}

// The component must not be null, since its name is read before the body runs.
VhdlComponentDeclaration::VhdlComponentDeclaration(QSharedPointer<Component> component, const QString& viewName) :
    VhdlObject(component->getVlnv().getName()), component_(component), typeName_(component->getVlnv().getName())
{
    instantiation_ = instantiationOfView(*component, viewName);
    // Also reached when the view exists but leads to no instantiation. With two or more
    // instantiations none is chosen, and the generics stay empty.
    if (!instantiation_ && component->getComponentInstantiations()->size() == 1)
    {
        instantiation_ = component->getComponentInstantiations()->first();
    }
    if (instantiation_)
    {
        for (const QSharedPointer<ModuleParameter>& parameter : *instantiation_->getModuleParameters())
        {
            // Keyed by the parameter's name, so the generics are held in name order and a later
            // parameter of the same name replaces an earlier one.
            generics_.insert(parameter->name(), QSharedPointer<VhdlGeneric>::create(parameter));
        }
    }

    const QStringList viewNames = vhdlViewNames(*component, viewName);
    QList<QSharedPointer<VhdlPort>> inOrder;
    for (const QSharedPointer<Port>& port : *component->getPorts())
    {
        // These ports never enter ports_, although the component still knows them by name.
        if (port->getDirection() == DirectionTypes::PHANTOM ||
            port->getDirection() == DirectionTypes::DIRECTION_INVALID)
        {
            continue;
        }
        QSharedPointer<VhdlPort> vhdlPort = QSharedPointer<VhdlPort>::create(port, viewNames);
        // findPort has to build its key from the same three parts, or the lookup misses.
        const VhdlPortSorter key(portInterface(port->name()), vhdlPort->getName(), port->getDirection());
        // A port already held under an equal key is about to be replaced, so it leaves the list as
        // well and the naming step below sees only ports that are declared. For a new key the
        // value is null, which the list never holds, so nothing is removed.
        inOrder.removeOne(ports_.value(key));
        ports_.insert(key, vhdlPort);
        inOrder.append(vhdlPort);
    }
    // As the entity of the component names them.
    nameVhdlCaseTwins(inOrder);
}

VhdlComponentDeclaration::~VhdlComponentDeclaration() = default;

QString VhdlComponentDeclaration::getDescription() const
{
    return component_->getDescription();
}

QSharedPointer<Component> VhdlComponentDeclaration::getComponent() const { return component_; }
QString VhdlComponentDeclaration::getTypeName() const { return typeName_; }
// write does not print this name: the declaration is headed by its legal name.
// VhdlComponentInstance sets it when its view leads to an instantiation, so the last such instance
// decides.
void VhdlComponentDeclaration::setTypeName(const QString& typeName) { typeName_ = typeName; }

void VhdlComponentDeclaration::addInstantiation(QSharedPointer<VhdlComponentInstance> instance)
{
    instantiations_.append(instance);
}

const QList<QSharedPointer<VhdlComponentInstance>>& VhdlComponentDeclaration::instantiations() const
{
    return instantiations_;
}

// Clears the commented mark of each port that at least one instance connects; one is enough, hence
// the break. It never sets the mark, so a port that nobody connects keeps the state it had.
void VhdlComponentDeclaration::checkPortConnections()
{
    for (const QSharedPointer<VhdlPort>& port : qAsConst(ports_))
    {
        for (const QSharedPointer<VhdlComponentInstance>& instance : qAsConst(instantiations_))
        {
            if (instance->hasConnection(port->getName()))
            {
                port->setCommented(false);
                break;
            }
        }
    }
}

// The fallback "none" is part of the sorting key, so all ports without a bus interface share that
// first part.
QString VhdlComponentDeclaration::portInterface(const QString& portName) const
{
    const QSharedPointer<BusInterface> busInterface = component_->getInterfaceForPort(portName);
    return busInterface ? busInterface->name() : QStringLiteral("none");
}

// The model's port is fetched first because the key needs its direction. A port that the
// constructor skipped is found in the model but has no declared port.
QSharedPointer<VhdlPort> VhdlComponentDeclaration::findPort(const QString& portName) const
{
    const QSharedPointer<Port> port = component_->getPort(portName);
    if (!port)
    {
        return QSharedPointer<VhdlPort>();
    }
    return ports_.value(VhdlPortSorter(portInterface(portName), portName, port->getDirection()));
}

// The fallback is a text for the reader and no VHDL type, so a caller that needs to know whether
// the port exists should use findPort.
QString VhdlComponentDeclaration::portType(const QString& portName) const
{
    const QSharedPointer<VhdlPort> port = findPort(portName);
    return port ? port->getType() : QStringLiteral("undefined port");
}

bool VhdlComponentDeclaration::isScalarPort(const QString& portName) const
{
    const QSharedPointer<VhdlPort> port = findPort(portName);
    return port && isScalarVhdlType(port->getType());
}

// Reads the model and not ports_, so it also answers for ports that are left out of the
// declaration. The bound is returned as the model's expression text.
QString VhdlComponentDeclaration::portLeftBound(const QString& portName) const
{
    const QSharedPointer<Port> port = component_->getPort(portName);
    return port ? port->getLeftBound() : QString();
}

QString VhdlComponentDeclaration::portRightBound(const QString& portName) const
{
    const QSharedPointer<Port> port = component_->getPort(portName);
    return port ? port->getRightBound() : QString();
}

const QMap<QString, QSharedPointer<VhdlGeneric>>& VhdlComponentDeclaration::generics() const { return generics_; }
const QMap<VhdlPortSorter, QSharedPointer<VhdlPort>>& VhdlComponentDeclaration::ports() const { return ports_; }

QSharedPointer<ComponentInstantiation> VhdlComponentDeclaration::declaredInstantiation() const
{
    return instantiation_;
}

void VhdlComponentDeclaration::write(QTextStream& stream) const
{
    if (!getDescription().isEmpty())
    {
        writeVhdlComment(getDescription(), stream, QStringLiteral("  "));
    }
    // A VHDL comment ends with its line, so the VLNV has to stay on one line or its rest would be
    // read as code.
    stream << "  -- IP-XACT VLNV: " << vhdlOneLine(component_->getVlnv().toString()) << "\n";
    stream << "  component " << getVhdlLegalName() << "\n";

    // VHDL requires the generic clause before the port clause.
    writeVhdlGenericClause(stream, generics_, QStringLiteral("    "));
    writeVhdlPortClause(stream, ports_, *component_, QStringLiteral("    "));
    stream << "  end component;\n";
}
