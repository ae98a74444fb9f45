/*
 * Holds the settings of one diagram column and writes them as attributes of a single empty
 * element. The width is bounded by the minimum width, but only at the moment setWidth() runs.
 * Raising the minimum therefore takes effect on the width only with the next setWidth() call.
 */
#include "ColumnDesc.h"

#include <QXmlStreamWriter>

#include <algorithm>

ColumnDesc::ColumnDesc() = default;

ColumnDesc::ColumnDesc(const QString& name, ColumnTypes::ColumnContentType contentType, unsigned int allowedItems,
    unsigned int width) :
    name_(name),
    contentType_(contentType),
    allowedItems_(allowedItems),
    width_(width),
    minimumWidth_(static_cast<int>(width))
{
}

ColumnDesc::~ColumnDesc() = default;

ColumnDesc* ColumnDesc::clone() const { return new ColumnDesc(*this); }

QString ColumnDesc::type() const { return QStringLiteral("corvena:column"); }

void ColumnDesc::write(QXmlStreamWriter& writer) const
{
    writer.writeEmptyElement(type());
    writer.writeAttribute(QStringLiteral("name"), name_);
    // Stored as a number, so COMPONENTS appears as 2; reordering the enumerators would change the
    // meaning of saved files.
    writer.writeAttribute(QStringLiteral("contentType"), QString::number(static_cast<int>(contentType_)));
    // A combination of item bits: interfaces and components together give 1 + 2 = 3.
    writer.writeAttribute(QStringLiteral("allowedItems"), QString::number(allowedItems_));
    writer.writeAttribute(QStringLiteral("minWidth"), QString::number(static_cast<unsigned int>(minimumWidth_)));
    writer.writeAttribute(QStringLiteral("width"), QString::number(width_));
    writer.writeAttribute(QStringLiteral("x"), QString::number(position_));
}

QString ColumnDesc::name() const { return name_; }
void ColumnDesc::setName(const QString& name) { name_ = name; }
ColumnTypes::ColumnContentType ColumnDesc::getContentType() const { return contentType_; }
void ColumnDesc::setContentType(ColumnTypes::ColumnContentType contentType) { contentType_ = contentType; }
unsigned int ColumnDesc::getAllowedItems() const { return allowedItems_; }
void ColumnDesc::setAllowedItems(unsigned int allowedItems) { allowedItems_ = allowedItems; }
unsigned int ColumnDesc::getWidth() const { return width_; }

void ColumnDesc::setWidth(unsigned int width)
{
    // With a minimum of 119, a width of 80 becomes 119 and 200 stays 200. The cast gives std::max
    // two arguments of one type.
    width_ = std::max(width, static_cast<unsigned int>(minimumWidth_));
}

void ColumnDesc::setMinimumWidth(int minimumWidth) { minimumWidth_ = minimumWidth; }
unsigned int ColumnDesc::getPosition() const { return position_; }
void ColumnDesc::setPosition(unsigned int position) { position_ = position; }
