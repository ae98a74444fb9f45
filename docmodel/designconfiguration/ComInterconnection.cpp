#include "ComInterconnection.h"

#include "SoftwareConnection.h"

#include <QXmlStreamWriter>

namespace
{
const SoftwareConnection::Names names{QStringLiteral("corvena:comConnection"),
    QStringLiteral("corvena:activeComInterface"), QStringLiteral("corvena:hierComInterface"),
    QStringLiteral("comRef")};
}

ComInterconnection::ComInterconnection() = default;

ComInterconnection::ComInterconnection(const QString& name, const QString& displayName, const QString& description,
    QSharedPointer<HierInterface> start, QSharedPointer<HierInterface> end)
{
    setName(name);
    setDisplayName(displayName);
    setDescription(description);
    setInterface(start);
    setInterface(end);
}

ComInterconnection::ComInterconnection(const ComInterconnection& other) :
    Interconnection(other),
    VendorExtension(other)
{
}

ComInterconnection& ComInterconnection::operator=(const ComInterconnection& other)
{
    if (this != &other)
    {
        Interconnection::operator=(other);
    }
    return *this;
}

ComInterconnection::ComInterconnection(const QDomNode& node)
{
    SoftwareConnection::readConnection(node, *this, names,
        [this](QSharedPointer<HierInterface> interface) { setInterface(interface); });
}

ComInterconnection::~ComInterconnection() = default;

ComInterconnection* ComInterconnection::clone() const { return new ComInterconnection(*this); }

QString ComInterconnection::type() const { return names.element; }

void ComInterconnection::write(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(names.element);
    SoftwareConnection::writeConnectionStart(writer, *this, names);
    writeEndInterface(writer);
    writer.writeEndElement();
}

void ComInterconnection::writeEndInterface(QXmlStreamWriter& writer) const
{
    SoftwareConnection::writeEndInterface(writer, getEndInterface(), names);
}

void ComInterconnection::setInterface(QSharedPointer<HierInterface> interface)
{
    SoftwareConnection::placeInterface(*this, interface);
}

QSharedPointer<HierInterface> ComInterconnection::getEndInterface() const
{
    return SoftwareConnection::endInterface(*this);
}
