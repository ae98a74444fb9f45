#include "CorvenaValue.h"

#include <QXmlStreamWriter>

CorvenaValue::CorvenaValue(const QString& name, const QString& value) : name_(name), value_(value) {}

VendorExtension* CorvenaValue::clone() const { return new CorvenaValue(*this); }

QString CorvenaValue::type() const { return name_; }

void CorvenaValue::write(QXmlStreamWriter& writer) const
{
    writer.writeTextElement(name_, value_);
}

QString CorvenaValue::value() const { return value_; }
void CorvenaValue::setValue(const QString& value) { value_ = value; }
