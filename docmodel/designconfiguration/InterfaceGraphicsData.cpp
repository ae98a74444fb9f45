#include "InterfaceGraphicsData.h"

#include "RecordXml.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/CorvenaPosition.h>
#include <docmodel/common/XmlUtils.h>

#include <QDomElement>
#include <QXmlStreamWriter>

namespace
{
QSharedPointer<CorvenaPosition> copyOf(const QSharedPointer<CorvenaPosition>& position)
{
    return position ? QSharedPointer<CorvenaPosition>(new CorvenaPosition(position->position()))
                    : QSharedPointer<CorvenaPosition>();
}
}

InterfaceGraphicsData::InterfaceGraphicsData(const QString& name, const QPointF& position,
    const QVector2D& direction) :
    name_(name),
    position_(new CorvenaPosition(position)),
    direction_(direction)
{
}

InterfaceGraphicsData::InterfaceGraphicsData(const QDomNode& node) :
    name_(childText(node, QStringLiteral("corvena:name")))
{
    const QDomElement position = node.firstChildElement(QStringLiteral("corvena:position"));
    if (!position.isNull())
    {
        position_.reset(new CorvenaPosition(XmlUtils::parsePoint(position)));
    }
    const QDomElement direction = node.firstChildElement(QStringLiteral("corvena:direction"));
    if (!direction.isNull())
    {
        direction_ = QVector2D(XmlUtils::parsePoint(direction));
    }
}

InterfaceGraphicsData::InterfaceGraphicsData(const InterfaceGraphicsData& other) :
    VendorExtension(other),
    name_(other.name_),
    position_(copyOf(other.position_)),
    direction_(other.direction_)
{
}

InterfaceGraphicsData& InterfaceGraphicsData::operator=(const InterfaceGraphicsData& other)
{
    if (this != &other)
    {
        name_ = other.name_;
        position_ = copyOf(other.position_);
        direction_ = other.direction_;
    }
    return *this;
}

InterfaceGraphicsData::~InterfaceGraphicsData() = default;

InterfaceGraphicsData* InterfaceGraphicsData::clone() const { return new InterfaceGraphicsData(*this); }

QString InterfaceGraphicsData::type() const { return QStringLiteral("corvena:interfaceGraphics"); }

void InterfaceGraphicsData::write(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(type());
    writer.writeTextElement(QStringLiteral("corvena:name"), name_);
    if (position_)
    {
        position_->write(writer);
    }
    writer.writeEmptyElement(QStringLiteral("corvena:direction"));
    writer.writeAttribute(QStringLiteral("x"), QString::number(direction_.x(), 'g', 6));
    writer.writeAttribute(QStringLiteral("y"), QString::number(direction_.y(), 'g', 6));
    writer.writeEndElement();
}

QString InterfaceGraphicsData::getName() const { return name_; }
void InterfaceGraphicsData::setName(const QString& name) { name_ = name; }

QPointF InterfaceGraphicsData::getPosition() const
{
    return position_ ? position_->position() : QPointF();
}

void InterfaceGraphicsData::setPosition(const QPointF& position)
{
    if (!position_)
    {
        position_.reset(new CorvenaPosition(position));
    }
    position_->setPosition(position);
}

bool InterfaceGraphicsData::hasPosition() const
{
    return position_ && !position_->position().isNull();
}

QVector2D InterfaceGraphicsData::getDirection() const { return direction_; }
void InterfaceGraphicsData::setDirection(const QVector2D& direction) { direction_ = direction; }
bool InterfaceGraphicsData::hasDirection() const { return !direction_.isNull(); }
