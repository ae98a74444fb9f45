/*
 * Keeps three states, so that a value not given stays distinct from false: as a bool both are
 * false, as text they differ.
 */
#include "BooleanValue.h"

void BooleanValue::setValue(bool value) { state_ = value ? BOOL_TRUE : BOOL_FALSE; }

void BooleanValue::setUnspecified() { state_ = BOOL_UNSPECIFIED; }

bool BooleanValue::toBool() const { return state_ == BOOL_TRUE; }

QString BooleanValue::toString() const
{
    switch (state_)
    {
    case BOOL_TRUE:
        return QStringLiteral("true");
    case BOOL_FALSE:
        return QStringLiteral("false");
    default:
        return QString();
    }
}
