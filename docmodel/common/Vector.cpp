/*
 * Passes both bounds on to the Range base as they come.
 */
#include "Vector.h"

Vector::Vector(const QString& left, const QString& right) : Range(left, right) {}

Vector::~Vector() = default;
