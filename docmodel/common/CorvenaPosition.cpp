#include "CorvenaPosition.h"

#include <QXmlStreamWriter>

CorvenaPosition::CorvenaPosition(const QPointF& position) : position_(position) {}

VendorExtension* CorvenaPosition::clone() const { return new CorvenaPosition(*this); }

QString CorvenaPosition::type() const { return QStringLiteral("corvena:position"); }

void CorvenaPosition::write(QXmlStreamWriter& writer) const
{
    writer.writeEmptyElement(type());
    writer.writeAttribute(QStringLiteral("x"), QString::number(static_cast<qint64>(position_.x())));
    writer.writeAttribute(QStringLiteral("y"), QString::number(static_cast<qint64>(position_.y())));
}

QPointF CorvenaPosition::position() const { return position_; }
void CorvenaPosition::setPosition(const QPointF& position) { position_ = position; }
