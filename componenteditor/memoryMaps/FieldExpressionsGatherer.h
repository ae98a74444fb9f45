#pragma once

#include <QSharedPointer>
#include <QStringList>

class Field;

// Lists the expressions of a field, so that the references they hold can be counted when the
// field enters or leaves the component.
class FieldExpressionsGatherer
{
public:
    FieldExpressionsGatherer() = default;
    virtual ~FieldExpressionsGatherer() = default;

    // Bit offset, bit width, presence, reset value and reset mask, then the minimum and the
    // maximum of a write value constraint when the field has one; empty texts are kept.
    QStringList getExpressions(QSharedPointer<Field> field) const;
};
