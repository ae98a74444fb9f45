/*
 * Checks an address block and its registers against rules for names, expressions, usage, access,
 * volatility and placement. validate answers yes or no and stops at the first failure, while
 * findErrorsIn goes on through the same rules and appends messages. For placement, limitsOf
 * evaluates the range and the address unit once per pass, areaOf turns a register into a first and
 * last address, and MemoryReserve collects these areas to find overlaps. misplacedRegisters uses
 * the same areas to return the registers that overlap or leave the block.
 */
#include "AddressBlockValidator.h"

#include "MemoryReserve.h"
#include "MemoryValues.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <algorithm>

namespace
{
// Names the block in messages about its parameters and registers, which do not carry the context
// given to findErrorsIn.
QString blockContextOf(QSharedPointer<AddressBlock> addressBlock)
{
    return QStringLiteral("addressBlock ") + addressBlock->name();
}

// One volatile field is enough, and null entries in the field list are passed over.
bool hasVolatileField(QSharedPointer<Register> targetRegister)
{
    for (const QSharedPointer<Field>& field : *targetRegister->getFields())
    {
        if (field && field->getVolatile().toBool())
            return true;
    }
    return false;
}
}

// The pointers are stored without a check. The expression parser is dereferenced by nearly every
// check and must not be null; the other two are needed as soon as a block has a parameter or a
// register.
AddressBlockValidator::AddressBlockValidator(QSharedPointer<ExpressionParser> expressionParser,
                                             QSharedPointer<RegisterValidator> registerValidator,
                                             QSharedPointer<ParameterValidator2014> parameterValidator)
    : expressionParser_(expressionParser),
      registerValidator_(registerValidator),
      parameterValidator_(parameterValidator)
{
}

AddressBlockValidator::~AddressBlockValidator() = default;

QSharedPointer<RegisterValidator> AddressBlockValidator::getRegisterValidator() const
{
    return registerValidator_;
}

// Stops at the first false, so range and width are known to evaluate before registers are measured
// against them. findErrorsIn has no such stop and also examines the registers of a block whose
// range or width is invalid.
bool AddressBlockValidator::validate(QSharedPointer<AddressBlock> addressBlock,
                                     const QString& addressUnitBits) const
{
    return hasValidName(addressBlock) && hasValidIsPresent(addressBlock) &&
           hasValidBaseAddress(addressBlock) && hasValidRange(addressBlock) &&
           hasValidWidth(addressBlock) && hasValidParameters(addressBlock) &&
           hasValidRegisterData(addressBlock, addressUnitBits) && hasValidUsage(addressBlock);
}

// Appends to errors without clearing it, so one list can gather messages from several blocks.
// Name, isPresent, base address, range and width share their test with validate, but usage,
// parameters and registers have loops of their own in both paths, so a rule changed in one must be
// changed in the other.
void AddressBlockValidator::findErrorsIn(QVector<QString>& errors,
                                         QSharedPointer<AddressBlock> addressBlock,
                                         const QString& addressUnitBits,
                                         const QString& context) const
{
    findErrorsInName(errors, addressBlock, context);
    findErrorsInIsPresent(errors, addressBlock, context);
    findErrorsInBaseAddress(errors, addressBlock, context);
    findErrorsInRange(errors, addressBlock, context);
    findErrorsInWidth(errors, addressBlock, context);
    findErrorsInUsage(errors, addressBlock, context);
    findErrorsInParameters(errors, addressBlock);
    findErrorsInRegisterData(errors, addressBlock, addressUnitBits);
}

bool AddressBlockValidator::hasValidName(QSharedPointer<AddressBlock> addressBlock) const
{
    return MemoryValues::isValidName(addressBlock->name());
}

bool AddressBlockValidator::hasValidIsPresent(QSharedPointer<AddressBlock> addressBlock) const
{
    return MemoryValues::isValidIsPresent(*expressionParser_, addressBlock->getIsPresent());
}

bool AddressBlockValidator::hasValidBaseAddress(QSharedPointer<AddressBlock> addressBlock) const
{
    bool ok = false;
    MemoryValues::toUnsigned(*expressionParser_, addressBlock->getBaseAddress(), &ok);
    return ok;
}

