/*
 * Carries one port of the model into its VHDL declaration. The constructor copies type, direction
 * and bounds as given; the range and default that write() prints come from setRangeText() and
 * setDefaultLiteral(), so the bounds alone put no range into the file.
 */
#include "VhdlPort.h"

#include "VhdlGeneral.h"

#include <docmodel/component/Port.h>

#include <QTextStream>

VhdlPort::VhdlPort(QSharedPointer<Port> port, const QStringList& viewNames) :
    VhdlTypedObject(port->name(), vhdlPortTypeName(*port, viewNames), port->getDefaultValue(), port->description()),
    direction_(port->getDirection()),
    leftBound_(port->getLeftBound()),
    rightBound_(port->getRightBound())
{
}

void VhdlPort::write(QTextStream& stream) const
{
    // The mark covers the rest of the line, and write() adds no separator or line end.
    if (commented_)
    {
        stream << "-- ";
    }
    stream << vhdlPadded(getVhdlLegalName()) << " : " << DirectionTypes::direction2Str(direction_) << " "
           << getType() << rangeText_;
    if (!defaultLiteral_.isEmpty())
    {
        stream << " := " << defaultLiteral_;
    }
}

QString VhdlPort::getLeftBound() const { return leftBound_; }
QString VhdlPort::getRightBound() const { return rightBound_; }
void VhdlPort::setCommented(bool commented) { commented_ = commented; }
bool VhdlPort::isCommented() const { return commented_; }
DirectionTypes::Direction VhdlPort::getDirection() const { return direction_; }
void VhdlPort::setRangeText(const QString& range) { rangeText_ = range; }
void VhdlPort::setDefaultLiteral(const QString& literal) { defaultLiteral_ = literal; }

void VhdlPort::setIndexing(qint64 offset, bool ascending)
{
    // With offset -4 the model's bits -4 to 3 become the indices 0 to 7.
    indexOffset_ = offset;
    ascending_ = ascending;
}

qint64 VhdlPort::indexOffset() const { return indexOffset_; }
bool VhdlPort::isAscending() const { return ascending_; }
