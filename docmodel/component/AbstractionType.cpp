/*
 * Holds a view name, a reference to an abstraction definition, a list of port maps and the
 * retained content. A copy-constructed object gets its own reference and port map objects, while
 * the getters and setters for these pass shared pointers, so a change made through one shows in
 * every holder. The list pointer is never null, which the copying code relies on.
 */
#include "AbstractionType.h"

#include "PortMap.h"

AbstractionType::AbstractionType() : portMaps_(new QList<QSharedPointer<PortMap> >())
{
}

AbstractionType::AbstractionType(const AbstractionType& other)
    : viewRef_(other.viewRef_),
      portMaps_(new QList<QSharedPointer<PortMap> >()),
      retained_(other.retained_)
{
    // A missing reference stays null in the copy; the test also keeps a null pointer from being
    // dereferenced.
    if (other.abstractionRef_) {
        abstractionRef_ = QSharedPointer<ConfigurableVLNVReference>::create(*other.abstractionRef_);
    }
    copyPortMapsFrom(other);
}

AbstractionType& AbstractionType::operator=(const AbstractionType& other)
{
    if (this != &other) {
        viewRef_ = other.viewRef_;
        // Cleared first, so that assigning from an object without a reference leaves none behind.
        abstractionRef_.clear();
        if (other.abstractionRef_) {
            abstractionRef_ = QSharedPointer<ConfigurableVLNVReference>::create(*other.abstractionRef_);
        }
        portMaps_->clear();
        copyPortMapsFrom(other);
        retained_ = other.retained_;
    }
    return *this;
}

AbstractionType::~AbstractionType() = default;

void AbstractionType::copyPortMapsFrom(const AbstractionType& other)
{
    for (const QSharedPointer<PortMap>& portMap : *other.portMaps_) {
        // Null entries are left out, so the copied list can be shorter than its source.
        if (portMap) {
            portMaps_->append(QSharedPointer<PortMap>::create(*portMap));
        }
    }
}

QString AbstractionType::getViewRef() const
{
    return viewRef_;
}

void AbstractionType::setViewRef(const QString& viewRef)
{
    viewRef_ = viewRef;
}

QSharedPointer<ConfigurableVLNVReference> AbstractionType::getAbstractionRef() const
{
    return abstractionRef_;
}

void AbstractionType::setAbstractionRef(QSharedPointer<ConfigurableVLNVReference> abstractionRef)
{
    abstractionRef_ = abstractionRef;
}

QSharedPointer<QList<QSharedPointer<PortMap> > > AbstractionType::getPortMaps() const
{
    return portMaps_;
}

void AbstractionType::setPortMaps(QSharedPointer<QList<QSharedPointer<PortMap> > > portMaps)
{
    // Ignoring null keeps the current list, so copyPortMapsFrom can dereference the pointer
    // unchecked.
    if (portMaps) {
        portMaps_ = portMaps;
    }
}

RetainedElements& AbstractionType::getRetainedElements()
{
    return retained_;
}

const RetainedElements& AbstractionType::getRetainedElements() const
{
    return retained_;
}