bool AddressBlockValidator::hasValidRange(QSharedPointer<AddressBlock> addressBlock) const
{
    bool ok = false;
    const quint64 range = MemoryValues::toUnsigned(*expressionParser_, addressBlock->getRange(), &ok);
    // Zero is refused along with text that does not evaluate, since such a block would have no
    // address to place a register at.
    return ok && range != 0;
}

bool AddressBlockValidator::hasValidWidth(QSharedPointer<AddressBlock> addressBlock) const
{
    bool ok = false;
    MemoryValues::toUnsigned(*expressionParser_, addressBlock->getWidth(), &ok);
    // Only the conversion counts, so a width of 0 passes here; a register with a positive size
    // then fails in registerSizeIsNotWithinBlockWidth.
    return ok;
}

// A block without entries passes with any usage. Register files count as entries, so a reserved
// block holding just a register file fails, whereas the rule for memory blocks looks at registers
// alone.
bool AddressBlockValidator::hasValidUsage(QSharedPointer<AddressBlock> addressBlock) const
{
    if (addressBlock->getRegisterData()->isEmpty())
        return true;

    if (addressBlock->getUsage() == General::RESERVED)
        return false;

    if (addressBlock->getUsage() == General::MEMORY)
    {
        for (const QSharedPointer<RegisterBase>& entry : *addressBlock->getRegisterData())
        {
            const QSharedPointer<Register> targetRegister = entry.dynamicCast<Register>();
            // ACCESS_COUNT is treated as access not given, so a register in a memory block passes
            // only when both access and volatile were left out.
            if (targetRegister && (!targetRegister->getVolatile().isEmpty() ||
                                   targetRegister->getAccess() != AccessTypes::ACCESS_COUNT))
            {
                return false;
            }
        }
    }
    return true;
}

bool AddressBlockValidator::hasValidParameters(QSharedPointer<AddressBlock> addressBlock) const
{
    QSet<QString> names;
    for (const QSharedPointer<Parameter>& parameter : *addressBlock->getParameters())
    {
        if (!parameter)
            continue;
        // The name is looked up before it is inserted, or each parameter would clash with itself.
        if (names.contains(parameter->name()) || !parameterValidator_->validate(parameter))
            return false;
        names.insert(parameter->name());
    }
    return true;
}

// Evaluates once what is the same for all registers of the block, so that the loops only work out
// the registers themselves.
AddressBlockValidator::BlockLimits AddressBlockValidator::limitsOf(
    QSharedPointer<AddressBlock> addressBlock, const QString& addressUnitBits) const
{
    BlockLimits limits;
    bool converted = false;
    const qint64 bits =
        expressionParser_->parseExpression(MemoryValues::addressUnitBitsOf(addressUnitBits))
            .toLongLong(&converted, 10);
    limits.addressUnitBits = static_cast<int>(bits);
    // The zero test is made on the narrowed int because that is the value getRegisterSizeInLAU
    // divides by. When this flag is false, callers skip both containment and overlap, and areaOf
    // must not be called.
    limits.checkContainment = converted && limits.addressUnitBits != 0;
    limits.range = MemoryValues::toSigned(*expressionParser_, addressBlock->getRange());
    return limits;
}

