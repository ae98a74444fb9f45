/*
 * Judges a map in two parallel ways: validate() stops at the first failure, while findErrorsIn()
 * goes on and appends messages. Both start with the base class checks, then take the address unit
 * bits, then the remaps, which pass through the same base class checks with the bits of their map.
 * Remap states are looked up in a shared list that componentChange() replaces, so it must be
 * called before maps of another component are judged.
 */
#include "MemoryMapValidator.h"

#include "MemoryValues.h"

#include <QObject>
#include <QSet>

MemoryMapValidator::MemoryMapValidator(QSharedPointer<ExpressionParser> expressionParser,
                                       QSharedPointer<AddressBlockValidator> addressBlockValidator,
                                       QSharedPointer<QList<QSharedPointer<RemapState> > > remapStates)
    : MemoryMapBaseValidator(expressionParser, addressBlockValidator),
      availableRemapStates_(remapStates)
{
}

MemoryMapValidator::~MemoryMapValidator() = default;

void MemoryMapValidator::componentChange(
    QSharedPointer<QList<QSharedPointer<RemapState> > > newRemapStates)
{
    // Only the pointer is replaced. A null list makes every remap state invalid.
    availableRemapStates_ = newRemapStates;
}

bool MemoryMapValidator::validate(QSharedPointer<MemoryMap> memoryMap) const
{
    const QString addressUnitBits = MemoryValues::addressUnitBitsOf(memoryMap->getAddressUnitBits());
    // The qualified call runs the base class checks directly, without virtual dispatch, on bits
    // already defaulted to 8.
    return MemoryMapBaseValidator::validate(memoryMap, addressUnitBits) && hasValidAddressUnitBits(memoryMap) &&
           hasValidMemoryRemaps(memoryMap);
}

void MemoryMapValidator::findErrorsIn(QVector<QString>& errors, QSharedPointer<MemoryMap> memoryMap,
                                      const QString& context) const
{
    MemoryMapBaseValidator::findErrorsIn(errors, memoryMap,
        MemoryValues::addressUnitBitsOf(memoryMap->getAddressUnitBits()), context);
    findErrorsInAddressUnitBits(errors, memoryMap, context);
    findErrorsInMemoryRemaps(errors, memoryMap);
}

bool MemoryMapValidator::hasValidAddressUnitBits(QSharedPointer<MemoryMap> memoryMap) const
{
    // Not given, they are 8: the memory is addressed in bytes.
    if (memoryMap->getAddressUnitBits().isEmpty())
        return true;

    bool ok = false;
    const quint64 bits =
        MemoryValues::toUnsigned(*getExpressionParser(), memoryMap->getAddressUnitBits(), &ok);
    // A text that does not evaluate to an unsigned number fails, and so does 0, since a unit needs
    // at least one bit.
    return ok && bits != 0;
}

bool MemoryMapValidator::hasValidMemoryRemaps(QSharedPointer<MemoryMap> memoryMap) const
{
    QSet<QString> names;
    QSet<QString> states;
    // The list itself must exist; null entries in it are passed over.
    for (const QSharedPointer<MemoryRemap>& remap : *memoryMap->getMemoryRemaps())
    {
        if (!remap)
            continue;
        // Name and state must each be new among the remaps before this one: remaps a with state s1
        // and b with state s1 fail at the second because of the state, although the names differ.
        if (names.contains(remap->name()) || states.contains(remap->getRemapState()) ||
            remapStateIsNotValid(remap) ||
            !MemoryMapBaseValidator::validate(remap,
                MemoryValues::addressUnitBitsOf(memoryMap->getAddressUnitBits())))
        {
            return false;
        }
        names.insert(remap->name());
        states.insert(remap->getRemapState());
    }
    return true;
}

bool MemoryMapValidator::remapStateIsNotValid(QSharedPointer<MemoryRemap> memoryRemap) const
{
    const QString state = memoryRemap->getRemapState();
    // An empty state is invalid whatever the list holds, and with no list nothing can match.
    if (state.isEmpty() || !availableRemapStates_)
        return true;

    for (const QSharedPointer<RemapState>& remapState : *availableRemapStates_)
    {
        if (remapState && remapState->name() == state)
            return false;
    }
    return true;
}

void MemoryMapValidator::findErrorsInAddressUnitBits(QVector<QString>& errors,
                                                     QSharedPointer<MemoryMap> memoryMap,
                                                     const QString& context) const
{
    if (!hasValidAddressUnitBits(memoryMap))
    {
        errors.append(QObject::tr("Invalid address unit bits specified for %1 %2 within %3")
                          .arg(memoryMap->elementName())
                          .arg(memoryMap->name())
                          .arg(context));
    }
}

void MemoryMapValidator::findErrorsInMemoryRemaps(QVector<QString>& errors,
                                                  QSharedPointer<MemoryMap> memoryMap) const
{
    const QString mapContext = memoryMap->elementName() + QLatin1Char(' ') + memoryMap->name();
    QSet<QString> names;
    QSet<QString> reportedNames;
    QSet<QString> states;
    bool statesReported = false;
    for (const QSharedPointer<MemoryRemap>& remap : *memoryMap->getMemoryRemaps())
    {
        if (!remap)
            continue;
        MemoryMapBaseValidator::findErrorsIn(errors, remap,
            MemoryValues::addressUnitBitsOf(memoryMap->getAddressUnitBits()), mapContext);

        // Three remaps of one name give a single message, at the second; reportedNames silences
        // the third.
        if (names.contains(remap->name()) && !reportedNames.contains(remap->name()))
        {
            errors.append(QObject::tr("Name %1 of memory remaps in memory map %2 is not unique.")
                              .arg(remap->name())
                              .arg(memoryMap->name()));
            reportedNames.insert(remap->name());
        }
        names.insert(remap->name());

        if (remapStateIsNotValid(remap))
        {
            errors.append(QObject::tr("Invalid remap state %1 set for %2 %3 within %4")
                              .arg(remap->getRemapState())
                              .arg(remap->elementName())
                              .arg(remap->name())
                              .arg(mapContext));
        }

        // Repeated states are reported once for the whole map, without naming the state, so after
        // the first repeat nothing more is collected. Two remaps sharing an unknown state give
        // three such messages: one invalid state for each, and this one.
        if (!statesReported)
        {
            if (states.contains(remap->getRemapState()))
            {
                errors.append(QObject::tr("Remap states are not unique for each memory remap "
                                          "within memory map %1")
                                  .arg(memoryMap->name()));
                statesReported = true;
            }
            states.insert(remap->getRemapState());
        }
    }
}
