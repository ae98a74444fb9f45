#include "CorvenaAttribute.h"

#include <QXmlStreamWriter>

namespace
{
const char* const HIERARCHY_NAMES[] = {"Flat", "Product", "Board", "Chip", "SoC", "IP"};
const char* const FIRMNESS_NAMES[] = {"Mutable", "Template", "Fixed"};
const char* const IMPLEMENTATION_NAMES[] = {"HW", "SW", "SYS"};

template <int count>
QString nameOf(const char* const (&names)[count], int value)
{
    return value >= 0 && value < count ? QLatin1String(names[value]) : QString();
}

template <int count>
int valueOf(const char* const (&names)[count], const QString& text)
{
    for (int i = 0; i < count; ++i)
    {
        if (text.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
        {
            return i;
        }
    }
    return count;
}

void writeIfSet(QXmlStreamWriter& writer, const QString& name, const QString& text)
{
    if (!text.isEmpty())
    {
        writer.writeTextElement(name, text);
    }
}
}

CorvenaAttribute::CorvenaAttribute() = default;

VendorExtension* CorvenaAttribute::clone() const { return new CorvenaAttribute(*this); }

QString CorvenaAttribute::type() const { return QStringLiteral("corvena:extensions"); }

void CorvenaAttribute::write(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(QStringLiteral("corvena:cvn_attributes"));
    writeIfSet(writer, QStringLiteral("corvena:cvn_productHier"), hierarchyToString(hierarchy_));
    writeIfSet(writer, QStringLiteral("corvena:cvn_implementation"), implementationToString(implementation_));
    writeIfSet(writer, QStringLiteral("corvena:cvn_firmness"), firmnessToString(firmness_));
    writer.writeEndElement();
}

CorvenaAttribute::ProductHierarchy CorvenaAttribute::getHierarchy() const { return hierarchy_; }
void CorvenaAttribute::setHierarchy(ProductHierarchy hierarchy) { hierarchy_ = hierarchy; }
CorvenaAttribute::Implementation CorvenaAttribute::getImplementation() const { return implementation_; }
void CorvenaAttribute::setImplementation(Implementation implementation) { implementation_ = implementation; }
CorvenaAttribute::Firmness CorvenaAttribute::getFirmness() const { return firmness_; }
void CorvenaAttribute::setFirmness(Firmness firmness) { firmness_ = firmness; }

QString CorvenaAttribute::hierarchyToString(ProductHierarchy hierarchy)
{
    return nameOf(HIERARCHY_NAMES, hierarchy);
}

QString CorvenaAttribute::firmnessToString(Firmness firmness) { return nameOf(FIRMNESS_NAMES, firmness); }

QString CorvenaAttribute::implementationToString(Implementation implementation)
{
    return nameOf(IMPLEMENTATION_NAMES, implementation);
}

CorvenaAttribute::ProductHierarchy CorvenaAttribute::hierarchyFrom(const QString& text)
{
    return static_cast<ProductHierarchy>(valueOf(HIERARCHY_NAMES, text));
}

CorvenaAttribute::Firmness CorvenaAttribute::firmnessFrom(const QString& text)
{
    return static_cast<Firmness>(valueOf(FIRMNESS_NAMES, text));
}

CorvenaAttribute::Implementation CorvenaAttribute::implementationFrom(const QString& text)
{
    return static_cast<Implementation>(valueOf(IMPLEMENTATION_NAMES, text));
}
