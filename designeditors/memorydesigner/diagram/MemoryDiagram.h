#pragma once

#include <QMultiMap>
#include <QPair>
#include <QString>
#include <QtGlobal>

class MemoryConnectionItem;
class QGraphicsTextItem;
class QRectF;

// Units, texts and rules that every box and band of the memory diagram shares.
namespace MemoryDiagram
{
// One address unit is drawn this many scene units high.
constexpr qreal ADDRESS_HEIGHT = 15;

// The zoom limits of the memory design tab, in percent.
constexpr int MINIMUM_ZOOM = 30;
constexpr int MAXIMUM_ZOOM = 300;
// The tallest and widest scene a view can still scroll through at the largest zoom: its scroll
// bars count pixels in an int.
constexpr qreal MAXIMUM_SCENE_EXTENT = 2147483647.0 * 100 / MAXIMUM_ZOOM;

// The horizontal indent of a sub-item; two indents make the strip that holds a box's own labels
// when its sub-items are shown.
constexpr qreal SUB_ITEM_INDENT = 67.5;
constexpr qreal LABEL_STRIP = 2 * SUB_ITEM_INDENT;

// Scene values from this magnitude on are no longer whole to the half unit in a double: boxes
// placed that far down cannot be moved back exactly by adding scene units.
constexpr qreal EXACT_SCENE_LIMIT = 4503599627370496.0;

// The lowest height a sub-item keeps when its box is condensed.
constexpr qreal MINIMUM_SUB_ITEM_HEIGHT = 30;

// Connections of a box keyed by their first address; several may share a key, and under one key
// they iterate in the order they were added.
using ConnectionMap = QMultiMap<quint64, MemoryConnectionItem*>;

// Adds the connection after those already held under the key.
void appendConnection(ConnectionMap& connections, quint64 key, MemoryConnectionItem* connection);

// Both addresses in upper-case hexadecimal, left-padded with "0" to the longer length rounded up
// to a multiple of four digits.
QPair<QString, QString> addressTexts(quint64 first, quint64 last);

// The band rule: bands that only touch do not overlap.
bool bandsOverlap(qreal top1, qreal bottom1, qreal top2, qreal bottom2);

// How many addresses a gap from previous to next holds beyond the modifier (0 when none), as the
// signed difference next - modifier - previous clamped at 0, without wrapping.
quint64 gapBeyond(quint64 previous, quint64 next, int modifier);

// The scene height of a number of address rows. Rows are counted in 64 bits, which hold every
// address; their scene height may lie beyond any 64-bit integer, so it is a double.
qreal rowsHeight(quint64 rows);
qreal rowsHeight(qint64 rows);

// A signed count of rows, wide enough for the distance between any two 64-bit addresses and for
// sums of such distances.
using RowOffset = __int128;
qreal rowsHeight(RowOffset rows);

// Sums, differences and products that stop at the ends of the 64-bit ranges instead of wrapping.
quint64 addClamped(quint64 first, quint64 second);
qint64 addClamped(qint64 first, qint64 second);
qint64 subtractClamped(qint64 first, qint64 second);
quint64 multiplyClamped(quint64 first, quint64 second);
// A count as a signed value, stopping at the largest one.
qint64 toSigned(quint64 rows);

// The whole part of a scene value, clamped to the 64-bit range so that no cast overflows.
qint64 wholeNumber(qreal value);
quint64 wholeUnsigned(qreal value);

// The number of address rows an address range takes: a range of 0 (or an unreadable one) still
// takes one row.
quint64 rowCount(quint64 range);

// The name and bit range of a field-like box of the given bounds: the name centred a little above
// the middle, elided on the right to the box's width less 14, the bit range centred below it.
void placeNameAndBitRange(QGraphicsTextItem* nameLabel, QGraphicsTextItem* bitRangeLabel, const QString& fullName,
    const QRectF& bounds);

// The name elided on the right to the box's width less 14 and centred on the box.
void fitCentredName(QGraphicsTextItem* nameLabel, const QString& fullName, const QRectF& bounds);
}
