#include "CorvenaArray.h"

#include <QXmlStreamWriter>

CorvenaArray::CorvenaArray(const QString& left, const QString& right) : left_(left), right_(right) {}

VendorExtension* CorvenaArray::clone() const { return new CorvenaArray(*this); }

QString CorvenaArray::type() const { return QStringLiteral("corvena:array"); }

void CorvenaArray::write(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(type());
    writer.writeTextElement(QStringLiteral("corvena:left"), left_);
    writer.writeTextElement(QStringLiteral("corvena:right"), right_);
    writer.writeEndElement();
}

QString CorvenaArray::getLeft() const { return left_; }
void CorvenaArray::setLeft(const QString& left) { left_ = left; }
QString CorvenaArray::getRight() const { return right_; }
void CorvenaArray::setRight(const QString& right) { right_ = right; }
