/*
 * Checks an address space along two parallel paths. validate gives a yes or no and stops at the
 * first failure, while findErrorsIn goes through the same aspects in the same order and adds a
 * message for each problem. Both rest on the same small hasValid functions, so a rule changed
 * there changes the verdict and the messages together. Segments and parameters are the exception:
 * each path has its own loop, and those loops must be kept in step by hand. Values are texts that
 * the shared expression parser evaluates, and a MemoryReserve made for each pass collects the
 * segment areas to find overlaps.
 */
#include "AddressSpaceValidator.h"

#include "MemoryReserve.h"
#include "MemoryValues.h"

#include <QObject>
#include <QSet>

namespace
{
// Used as the context for things inside the space, such as segments, parameters and the local map.
// Messages about the space itself name the caller's context instead.
QString spaceContextOf(QSharedPointer<AddressSpace> addressSpace)
{
    return QStringLiteral("address space ") + addressSpace->name();
}
}

AddressSpaceValidator::AddressSpaceValidator(QSharedPointer<ExpressionParser> expressionParser,
                                             QSharedPointer<MemoryMapBaseValidator> localMemoryMapValidator,
                                             QSharedPointer<ParameterValidator2014> parameterValidator)
    : expressionParser_(expressionParser),
      localMemoryMapValidator_(localMemoryMapValidator),
      parameterValidator_(parameterValidator)
{
}

AddressSpaceValidator::~AddressSpaceValidator() = default;

bool AddressSpaceValidator::validate(QSharedPointer<AddressSpace> addressSpace) const
{
    // The && chain stops at the first failure, so the segments are looked at only after the range
    // of the space has proved valid.
    return hasValidName(addressSpace->name()) && hasValidIsPresent(addressSpace->getIsPresent()) &&
           hasValidRange(addressSpace) && hasValidWidth(addressSpace) &&
           hasValidSegments(addressSpace) && hasValidAddressUnitBits(addressSpace) &&
           hasValidLocalMemoryMap(addressSpace) && hasValidParameters(addressSpace);
}

void AddressSpaceValidator::findErrorsIn(QVector<QString>& errors,
                                         QSharedPointer<AddressSpace> addressSpace,
                                         const QString& context) const
{
    // Every step runs whatever the earlier ones found, so one call can report several problems.
    // Messages are appended, and entries already in the list stay.
    findErrorsInName(errors, addressSpace, context);
    findErrorsInIsPresent(errors, addressSpace, context);
    findErrorsInRange(errors, addressSpace, context);
    findErrorsInWidth(errors, addressSpace, context);
    findErrorsInSegments(errors, addressSpace, context);
    findErrorsInAddressUnitBits(errors, addressSpace, context);
    findErrorsInLocalMemoryMap(errors, addressSpace, context);
    findErrorsInParameters(errors, addressSpace, context);
}

bool AddressSpaceValidator::hasValidName(const QString& name) const
{
    return MemoryValues::isValidName(name);
}

bool AddressSpaceValidator::hasValidIsPresent(const QString& expression) const
{
    return MemoryValues::isValidIsPresent(*expressionParser_, expression);
}

bool AddressSpaceValidator::hasValidRange(QSharedPointer<AddressSpace> addressSpace) const
{
    if (addressSpace->getRange().isEmpty())
        return false;

    bool ok = false;
    const quint64 range = MemoryValues::toUnsigned(*expressionParser_, addressSpace->getRange(), &ok);
    // A range needs two things: the text must convert, and the value must not be 0. A range of "0"
    // therefore converts and is still refused, as a space without addresses.
    return ok && range != 0;
}

bool AddressSpaceValidator::hasValidWidth(QSharedPointer<AddressSpace> addressSpace) const
{
    if (addressSpace->getWidth().isEmpty())
        return false;

    bool ok = false;
    // Only the success of the conversion counts and the value is dropped. Unlike the range, a
    // width of 0 is accepted.
    MemoryValues::toUnsigned(*expressionParser_, addressSpace->getWidth(), &ok);
    return ok;
}

bool AddressSpaceValidator::segmentHasValidAddressOffset(QSharedPointer<Segment> segment) const
{
    // An empty text is refused up front, since the offset is mandatory. An offset of 0 is fine, as
    // it places the segment at the start of the space.
    if (segment->getAddressOffset().isEmpty())
        return false;

    bool ok = false;
    MemoryValues::toUnsigned(*expressionParser_, segment->getAddressOffset(), &ok);
    return ok;
}

bool AddressSpaceValidator::segmentHasValidRange(QSharedPointer<Segment> segment) const
{
    if (segment->getRange().isEmpty())
        return false;

    bool ok = false;
    // No test against 0 is made here, unlike for the range of the space; how the segment lies in
    // the space is judged by segmentIsContained.
    MemoryValues::toUnsigned(*expressionParser_, segment->getRange(), &ok);
    return ok;
}

