/*
 * Draws on the gap item for its behaviour, marks itself as conflicted and replaces the tooltip
 * with one that names the first and last doubly claimed address.
 */
#include "AddressSpaceConflictedItem.h"

AddressSpaceConflictedItem::AddressSpaceConflictedItem(int side, const QString& addressSpaceWidth,
    QSharedPointer<ExpressionParser> expressionParser, QGraphicsItem* parent)
    : AddressSpaceGapItem(side, addressSpaceWidth, expressionParser, parent)
{
    setConflicted(true);
    setName(tr("Conflicted"));
}

void AddressSpaceConflictedItem::refresh()
{
    // The base refresh comes first so that the tooltip set afterwards is the one that stays.
    AddressSpaceGapItem::refresh();
    setToolTip(QStringLiteral("<b>Two or more memory blocks are mapped to these addresses.<br>First address: </b>")
        + addressText(getOffset()) + QStringLiteral("<br>") + QStringLiteral("<b>Last address: </b>")
        + addressText(getLastAddress()));
}