// Checks each register on its own and against those before it in a single pass, then looks for
// overlaps once all areas are known. Entries that are not registers, null ones included, are
// skipped and take no part in the name or overlap checks.
bool AddressBlockValidator::hasValidRegisterData(QSharedPointer<AddressBlock> addressBlock,
                                                 const QString& addressUnitBits) const
{
    if (addressBlock->getRegisterData()->isEmpty())
        return true;

    const BlockLimits limits = limitsOf(addressBlock, addressUnitBits);
    QSet<QString> names;
    QHash<QString, QSharedPointer<Register> > firstOfType;
    MemoryReserve reserve;
    for (const QSharedPointer<RegisterBase>& entry : *addressBlock->getRegisterData())
    {
        const QSharedPointer<Register> targetRegister = entry.dynamicCast<Register>();
        if (!targetRegister)
            continue;

        if (names.contains(targetRegister->name()) || !registerValidator_->validate(targetRegister) ||
            registerSizeIsNotWithinBlockWidth(targetRegister, addressBlock) ||
            !hasValidVolatileForRegister(addressBlock, targetRegister) ||
            !hasValidAccessWithRegister(addressBlock, targetRegister))
        {
            return false;
        }
        names.insert(targetRegister->name());

        const QString typeIdentifier = targetRegister->getTypeIdentifier();
        if (!typeIdentifier.isEmpty())
        {
            // Gives a null pointer for a type identifier not met before. Comparing with the first
            // register of a type is enough, because similarity means equal values and so carries
            // over to the rest.
            const QSharedPointer<Register> earlier = firstOfType.value(typeIdentifier);
            if (earlier && !registersHaveSimilarDefinitionGroups(targetRegister, earlier))
                return false;
            if (!earlier)
                firstOfType.insert(typeIdentifier, targetRegister);
        }

        if (limits.checkContainment)
        {
            const RegisterArea area = areaOf(targetRegister, limits);
            if (!area.contained)
                return false;
            // Only contained areas get this far, as the line above has already returned for the
            // others.
            reserve.addArea(targetRegister->name(), area.first, area.last);
        }
    }
    return !reserve.hasOverlap();
}

// Returns the registers that leave the block or overlap another, in list order and each at most
// once. The result is also empty when the address unit cannot be evaluated or is zero, so an empty
// result does not prove that the placement was checked.
QVector<QSharedPointer<Register> > AddressBlockValidator::misplacedRegisters(
    QSharedPointer<AddressBlock> addressBlock, const QString& addressUnitBits) const
{
    QVector<QSharedPointer<Register> > registers;
    const BlockLimits limits = limitsOf(addressBlock, addressUnitBits);
    if (!limits.checkContainment)
        return registers;

    QVector<RegisterArea> areas;
    for (const QSharedPointer<RegisterBase>& entry : *addressBlock->getRegisterData())
    {
        if (const QSharedPointer<Register> targetRegister = entry.dynamicCast<Register>())
        {
            registers.append(targetRegister);
            areas.append(areaOf(targetRegister, limits));
        }
    }

    // Indexed like registers and areas, which grow together. The sort below moves indexes only, so
    // marks still refer to list positions.
    QVector<bool> misplaced(registers.size(), false);
    QVector<int> placed;
    for (int i = 0; i < areas.size(); ++i)
    {
        // A register outside the block is marked at once and kept out of the sweep, so it cannot
        // cause a contained register to be marked as overlapping it.
        if (areas.at(i).contained)
            placed.append(i);
        else
            misplaced[i] = true;
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [&areas](int first, int second) { return areas.at(first).first < areas.at(second).first; });
    // Each register is checked against the one that reaches furthest among those before it.
    int furthest = -1;
    // With areas 0 to 15, 4 to 7 and 8 to 11, the second and third both start at or before 15, so
    // all three are marked. Comparing only neighbours would miss the third, since 8 lies beyond 7.
    // Last addresses are inclusive: 0 to 3 followed by 4 to 7 is no overlap.
    for (int i : placed)
    {
        // The test for a negative index covers the first register, which has nothing before it to
        // compare with.
        if (furthest >= 0 && areas.at(i).first <= areas.at(furthest).last)
        {
            misplaced[i] = true;
            misplaced[furthest] = true;
        }
        if (furthest < 0 || areas.at(i).last > areas.at(furthest).last)
            furthest = i;
    }

    QVector<QSharedPointer<Register> > result;
    for (int i = 0; i < registers.size(); ++i)
    {
        if (misplaced.at(i))
            result.append(registers.at(i));
    }
    return result;
}

// Only a block that states false restricts its registers; true and not given accept everything. A
// register breaks the rule through its own volatile value or through any one of its fields.
bool AddressBlockValidator::hasValidVolatileForRegister(QSharedPointer<AddressBlock> addressBlock,
                                                        QSharedPointer<Register> targetRegister) const
{
    if (addressBlock->getVolatile() != QLatin1String("false"))
        return true;
    return targetRegister->getVolatile() != QLatin1String("true") && !hasVolatileField(targetRegister);
}