// Does two jobs: it returns whether the segment ends within the space, and it also records the
// segment's area in reserve. Skipping the call for a segment therefore also takes that segment out
// of the overlap check.
bool AddressSpaceValidator::segmentIsContained(QSharedPointer<Segment> segment, qint64 spaceRange,
                                               MemoryReserve& reserve) const
{
    const qint64 offset = MemoryValues::toSigned(*expressionParser_, segment->getAddressOffset());
    const qint64 range = MemoryValues::toSigned(*expressionParser_, segment->getRange());
    qint64 last = 0;
    // An area is recorded only when a last address could be worked out, since last holds nothing
    // useful otherwise. The containment verdict below is given in either case.
    if (MemoryValues::lastAddress(offset, range, &last))
        reserve.addArea(segment->name(), offset, last);
    return MemoryValues::endsWithin(offset, range, spaceRange);
}

bool AddressSpaceValidator::hasValidSegments(QSharedPointer<AddressSpace> addressSpace) const
{
    if (addressSpace->getSegments()->isEmpty())
        return true;

    // Evaluated once before the loop, as it is the same for all segments. No success flag is asked
    // for: validate has already passed the range through hasValidRange, but a direct caller of
    // this function has not.
    const qint64 spaceRange = MemoryValues::toSigned(*expressionParser_, addressSpace->getRange());
    QSet<QString> names;
    MemoryReserve reserve;
    for (const QSharedPointer<Segment>& segment : *addressSpace->getSegments())
    {
        // Null entries are passed over and do not count as errors; the error path does the same.
        if (!segment)
            continue;
        // The order matters: offset and range are known to convert before segmentIsContained
        // evaluates them again and adds the area to reserve.
        if (names.contains(segment->name()) || !hasValidName(segment->name()) ||
            !hasValidIsPresent(segment->getIsPresent()) || !segmentHasValidAddressOffset(segment) ||
            !segmentHasValidRange(segment) || !segmentIsContained(segment, spaceRange, reserve))
        {
            return false;
        }
        names.insert(segment->name());
    }
    // Overlap can be judged only now, when all areas are collected, because segments may be listed
    // in any order and any two of them can collide.
    return !reserve.hasOverlap();
}

bool AddressSpaceValidator::hasValidAddressUnitBits(QSharedPointer<AddressSpace> addressSpace) const
{
    // The unit bits are optional, so an empty text is valid here, whereas an empty range or width
    // is not.
    if (addressSpace->getAddressUnitBits().isEmpty())
        return true;

    bool ok = false;
    MemoryValues::toUnsigned(*expressionParser_, addressSpace->getAddressUnitBits(), &ok);
    return ok;
}

QString AddressSpaceValidator::localMemoryMapAddressUnitBits(
    QSharedPointer<AddressSpace> addressSpace) const
{
    // Both the verdict and the error path take the bits from here, so the local map is judged with
    // the same unit size in each.
    return MemoryValues::addressUnitBitsOf(addressSpace->getAddressUnitBits());
}

bool AddressSpaceValidator::hasValidLocalMemoryMap(QSharedPointer<AddressSpace> addressSpace) const
{
    // The map is optional. Returning early also keeps a null map from reaching the map validator.
    if (!addressSpace->hasLocalMemoryMap())
        return true;
    return localMemoryMapValidator_->validate(addressSpace->getLocalMemoryMap(),
                                              localMemoryMapAddressUnitBits(addressSpace));
}

bool AddressSpaceValidator::hasValidParameters(QSharedPointer<AddressSpace> addressSpace) const
{
    QSet<QString> names;
    for (const QSharedPointer<Parameter>& parameter : *addressSpace->getParameters())
    {
        if (!parameter)
            continue;
        // A repeated name fails the whole space even if each parameter is valid by itself. The
        // comparison is exact, so names that differ in case count as different.
        if (names.contains(parameter->name()) || !parameterValidator_->validate(parameter))
            return false;
        names.insert(parameter->name());
    }
    return true;
}

QSharedPointer<MemoryMapBaseValidator> AddressSpaceValidator::getLocalMemoryMapValidator()
{
    // Returns the shared validator itself, so settings changed on it also apply to later checks
    // made here.
    return localMemoryMapValidator_;
}

void AddressSpaceValidator::findErrorsInName(QVector<QString>& errors,
                                             QSharedPointer<AddressSpace> addressSpace,
                                             const QString& context) const
{
    // Reuses the function that validate calls, as do the checks of isPresent, range, width and
    // unit bits, so the messages cannot disagree with the verdict.
    if (!hasValidName(addressSpace->name()))
    {
        errors.append(QObject::tr("Invalid name specified for address space %1 within %2")
                          .arg(addressSpace->name())
                          .arg(context));
    }
}

void AddressSpaceValidator::findErrorsInIsPresent(QVector<QString>& errors,
                                                  QSharedPointer<AddressSpace> addressSpace,
                                                  const QString& context) const
{
    if (!hasValidIsPresent(addressSpace->getIsPresent()))
    {
        errors.append(QObject::tr("Invalid isPresent set for address space %1 within %2")
                          .arg(addressSpace->name())
                          .arg(context));
    }
}

