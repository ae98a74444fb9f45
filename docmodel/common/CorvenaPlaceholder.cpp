#include "CorvenaPlaceholder.h"

#include <QXmlStreamWriter>

CorvenaPlaceholder::CorvenaPlaceholder(const QString& name) : name_(name) {}

VendorExtension* CorvenaPlaceholder::clone() const { return new CorvenaPlaceholder(*this); }

QString CorvenaPlaceholder::type() const { return name_; }

void CorvenaPlaceholder::write(QXmlStreamWriter& writer) const
{
    writer.writeEmptyElement(name_);
    for (auto it = attributes_.cbegin(); it != attributes_.cend(); ++it)
    {
        writer.writeAttribute(it.key(), it.value());
    }
}

void CorvenaPlaceholder::setAttribute(const QString& attributeName, const QString& value)
{
    attributes_.insert(attributeName, value);
}

QString CorvenaPlaceholder::getAttributeValue(const QString& attributeName) const
{
    return attributes_.value(attributeName);
}