// True means failure here, the reverse of the hasValid methods. A 32 bit register in a block of
// width 32 gives false and is accepted. The dimension plays no part, because repeated elements
// take up more addresses, not more width.
bool AddressBlockValidator::registerSizeIsNotWithinBlockWidth(
    QSharedPointer<Register> targetRegister, QSharedPointer<AddressBlock> addressBlock) const
{
    return MemoryValues::toInt(*expressionParser_, targetRegister->getSize()) >
           MemoryValues::toInt(*expressionParser_, addressBlock->getWidth());
}

// Gives the number of address units the register takes, rounding each element up before
// multiplying by the dimension. With 8 bit units, 33 bits become (33 + 7) / 8 = 5 units, and a
// dimension of 4 makes 20. Two elements of 12 bits take 2 units each, so 4 in all, not the 3 that
// 24 packed bits would need. addressUnitBits must not be zero.
qint64 AddressBlockValidator::getRegisterSizeInLAU(QSharedPointer<Register> targetRegister,
                                                   int addressUnitBits, bool* fits) const
{
    const qint64 size = MemoryValues::toSigned(*expressionParser_, targetRegister->getSize());
    qint64 dimension = MemoryValues::toSigned(*expressionParser_, targetRegister->getDimension());
    // A dimension that evaluates to 0 is counted as a single element; otherwise the register would
    // take no space.
    if (dimension == 0)
        dimension = 1;

    qint64 rounded = 0;
    qint64 units = 0;
    // The multiplication runs only if the addition did not overflow. On overflow the result is 0,
    // which a register of size 0 also gives, so a caller has to look at fits to tell the two
    // apart.
    const bool ok = !__builtin_add_overflow(size, qint64(addressUnitBits) - 1, &rounded) &&
                    !__builtin_mul_overflow(dimension, rounded / addressUnitBits, &units);
    if (fits)
        *fits = ok;
    return ok ? units : 0;
}

// Separates two answers: computable says that the last address could be worked out, contained that
// the area lies inside the block. An area beyond the range can be computable without being
// contained. The offset is relative to the block, so it is compared with the range and not with
// the base address.
AddressBlockValidator::RegisterArea AddressBlockValidator::areaOf(
    QSharedPointer<Register> targetRegister, const BlockLimits& limits) const
{
    RegisterArea area;
    area.first = MemoryValues::toSigned(*expressionParser_, targetRegister->getAddressOffset());
    bool fits = false;
    const qint64 size = getRegisterSizeInLAU(targetRegister, limits.addressUnitBits, &fits);
    // If the size overflowed, lastAddress is not called and last is not set by this method, so
    // computable has to be tested before last is used for an area that is not contained.
    area.computable = fits && MemoryValues::lastAddress(area.first, size, &area.last);
    area.contained = fits && area.first >= 0 && MemoryValues::endsWithin(area.first, size, limits.range);
    return area;
}

bool AddressBlockValidator::hasValidAccessWithRegister(QSharedPointer<AddressBlock> addressBlock,
                                                       QSharedPointer<Register> targetRegister) const
{
    return MemoryValues::accessFitsWithin(targetRegister->getAccess(), addressBlock->getAccess());
}

// Sizes are compared as written, without evaluating them, so 32 and 4*8 count as different. Names,
// offsets and fields do not enter into it.
bool AddressBlockValidator::registersHaveSimilarDefinitionGroups(
    QSharedPointer<Register> targetRegister, QSharedPointer<Register> comparedRegister) const
{
    return targetRegister->getSize() == comparedRegister->getSize() &&
           targetRegister->getVolatile() == comparedRegister->getVolatile() &&
           targetRegister->getAccess() == comparedRegister->getAccess();
}

void AddressBlockValidator::findErrorsInName(QVector<QString>& errors,
                                             QSharedPointer<AddressBlock> addressBlock,
                                             const QString& context) const
{
    if (!hasValidName(addressBlock))
    {
        errors.append(QObject::tr("Invalid name specified for address block %1 within %2")
                          .arg(addressBlock->name(), context));
    }
}

