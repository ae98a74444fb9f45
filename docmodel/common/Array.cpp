/*
 * Passes both bounds to Range and adds no state.
 */
#include "Array.h"

Array::Array(const QString& left, const QString& right) : Range(left, right) {}

Array::~Array() = default;
