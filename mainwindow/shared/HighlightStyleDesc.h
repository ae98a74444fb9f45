#pragma once

#include <QColor>
#include <QDataStream>
#include <QMetaType>
#include <QVariant>

// Colour, weight and slant of one highlight style of the code editors, stored in the settings
// as a value of its own type.
struct HighlightStyleDesc
{
    QColor color = QColor(Qt::black);
    bool bold = false;
    bool italic = false;

    // The style a settings value holds: a value of this type is copied, another one converted
    // where the meta-type system can, and anything else gives the default style.
    static HighlightStyleDesc fromVariant(const QVariant& value);
};

Q_DECLARE_METATYPE(HighlightStyleDesc)

QDataStream& operator<<(QDataStream& stream, const HighlightStyleDesc& style);
QDataStream& operator>>(QDataStream& stream, HighlightStyleDesc& style);

// Makes the type known to the meta-type system and its stream operators to the settings, under
// the name "HighlightStyleDesc". Calling it again does no harm.
void registerHighlightStyleType();
