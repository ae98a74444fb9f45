/*
 * Works out which physical bits of two connected ports face each other. Each map's physical bits
 * are found first; where both maps give a logical range, they are then trimmed to the logical bits
 * that the two share. The bounds are returned as text with a flag for unequal widths. If the maps
 * have no logical port in common or no bits line up, the alignment is returned before any bound is
 * filled in.
 */
#include "VhdlPortMapAlignment.h"

#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/PartSelect.h>
#include <docmodel/common/PortSlice.h>
#include <docmodel/common/Range.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/PortMap.h>

PortSlice physicalBounds(QSharedPointer<PortMap> portMap, const QString& left, const QString& right,
    QSharedPointer<ExpressionParser> parser)
{
    const QSharedPointer<PortMap::PhysicalPort> physical = portMap->getPhysicalPort();
    const PortSlice slice = PortSlice::ofPort(physical ? physical->partSelect : QSharedPointer<PartSelect>(), left,
        right, *parser);
    // The higher bit goes to the left whatever the port's direction. alignPortMaps() relies on
    // this when it moves the left bound with the logical high and the right one with the logical
    // low.
    return PortSlice{slice.high(), slice.low()};
}

namespace
{
bool hasLogicalRange(QSharedPointer<PortMap> portMap)
{
    return portMap->getLogicalPort() && portMap->getLogicalPort()->range;
}

qint64 logicalBound(QSharedPointer<PortMap> portMap, QSharedPointer<ExpressionParser> parser, bool higher)
{
    if (!hasLogicalRange(portMap))
    {
        return 0;
    }
    const qint64 left = PortSlice::evaluate(portMap->getLogicalPort()->range->getLeft(), *parser);
    const qint64 right = PortSlice::evaluate(portMap->getLogicalPort()->range->getRight(), *parser);
    // The range may be written in either direction; 0 to 7 and 7 down to 0 give the same high and
    // low.
    return higher ? qMax(left, right) : qMin(left, right);
}

// The bit moved as far as the logical bit "to" lies from "from"; false when it leaves the 64-bit
// integers.
bool movedBy(qint64 bit, qint64 to, qint64 from, qint64* moved)
{
    qint64 distance = 0;
    // The distance can overflow by itself, so both steps are checked. Bit 15 moved from logical 7
    // to logical 3 gives 11.
    return !__builtin_sub_overflow(to, from, &distance) && !__builtin_add_overflow(bit, distance, moved);
}
}

bool sameLogicalPort(QSharedPointer<PortMap> portMap1, QSharedPointer<PortMap> portMap2)
{
    // A missing map, logical port or physical port counts as no match, so a true result lets the
    // caller use them without a test.
    return portMap1 && portMap2 && portMap1->getLogicalPort() && portMap2->getLogicalPort() &&
        portMap1->getPhysicalPort() && portMap2->getPhysicalPort() &&
        portMap1->getLogicalPort()->name == portMap2->getLogicalPort()->name;
}

QList<QSharedPointer<PortMap>> portMapsOf(QSharedPointer<BusInterface> busInterface)
{
    const QSharedPointer<QList<QSharedPointer<PortMap>>> maps = busInterface->getPortMaps();
    QList<QSharedPointer<PortMap>> present;
    if (maps)
    {
        for (const QSharedPointer<PortMap>& map : *maps)
        {
            if (map)
            {
                present.append(map);
            }
        }
    }
    return present;
}

General::PortAlignment alignPortMaps(QSharedPointer<PortMap> portMap1, const QString& left1,
    const QString& right1, QSharedPointer<ExpressionParser> parser1, QSharedPointer<PortMap> portMap2,
    const QString& left2, const QString& right2, QSharedPointer<ExpressionParser> parser2)
{
    General::PortAlignment alignment;
    if (!sameLogicalPort(portMap1, portMap2))
    {
        return alignment;
    }
    const PortSlice physical1 = physicalBounds(portMap1, left1, right1, parser1);
    const PortSlice physical2 = physicalBounds(portMap2, left2, right2, parser2);

    if (hasLogicalRange(portMap1) && hasLogicalRange(portMap2))
    {
        const qint64 high1 = logicalBound(portMap1, parser1, true);
        const qint64 low1 = logicalBound(portMap1, parser1, false);
        const qint64 high2 = logicalBound(portMap2, parser2, true);
        const qint64 low2 = logicalBound(portMap2, parser2, false);
        // Logical ranges that share no bit connect nothing.
        if (high2 < low1 || high1 < low2)
        {
            return alignment;
        }
        // The shared bits run from the lower high to the higher low. With logical 7..0 on physical
        // 15..8 and logical 3..0 on physical 3..0, top is 3 and bottom 0: bit 15 moves by 3 - 7 to
        // 11 and bit 8 stays, so 11..8 meets 3..0.
        const qint64 top = qMin(high1, high2);
        const qint64 bottom = qMax(low1, low2);
        qint64 bits[4] = {};
        // Bits beyond the 64-bit integers line up with nothing.
        if (!movedBy(physical1.left, top, high1, &bits[0]) || !movedBy(physical1.right, bottom, low1, &bits[1]) ||
            !movedBy(physical2.left, top, high2, &bits[2]) || !movedBy(physical2.right, bottom, low2, &bits[3]))
        {
            return alignment;
        }
        alignment.firstLeft = QString::number(bits[0]);
        alignment.firstRight = QString::number(bits[1]);
        alignment.secondLeft = QString::number(bits[2]);
        alignment.secondRight = QString::number(bits[3]);
    }
    else
    {
        // With a logical range on one side or on neither, both physical ranges are taken whole.
        alignment.firstLeft = QString::number(physical1.left);
        alignment.firstRight = QString::number(physical1.right);
        alignment.secondLeft = QString::number(physical2.left);
        alignment.secondRight = QString::number(physical2.right);
    }
    qint64 firstSpan = 0;
    qint64 secondSpan = 0;
    // A span is one less than the width, which is enough to compare: 7..0 against 3..0 gives 7 and
    // 3, so they are misaligned. A span too large for 64 bits counts as misaligned too.
    alignment.misaligned =
        __builtin_sub_overflow(alignment.firstLeft.toLongLong(), alignment.firstRight.toLongLong(), &firstSpan) ||
        __builtin_sub_overflow(alignment.secondLeft.toLongLong(), alignment.secondRight.toLongLong(), &secondSpan) ||
        firstSpan != secondSpan;
    return alignment;
}

