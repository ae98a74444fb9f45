/*
 * Keeps a connection's port references in two lists of pointers, while the route and off-page flag
 * are named entries in the vendor-extension list, searched or rewritten on each access. Copying
 * therefore handles those two only through the Extendable base, whereas the references are
 * duplicated one by one. Getters and setters share the reference lists without copying them.
 */
#include "AdHocConnection.h"

#include "PortReference.h"
#include "VendorData.h"

#include <docmodel/common/CorvenaGroup.h>
#include <docmodel/common/CorvenaPlaceholder.h>
#include <docmodel/common/CorvenaPosition.h>

namespace
{
// These names serve both to create the extensions and to find them again, so entries stored under
// a different name are not seen by the accessors.
const QString ROUTE = QStringLiteral("corvena:route");
const QString POSITION = QStringLiteral("corvena:position");
const QString OFF_PAGE = QStringLiteral("corvena:offPage");

// Skips null entries, so a source of [a, null, b] adds two references. It only appends; a caller
// that wants to replace the contents clears the target first.
void appendCopies(const QSharedPointer<AdHocConnection::PortReferenceList>& source,
    const QSharedPointer<AdHocConnection::PortReferenceList>& target)
{
    if (!source || !target)
    {
        return;
    }
    for (const QSharedPointer<PortReference>& reference : *source)
    {
        if (reference)
        {
            target->append(QSharedPointer<PortReference>(new PortReference(*reference)));
        }
    }
}
}

AdHocConnection::AdHocConnection(QString name, QString displayName, QString description, QString tiedValue,
    const QList<QPointF>& route, bool offPage)
    : NameGroup(name, displayName, description),
      tiedValue_(tiedValue),
      internalReferences_(new PortReferenceList()),
      externalReferences_(new PortReferenceList())
{
    // Both setters append, so this order puts the off-page placeholder before the route group.
    setOffPage(offPage);
    setRoute(route);
}

AdHocConnection::AdHocConnection(const AdHocConnection& other)
    : NameGroup(other),
      Extendable(other),
      isPresent_(other.isPresent_),
      tiedValue_(other.tiedValue_),
      internalReferences_(new PortReferenceList()),
      externalReferences_(new PortReferenceList())
{
    copyReferences(other);
}

AdHocConnection& AdHocConnection::operator=(const AdHocConnection& other)
{
    // Self-assignment must stop here, because the lists are cleared below before they are read.
    if (this != &other)
    {
        NameGroup::operator=(other);
        Extendable::operator=(other);
        isPresent_ = other.isPresent_;
        tiedValue_ = other.tiedValue_;
        // The setters accept null, and appendCopies() would silently drop the references if the
        // target list were missing.
        if (!internalReferences_)
        {
            internalReferences_.reset(new PortReferenceList());
        }
        if (!externalReferences_)
        {
            externalReferences_.reset(new PortReferenceList());
        }
        // Clearing in place keeps the list objects, so holders of a pointer from a getter see the
        // new contents.
        internalReferences_->clear();
        externalReferences_->clear();
        copyReferences(other);
    }
    return *this;
}

AdHocConnection::~AdHocConnection() = default;

QString AdHocConnection::getIsPresent() const { return isPresent_; }
void AdHocConnection::setIsPresent(const QString& isPresent) { isPresent_ = isPresent; }
QString AdHocConnection::getTiedValue() const { return tiedValue_; }
void AdHocConnection::setTiedValue(const QString& tiedValue) { tiedValue_ = tiedValue; }

QSharedPointer<AdHocConnection::PortReferenceList> AdHocConnection::getInternalPortReferences() const
{
    return internalReferences_;
}

void AdHocConnection::setInternalPortReferences(QSharedPointer<PortReferenceList> references)
{
    internalReferences_ = references;
}

QSharedPointer<AdHocConnection::PortReferenceList> AdHocConnection::getExternalPortReferences() const
{
    return externalReferences_;
}

void AdHocConnection::setExternalPortReferences(QSharedPointer<PortReferenceList> references)
{
    externalReferences_ = references;
}

QList<QPointF> AdHocConnection::getRoute() const
{
    QList<QPointF> route;
    for (const auto& member : VendorData::groupMembers(*getVendorExtensions(), ROUTE, POSITION))
    {
        // A matching name does not guarantee the type, so members that are not a CorvenaPosition
        // are passed over.
        if (const auto position = member.dynamicCast<CorvenaPosition>())
        {
            route.append(position->position());
        }
    }
    return route;
}

void AdHocConnection::setRoute(const QList<QPointF>& route)
{
    // Removal comes before the empty check, as an empty route would otherwise leave the old one in
    // place.
    VendorData::removeFirst(*getVendorExtensions(), ROUTE);
    if (route.isEmpty())
    {
        return;
    }
    QSharedPointer<CorvenaGroup> group(new CorvenaGroup(ROUTE));
    for (const QPointF& point : route)
    {
        group->addToGroup(QSharedPointer<VendorExtension>(new CorvenaPosition(point)));
    }
    getVendorExtensions()->append(group);
}

bool AdHocConnection::isOffPage() const
{
    // The mere presence of the extension is the flag; its content is not read.
    return !VendorData::findFirst(*getVendorExtensions(), OFF_PAGE).isNull();
}

void AdHocConnection::setOffPage(bool offPage)
{
    // Setting the flag twice adds no second placeholder. A duplicate would survive the single
    // removal and keep isOffPage() true after the flag was cleared.
    if (!offPage)
    {
        VendorData::removeFirst(*getVendorExtensions(), OFF_PAGE);
    }
    else if (!isOffPage())
    {
        getVendorExtensions()->append(QSharedPointer<VendorExtension>(new CorvenaPlaceholder(OFF_PAGE)));
    }
}

void AdHocConnection::copyReferences(const AdHocConnection& other)
{
    appendCopies(other.internalReferences_, internalReferences_);
    appendCopies(other.externalReferences_, externalReferences_);
}