void AddressBlockValidator::findErrorsInIsPresent(QVector<QString>& errors,
                                                  QSharedPointer<AddressBlock> addressBlock,
                                                  const QString& context) const
{
    if (!hasValidIsPresent(addressBlock))
    {
        errors.append(QObject::tr("Invalid isPresent set for address block %1 within %2")
                          .arg(addressBlock->name())
                          .arg(context));
    }
}

void AddressBlockValidator::findErrorsInBaseAddress(QVector<QString>& errors,
                                                    QSharedPointer<AddressBlock> addressBlock,
                                                    const QString& context) const
{
    if (!hasValidBaseAddress(addressBlock))
    {
        errors.append(QObject::tr("Invalid baseAddress set for address block %1 within %2")
                          .arg(addressBlock->name(), context));
    }
}

void AddressBlockValidator::findErrorsInRange(QVector<QString>& errors,
                                              QSharedPointer<AddressBlock> addressBlock,
                                              const QString& context) const
{
    if (!hasValidRange(addressBlock))
    {
        errors.append(QObject::tr("Invalid range set for address block %1 within %2")
                          .arg(addressBlock->name())
                          .arg(context));
    }
}

void AddressBlockValidator::findErrorsInWidth(QVector<QString>& errors,
                                              QSharedPointer<AddressBlock> addressBlock,
                                              const QString& context) const
{
    if (!hasValidWidth(addressBlock))
    {
        errors.append(QObject::tr("Invalid width set for address block %1 within %2")
                          .arg(addressBlock->name())
                          .arg(context));
    }
}

// Repeats the rules of hasValidUsage to give detail: a reserved block yields one message however
// many entries it has, a memory block one for each register that states access or volatile.
void AddressBlockValidator::findErrorsInUsage(QVector<QString>& errors,
                                              QSharedPointer<AddressBlock> addressBlock,
                                              const QString& context) const
{
    if (addressBlock->getRegisterData()->isEmpty())
        return;

    const QString usage = General::usage2Str(addressBlock->getUsage());
    if (addressBlock->getUsage() == General::RESERVED)
    {
        errors.append(QObject::tr("Registers cannot be contained in address block %1 with usage %2 "
                                  "within %3")
                          .arg(addressBlock->name())
                          .arg(usage)
                          .arg(context));
    }
    else if (addressBlock->getUsage() == General::MEMORY)
    {
        for (const QSharedPointer<RegisterBase>& entry : *addressBlock->getRegisterData())
        {
            const QSharedPointer<Register> targetRegister = entry.dynamicCast<Register>();
            if (targetRegister && (!targetRegister->getVolatile().isEmpty() ||
                                   targetRegister->getAccess() != AccessTypes::ACCESS_COUNT))
            {
                errors.append(QObject::tr("Access and volatile values must be empty for register %1 "
                                          "in address block %2 with usage %3 within %4")
                                  .arg(targetRegister->name())
                                  .arg(addressBlock->name())
                                  .arg(usage)
                                  .arg(context));
            }
        }
    }
}

void AddressBlockValidator::findErrorsInParameters(QVector<QString>& errors,
                                                   QSharedPointer<AddressBlock> addressBlock) const
{
    const QString blockContext = blockContextOf(addressBlock);
    QSet<QString> names;
    for (const QSharedPointer<Parameter>& parameter : *addressBlock->getParameters())
    {
        if (!parameter)
            continue;
        // Reported at each repeat, so three parameters with the same name give two messages. The
        // repeated parameter is still checked by the parameter validator afterwards.
        if (names.contains(parameter->name()))
        {
            errors.append(QObject::tr("Name %1 of parameters in %2 is not unique.")
                              .arg(parameter->name())
                              .arg(blockContext));
        }
        names.insert(parameter->name());
        parameterValidator_->findErrorsIn(errors, parameter, blockContext);
    }
}