void AddressSpaceValidator::findErrorsInRange(QVector<QString>& errors,
                                              QSharedPointer<AddressSpace> addressSpace,
                                              const QString& context) const
{
    if (!hasValidRange(addressSpace))
    {
        errors.append(QObject::tr("Invalid range set for address space %1 within %2")
                          .arg(addressSpace->name())
                          .arg(context));
    }
}

void AddressSpaceValidator::findErrorsInWidth(QVector<QString>& errors,
                                              QSharedPointer<AddressSpace> addressSpace,
                                              const QString& context) const
{
    if (!hasValidWidth(addressSpace))
    {
        errors.append(QObject::tr("Invalid width set for address space %1 within %2")
                          .arg(addressSpace->name())
                          .arg(context));
    }
}

// The context parameter is unnamed because it is not used: segment messages name the address space
// they lie in, not what holds the space.
void AddressSpaceValidator::findErrorsInSegments(QVector<QString>& errors,
                                                 QSharedPointer<AddressSpace> addressSpace,
                                                 const QString&) const
{
    if (addressSpace->getSegments()->isEmpty())
        return;

    const QString spaceContext = spaceContextOf(addressSpace);
    const qint64 spaceRange = MemoryValues::toSigned(*expressionParser_, addressSpace->getRange());
    QSet<QString> names;
    // Keeps a repeated name to one message. With three segments named "a", the first only enters
    // names, the second is reported and enters reportedNames, and the third is silent.
    QSet<QString> reportedNames;
    MemoryReserve reserve;
    for (const QSharedPointer<Segment>& segment : *addressSpace->getSegments())
    {
        if (!segment)
            continue;
        const QString name = segment->name();
        if (names.contains(name) && !reportedNames.contains(name))
        {
            errors.append(QObject::tr("Name %1 of segments in %2 is not unique")
                              .arg(name)
                              .arg(spaceContext));
            reportedNames.insert(name);
        }
        names.insert(name);

        if (!hasValidName(name))
        {
            errors.append(QObject::tr("Invalid name specified for segment %1 within %2")
                              .arg(name)
                              .arg(spaceContext));
        }
        if (!hasValidIsPresent(segment->getIsPresent()))
        {
            errors.append(QObject::tr("Invalid isPresent set for segment %1 within %2")
                              .arg(name)
                              .arg(spaceContext));
        }
        // The checks do not exclude one another. A segment with an empty offset is reported here
        // and still goes on to the range and containment checks, so it can give more than one
        // message.
        if (!segmentHasValidAddressOffset(segment))
        {
            errors.append(QObject::tr("Invalid address offset set for segment %1 within %2")
                              .arg(name)
                              .arg(spaceContext));
        }
        if (!segmentHasValidRange(segment))
        {
            errors.append(QObject::tr("Invalid range set for segment %1 within %2")
                              .arg(name)
                              .arg(spaceContext));
        }
        // Called for every non-null segment, even one that failed above, because the call also
        // feeds reserve for the overlap check after the loop.
        if (!segmentIsContained(segment, spaceRange, reserve))
        {
            errors.append(QObject::tr("Segment %1 is not contained within %2")
                              .arg(name)
                              .arg(spaceContext));
        }
    }
    // Has to follow the loop, since an area added later would be missing from the comparison.
    reserve.findErrorsInOverlap(errors, QStringLiteral("Segments"), spaceContext);
}

void AddressSpaceValidator::findErrorsInAddressUnitBits(QVector<QString>& errors,
                                                        QSharedPointer<AddressSpace> addressSpace,
                                                        const QString& context) const
{
    if (!hasValidAddressUnitBits(addressSpace))
    {
        errors.append(QObject::tr("Invalid address unit bits set for address space %1 within %2")
                          .arg(addressSpace->name())
                          .arg(context));
    }
}

void AddressSpaceValidator::findErrorsInLocalMemoryMap(QVector<QString>& errors,
                                                       QSharedPointer<AddressSpace> addressSpace,
                                                       const QString&) const
{
    if (addressSpace->hasLocalMemoryMap())
    {
        // The map's messages name this address space as their context, so the reader can tell
        // which local map is meant.
        localMemoryMapValidator_->findErrorsIn(errors, addressSpace->getLocalMemoryMap(),
                                               localMemoryMapAddressUnitBits(addressSpace),
                                               spaceContextOf(addressSpace));
    }
}

void AddressSpaceValidator::findErrorsInParameters(QVector<QString>& errors,
                                                   QSharedPointer<AddressSpace> addressSpace,
                                                   const QString&) const
{
    const QString spaceContext = spaceContextOf(addressSpace);
    QSet<QString> names;
    for (const QSharedPointer<Parameter>& parameter : *addressSpace->getParameters())
    {
        if (!parameter)
            continue;
        // Each repeat is reported, unlike for segments: three parameters named "p" give two
        // messages, for the second and the third.
        if (names.contains(parameter->name()))
        {
            errors.append(QObject::tr("Name %1 of parameters in %2 is not unique.")
                              .arg(parameter->name())
                              .arg(spaceContext));
        }
        names.insert(parameter->name());
        // Runs for repeated names too, so a duplicate parameter still has its own errors listed.
        parameterValidator_->findErrorsIn(errors, parameter, spaceContext);
    }
}
