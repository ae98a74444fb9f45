/*
 * Holds the references and logical ports of one definition and answers port map questions by
 * walking the port list from its start. getLogicalPorts hands out the shared list itself, not a
 * copy, and the reader appends to it through that pointer. Nothing here keeps names unique, so the
 * lookups differ in which of several ports with one name they take.
 */
#include "AbstractionDefinition.h"

#include <docmodel/component/ListCopy.h>

namespace
{
bool wireHasSideOf(const QSharedPointer<PortAbstraction>& port, General::InterfaceMode mode)
{
    // The test for a wire comes first so that getWire is not dereferenced for a port without one.
    return port->hasWire() && port->getWire()->hasMode(mode);
}
}

AbstractionDefinition::AbstractionDefinition():
    logicalPorts_(new QList<QSharedPointer<PortAbstraction>>())
{
}

AbstractionDefinition::AbstractionDefinition(const AbstractionDefinition& other):
    Document(other),
    busType_(other.busType_),
    extends_(other.extends_),
    logicalPorts_(new QList<QSharedPointer<PortAbstraction>>())
{
    // The new definition already has a list of its own, so ports added to one definition later do
    // not appear in the other.
    ListCopy::replaceWithCopies(other.logicalPorts_, logicalPorts_);
}

AbstractionDefinition& AbstractionDefinition::operator=(const AbstractionDefinition& other)
{
    // Without this test a self-assignment would pass one list as both source and target of the
    // replacement.
    if (this != &other)
    {
        Document::operator=(other);
        busType_ = other.busType_;
        extends_ = other.extends_;
        ListCopy::replaceWithCopies(other.logicalPorts_, logicalPorts_);
    }
    return *this;
}

QSharedPointer<Document> AbstractionDefinition::clone() const
{
    return QSharedPointer<Document>(new AbstractionDefinition(*this));
}

void AbstractionDefinition::setVlnv(const VLNV& vlnv)
{
    VLNV typed(vlnv);
    typed.setType(VLNV::ABSTRACTIONDEFINITION);
    Document::setVlnv(typed);
}

QStringList AbstractionDefinition::getDependentFiles() const
{
    return QStringList();
}

QList<VLNV> AbstractionDefinition::getDependentVLNVs() const
{
    QList<VLNV> dependencies;
    // A reference that is not valid is left out, so the result holds zero to two identifiers, the
    // bus type first.
    if (busType_.isValid())
    {
        dependencies.append(busType_);
    }
    if (extends_.isValid())
    {
        dependencies.append(extends_);
    }
    return dependencies;
}

VLNV AbstractionDefinition::getBusType() const
{
    return busType_;
}

void AbstractionDefinition::setBusType(const VLNV& busType)
{
    busType_ = busType;
}

VLNV AbstractionDefinition::getExtends() const
{
    return extends_;
}

void AbstractionDefinition::setExtends(const VLNV& extends)
{
    extends_ = extends;
}

QSharedPointer<QList<QSharedPointer<PortAbstraction>>> AbstractionDefinition::getLogicalPorts() const
{
    return logicalPorts_;
}

bool AbstractionDefinition::hasPort(const QString& portName, General::InterfaceMode mode) const
{
    // Several ports may share a name; any one of them with the side of the mode answers, a
    // transactional one as well as a wire.
    for (const QSharedPointer<PortAbstraction>& port : *logicalPorts_)
    {
        // INTERFACE_MODE_COUNT means no particular mode here: a port then counts as soon as it has
        // a wire or a transactional part.
        const bool inMode = mode == General::INTERFACE_MODE_COUNT ? port->hasWire() || port->hasTransactional()
                                                                  : port->hasMode(mode);
        if (port->getLogicalName() == portName && inMode)
        {
            return true;
        }
    }
    return false;
}

QStringList AbstractionDefinition::getPortNames(General::InterfaceMode mode) const
{
    QStringList names;
    for (const QSharedPointer<PortAbstraction>& port : *logicalPorts_)
    {
        // Ports without a wire are passed over, and a name shared by two matching ports is listed
        // twice.
        if (wireHasSideOf(port, mode))
        {
            names.append(port->getLogicalName());
        }
    }
    return names;
}

DirectionTypes::Direction AbstractionDefinition::getPortDirection(const QString& portName,
    General::InterfaceMode mode) const
{
    // Unlike hasPort, the first wire port of the name decides.
    for (const QSharedPointer<PortAbstraction>& port : *logicalPorts_)
    {
        // A port of the name without a wire is skipped, but a wire that lacks the mode still ends
        // the search. With two wire ports named DATA, the second is never asked.
        if (port->getLogicalName() == portName && port->hasWire())
        {
            return port->getWire()->getDirection(mode);
        }
    }
    return DirectionTypes::DIRECTION_INVALID;
}

QSharedPointer<PortAbstraction> AbstractionDefinition::getPort(const QString& portName)
{
    for (const QSharedPointer<PortAbstraction>& port : *logicalPorts_)
    {
        if (port->getLogicalName() == portName)
        {
            return port;
        }
    }
    return QSharedPointer<PortAbstraction>();
}
