/*
 * Reads an API interface from the child elements of its node, writes it back in a fixed order, and
 * checks its name and API type. The reading constructor accepts the children in any order and
 * passes over names it doesn't know. The two isValid() overloads apply the same conditions, one
 * for a plain answer and one that also collects messages, so they have to change together.
 */
#include "ApiInterface.h"

#include "RecordXml.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/XmlUtils.h>

#include <QCoreApplication>
#include <QDomNode>
#include <QXmlStreamWriter>

ApiInterface::ApiInterface() = default;

ApiInterface::ApiInterface(const QDomNode& node)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        const QString name = child.nodeName();
        // Fetched for every child, though the API type and the position are read from the node
        // itself.
        const QString text = elementText(child);
        if (name == QLatin1String("ipxact:name"))
        {
            // A repeated element simply overwrites the earlier value, so the last one counts; this
            // goes for the other branches too.
            setName(text);
        }
        else if (name == QLatin1String("ipxact:displayName"))
        {
            setDisplayName(text);
        }
        else if (name == QLatin1String("ipxact:description"))
        {
            setDescription(text);
        }
        else if (name == QLatin1String("corvena:apiType"))
        {
            apiType_ = RecordXml::readVlnvAttributes(child, VLNV::APIDEFINITION);
        }
        else if (name == QLatin1String("corvena:dependencyDirection"))
        {
            // Text that names no known direction falls back to provider, the same value the field
            // starts with.
            dependencyDirection_ = str2DependencyDirection(XmlUtils::collapseWhiteSpace(text), DEPENDENCY_PROVIDER);
        }
        else if (name == QLatin1String("corvena:position"))
        {
            defaultPosition_ = XmlUtils::parsePoint(child);
        }
    }
}

ApiInterface::~ApiInterface() = default;

ApiInterface* ApiInterface::clone() const { return new ApiInterface(*this); }

// Also the tag that write() opens, so changing it changes the stored format.
QString ApiInterface::type() const { return QStringLiteral("corvena:apiInterface"); }

void ApiInterface::write(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(type());
    writer.writeTextElement(QStringLiteral("ipxact:name"), name());
    if (!displayName().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:displayName"), displayName());
    }
    if (!description().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:description"), description());
    }
    RecordXml::writeVlnvElement(writer, QStringLiteral("corvena:apiType"), apiType_);
    writer.writeTextElement(QStringLiteral("corvena:dependencyDirection"), dependencyDirection2Str(dependencyDirection_));
    // A QPointF is null when both coordinates are 0, so (0, 0) is not written. Nothing is lost, as
    // a missing element leaves the default of (0, 0) on reading; (0, 40) is written.
    if (!defaultPosition_.isNull())
    {
        RecordXml::writeWholePoint(writer, QStringLiteral("corvena:position"), defaultPosition_);
    }
    writer.writeEndElement();
}

const VLNV& ApiInterface::getApiType() const { return apiType_; }
void ApiInterface::setApiType(const VLNV& vlnv) { apiType_ = vlnv; }
DependencyDirection ApiInterface::getDependencyDirection() const { return dependencyDirection_; }
void ApiInterface::setDependencyDirection(DependencyDirection direction) { dependencyDirection_ = direction; }
const QPointF& ApiInterface::getDefaultPos() const { return defaultPosition_; }
void ApiInterface::setDefaultPos(const QPointF& position) { defaultPosition_ = position; }

bool ApiInterface::isValid() const
{
    // An interface without an API type is acceptable; only a type that is set but incomplete or
    // malformed fails.
    return !name().isEmpty() && (apiType_.isEmpty() || apiType_.isValid());
}

bool ApiInterface::isValid(QStringList& errors, const QString& context) const
{
    // The list may already hold messages from other checks, so the result depends on growth alone:
    // with 2 entries before and 2 after, this interface is valid.
    const int errorCount = errors.size();
    const QString ownContext = QCoreApplication::translate("ApiInterface", "API interface '%1'").arg(name());
    if (name().isEmpty())
    {
        errors.append(QCoreApplication::translate("ApiInterface", "No name specified for an API interface in %1")
                          .arg(context));
    }
    if (!apiType_.isEmpty() && !apiType_.isValid())
    {
        errors.append(QCoreApplication::translate("ApiInterface", "Invalid API type set in %1").arg(ownContext));
    }
    return errors.size() == errorCount;
}
