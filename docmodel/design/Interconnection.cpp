/*
 * Holds one connection of a design as shared interface objects: a start interface, a list of
 * further active interfaces and a list of hierarchical ones. Both lists are created in the
 * constructors and kept for the object's life, so other methods use them without a null check and
 * outside holders keep seeing the current content. Copying and assignment both go through
 * copyInterfaces, which gives the target its own interface objects. The off-page state has no
 * field; it is read from and written to the vendor extensions.
 */
#include "Interconnection.h"

#include "VendorData.h"

#include <docmodel/common/CorvenaPlaceholder.h>

namespace
{
// Finding, removing and adding the mark all use this one key, so a mark set here is found again.
const QString OFF_PAGE = QStringLiteral("corvena:offPage");
}

Interconnection::Interconnection()
    : activeInterfaces_(new QList<QSharedPointer<ActiveInterface>>()),
      hierInterfaces_(new QList<QSharedPointer<HierInterface>>())
{
}

Interconnection::Interconnection(QString name, QSharedPointer<ActiveInterface> startInterface,
    const QString& displayName, const QString& description)
    : NameGroup(name, displayName, description),
      startInterface_(startInterface),
      activeInterfaces_(new QList<QSharedPointer<ActiveInterface>>()),
      hierInterfaces_(new QList<QSharedPointer<HierInterface>>())
{
}

Interconnection::Interconnection(const Interconnection& other)
    : NameGroup(other),
      Extendable(other),
      activeInterfaces_(new QList<QSharedPointer<ActiveInterface>>()),
      hierInterfaces_(new QList<QSharedPointer<HierInterface>>()),
      isPresent_(other.isPresent_)
{
    // copyInterfaces only appends, so both lists must already exist and be empty at this point.
    copyInterfaces(other);
}

Interconnection& Interconnection::operator=(const Interconnection& other)
{
    // Without this test, self-assignment would clear the very lists it is about to copy from.
    if (this != &other)
    {
        NameGroup::operator=(other);
        Extendable::operator=(other);
        isPresent_ = other.isPresent_;
        activeInterfaces_->clear();
        hierInterfaces_->clear();
        copyInterfaces(other);
    }
    return *this;
}

Interconnection::~Interconnection() = default;

QSharedPointer<ActiveInterface> Interconnection::getStartInterface() const { return startInterface_; }

void Interconnection::setStartInterface(QSharedPointer<ActiveInterface> startInterface)
{
    startInterface_ = startInterface;
}

QSharedPointer<QList<QSharedPointer<ActiveInterface>>> Interconnection::getActiveInterfaces() const
{
    return activeInterfaces_;
}

QSharedPointer<QList<QSharedPointer<HierInterface>>> Interconnection::getHierInterfaces() const
{
    return hierInterfaces_;
}

QString Interconnection::getIsPresent() const { return isPresent_; }
void Interconnection::setIsPresent(const QString& isPresent) { isPresent_ = isPresent; }

bool Interconnection::isOffPage() const
{
    return !VendorData::findFirst(*getVendorExtensions(), OFF_PAGE).isNull();
}

void Interconnection::setOffPage(bool offPage)
{
    // Removing first keeps repeated calls with true from adding one mark after another.
    VendorData::removeFirst(*getVendorExtensions(), OFF_PAGE);
    if (offPage)
    {
        getVendorExtensions()->append(QSharedPointer<VendorExtension>(new CorvenaPlaceholder(OFF_PAGE)));
    }
}

bool Interconnection::hasInterfaceReferencingComponent(const QString& instanceName,
    const QString& busInterfaceName) const
{
    if (startInterface_ && startInterface_->references(instanceName, busInterfaceName))
    {
        return true;
    }
    // List entries may be null, as callers can edit the list, so each is tested before use.
    // Hierarchical interfaces are not searched.
    for (const QSharedPointer<ActiveInterface>& active : *activeInterfaces_)
    {
        if (active && active->references(instanceName, busInterfaceName))
        {
            return true;
        }
    }
    return false;
}

// Renames inside the existing interface objects, so anyone sharing them sees the new name. Bus
// references and hierarchical interfaces stay as they are.
void Interconnection::changeInterfaceComponentReferences(const QString& oldName, const QString& newName)
{
    if (startInterface_ && startInterface_->getComponentReference() == oldName)
    {
        startInterface_->setComponentReference(newName);
    }
    for (const QSharedPointer<ActiveInterface>& active : *activeInterfaces_)
    {
        if (active && active->getComponentReference() == oldName)
        {
            active->setComponentReference(newName);
        }
    }
}

void Interconnection::copyInterfaces(const Interconnection& other)
{
    // The start interface is replaced even when the source has none, so an assignment leaves no
    // old start behind.
    startInterface_ = other.startInterface_
        ? QSharedPointer<ActiveInterface>(new ActiveInterface(*other.startInterface_))
        : QSharedPointer<ActiveInterface>();
    for (const QSharedPointer<ActiveInterface>& active : *other.activeInterfaces_)
    {
        if (active)
        {
            activeInterfaces_->append(QSharedPointer<ActiveInterface>(new ActiveInterface(*active)));
        }
    }
    for (const QSharedPointer<HierInterface>& hier : *other.hierInterfaces_)
    {
        if (hier)
        {
            hierInterfaces_->append(QSharedPointer<HierInterface>(new HierInterface(*hier)));
        }
    }
}
