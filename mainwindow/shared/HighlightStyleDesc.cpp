/*
 * Takes a highlight style out of a QVariant and streams it in a fixed field order, which is the
 * stored format.
 */
#include "HighlightStyleDesc.h"

HighlightStyleDesc HighlightStyleDesc::fromVariant(const QVariant& value)
{
    if (value.canConvert<HighlightStyleDesc>())
    {
        return value.value<HighlightStyleDesc>();
    }
    return HighlightStyleDesc();
}

// Both operators must keep the same fields in the same order, or styles stored earlier are
// misread.
QDataStream& operator<<(QDataStream& stream, const HighlightStyleDesc& style)
{
    return stream << style.color << style.bold << style.italic;
}

QDataStream& operator>>(QDataStream& stream, HighlightStyleDesc& style)
{
    return stream >> style.color >> style.bold >> style.italic;
}

void registerHighlightStyleType()
{
    qRegisterMetaType<HighlightStyleDesc>("HighlightStyleDesc");
    qRegisterMetaTypeStreamOperators<HighlightStyleDesc>("HighlightStyleDesc");
}
