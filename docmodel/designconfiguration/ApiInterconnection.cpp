/*
 * Connects two API interfaces and adds an imported flag to what a general interconnection stores.
 * Reading, writing and the choice of which end an interface takes are delegated to the
 * SoftwareConnection helpers, which get this class's element names through one shared constant.
 * Interfaces set by the constructors also go through setInterface(), so the placing rule is the
 * same however a connection is built.
 */
#include "ApiInterconnection.h"

#include "SoftwareConnection.h"

#include <QDomElement>
#include <QXmlStreamWriter>

namespace
{
// Used for reading as well as writing, so a changed name affects both alike, and files holding the
// former name no longer match.
const SoftwareConnection::Names names{QStringLiteral("corvena:apiConnection"),
    QStringLiteral("corvena:activeApiInterface"), QStringLiteral("corvena:hierApiInterface"),
    QStringLiteral("apiRef")};
}

ApiInterconnection::ApiInterconnection() = default;

ApiInterconnection::ApiInterconnection(const QString& name, const QString& displayName, const QString& description,
    QSharedPointer<HierInterface> start, QSharedPointer<HierInterface> end, bool imported) :
    imported_(imported)
{
    setName(name);
    setDisplayName(displayName);
    setDescription(description);
    // The start has to be placed before the end: of two instance interfaces, the first one placed
    // takes the free start.
    setInterface(start);
    setInterface(end);
}

// Both bases are named because a hand-written copy constructor would otherwise default-construct
// them and drop the copied connection data.
ApiInterconnection::ApiInterconnection(const ApiInterconnection& other) :
    Interconnection(other),
    VendorExtension(other),
    imported_(other.imported_)
{
}

ApiInterconnection& ApiInterconnection::operator=(const ApiInterconnection& other)
{
    if (this != &other)
    {
        Interconnection::operator=(other);
        imported_ = other.imported_;
    }
    return *this;
}

ApiInterconnection::ApiInterconnection(const QDomNode& node)
{
    SoftwareConnection::readConnection(node, *this, names,
        [this](QSharedPointer<HierInterface> interface) { setInterface(interface); });
    // The presence of the element alone sets the flag; its content is not looked at. write()
    // mirrors this by leaving the element out when the flag is false.
    imported_ = !node.firstChildElement(QStringLiteral("corvena:imported")).isNull();
}

ApiInterconnection::~ApiInterconnection() = default;

ApiInterconnection* ApiInterconnection::clone() const { return new ApiInterconnection(*this); }

QString ApiInterconnection::type() const { return names.element; }

void ApiInterconnection::write(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(names.element);
    SoftwareConnection::writeConnectionStart(writer, *this, names);
    writeEndInterface(writer);
    if (imported_)
    {
        writer.writeEmptyElement(QStringLiteral("corvena:imported"));
    }
    writer.writeEndElement();
}

void ApiInterconnection::writeEndInterface(QXmlStreamWriter& writer) const
{
    SoftwareConnection::writeEndInterface(writer, getEndInterface(), names);
}

bool ApiInterconnection::isImported() const { return imported_; }
void ApiInterconnection::setImported(bool imported) { imported_ = imported; }

void ApiInterconnection::setInterface(QSharedPointer<HierInterface> interface)
{
    SoftwareConnection::placeInterface(*this, interface);
}

QSharedPointer<HierInterface> ApiInterconnection::getEndInterface() const
{
    return SoftwareConnection::endInterface(*this);
}
