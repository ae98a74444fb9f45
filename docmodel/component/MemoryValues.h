#pragma once

#include <docmodel/common/AccessTypes.h>
#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/ExpressionParser.h>

#include <QString>

// The conversions with which the memory validators judge expressions: each evaluates the
// expression and converts the result in base 10.
namespace MemoryValues
{

// Unsigned 64-bit; ok tells whether the result was such a number.
quint64 toUnsigned(const ExpressionParser& parser, const QString& expression, bool* ok);

// Signed 64-bit; a result that is no such number gives 0.
qint64 toSigned(const ExpressionParser& parser, const QString& expression);

// Signed 32-bit; ok, when given, tells whether the result was such a number (0 otherwise).
int toInt(const ExpressionParser& parser, const QString& expression, bool* ok = nullptr);

// The last address of an extent of count units from first: first + count - 1. False when that
// does not fit in signed 64 bits.
bool lastAddress(qint64 first, qint64 count, qint64* last);

// A name is valid when it holds something other than white space.
bool isValidName(const QString& name);

// A presence is valid when it is empty or evaluates to the 32-bit integer 0 or 1.
bool isValidIsPresent(const ExpressionParser& parser, const QString& isPresent);

// Whether first + count stays at or below limit, without overflow.
bool endsWithin(qint64 first, qint64 count, qint64 limit);

// Whether an element of the inner access may stand in a container of the outer access; an
// access that is not given allows any inside, and inside takes the container's.
bool accessFitsWithin(AccessTypes::Access inner, AccessTypes::Access outer);

// The address unit bits of a memory map or address space, 8 when they are not given. The
// validators and the component editor both take them from here.
DOCMODEL_EXPORT QString addressUnitBitsOf(const QString& given);

}
