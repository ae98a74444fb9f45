#include "CorvenaGroup.h"

#include <QXmlStreamWriter>

CorvenaGroup::CorvenaGroup(const QString& name) : name_(name) {}

CorvenaGroup::CorvenaGroup(const CorvenaGroup& other) : VendorExtension(other), name_(other.name_)
{
    for (const QSharedPointer<VendorExtension>& member : other.members_)
    {
        members_.append(QSharedPointer<VendorExtension>(member->clone()));
    }
}

VendorExtension* CorvenaGroup::clone() const { return new CorvenaGroup(*this); }

QString CorvenaGroup::type() const { return name_; }

void CorvenaGroup::write(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(name_);
    for (const QSharedPointer<VendorExtension>& member : members_)
    {
        member->write(writer);
    }
    writer.writeEndElement();
}

void CorvenaGroup::addToGroup(QSharedPointer<VendorExtension> extension)
{
    if (extension && !members_.contains(extension))
    {
        members_.append(extension);
    }
}

void CorvenaGroup::removeFromGroup(QSharedPointer<VendorExtension> extension)
{
    members_.removeOne(extension);
}

QList<QSharedPointer<VendorExtension>> CorvenaGroup::getByType(const QString& type) const
{
    QList<QSharedPointer<VendorExtension>> found;
    for (const QSharedPointer<VendorExtension>& member : members_)
    {
        if (member->type() == type)
        {
            found.append(member);
        }
    }
    return found;
}