// Follows the rules of hasValidRegisterData but carries on after a failure, so one register can
// add several messages. Skipping a register after its first error would also hide its part in
// later name, type and overlap checks.
void AddressBlockValidator::findErrorsInRegisterData(QVector<QString>& errors,
                                                     QSharedPointer<AddressBlock> addressBlock,
                                                     const QString& addressUnitBits) const
{
    if (addressBlock->getRegisterData()->isEmpty())
        return;

    const QString blockContext = blockContextOf(addressBlock);
    const BlockLimits limits = limitsOf(addressBlock, addressUnitBits);
    QSet<QString> names;
    QSet<QString> reportedNames;
    QHash<QString, QSharedPointer<Register> > firstOfType;
    MemoryReserve reserve;
    for (const QSharedPointer<RegisterBase>& entry : *addressBlock->getRegisterData())
    {
        const QSharedPointer<Register> targetRegister = entry.dynamicCast<Register>();
        if (!targetRegister)
            continue;

        const QString name = targetRegister->name();
        // A second set limits this to one message per name: three registers with the same name are
        // reported once, when the second is met.
        if (names.contains(name) && !reportedNames.contains(name))
        {
            errors.append(QObject::tr("Name %1 of registers in addressBlock %2 is not unique.")
                              .arg(name)
                              .arg(addressBlock->name()));
            reportedNames.insert(name);
        }
        names.insert(name);

        findErrorsInRegister(errors, addressBlock, targetRegister, blockContext);

        const QString typeIdentifier = targetRegister->getTypeIdentifier();
        if (!typeIdentifier.isEmpty())
        {
            const QSharedPointer<Register> earlier = firstOfType.value(typeIdentifier);
            // The comparison is with the first register of the type, not the previous one. Sizes
            // 32, 16 and 16 therefore give two messages, although the last two agree with each
            // other.
            if (earlier && !registersHaveSimilarDefinitionGroups(targetRegister, earlier))
            {
                errors.append(QObject::tr("Registers containing the same type identifiers must "
                                          "contain similar register definitions within %1")
                                  .arg(blockContext));
            }
            if (!earlier)
                firstOfType.insert(typeIdentifier, targetRegister);
        }

        if (!hasValidAccessWithRegister(addressBlock, targetRegister))
        {
            errors.append(QObject::tr("Access cannot be set to %1 in register %2, where containing "
                                      "address block %3 has access %4")
                              .arg(AccessTypes::access2Str(targetRegister->getAccess()))
                              .arg(name)
                              .arg(addressBlock->name())
                              .arg(AccessTypes::access2Str(addressBlock->getAccess())));
        }

        if (limits.checkContainment)
        {
            const RegisterArea area = areaOf(targetRegister, limits);
            // An area outside the block is still reserved if its last address is known, so
            // overlaps among such registers are reported as well as the missing containment. One
            // that overflowed has no usable last address and is left out.
            if (area.computable)
                reserve.addArea(name, area.first, area.last);
            if (!area.contained)
            {
                errors.append(QObject::tr("Register %1 is not contained within %2")
                                  .arg(name)
                                  .arg(blockContext));
            }
        }
    }
    // Has to come after the loop, when the areas of all registers have been collected.
    reserve.findErrorsInOverlap(errors, QStringLiteral("Registers"), blockContext);
}

// Covers the checks that need just this register and its block; those that compare registers with
// each other stay in the calling loop, which holds the sets they need.
void AddressBlockValidator::findErrorsInRegister(QVector<QString>& errors,
                                                 QSharedPointer<AddressBlock> addressBlock,
                                                 QSharedPointer<Register> targetRegister,
                                                 const QString& blockContext) const
{
    registerValidator_->findErrorsIn(errors, targetRegister, blockContext);

    if (registerSizeIsNotWithinBlockWidth(targetRegister, addressBlock))
    {
        errors.append(QObject::tr("Register %1 size must not be greater than the containing "
                                  "addressBlock %2 width.")
                          .arg(targetRegister->name())
                          .arg(addressBlock->name()));
    }
    if (!hasValidVolatileForRegister(addressBlock, targetRegister))
    {
        // The message names only the block, so two offending registers add the same text twice.
        errors.append(QObject::tr("Volatile value cannot be set to false for addressBlock %1 "
                                  "containing a register or register field with volatile true")
                          .arg(addressBlock->name()));
    }
}
