/*
 * Changes one bound, left or right, of a port reference's part select and can put the former text
 * back. The constructor reads the old value before redo writes the new one; undo writes the old
 * one through the same helper.
 */
#include "AdHocBoundsChangeCommand.h"

#include <docmodel/common/PartSelect.h>
#include <docmodel/design/PortReference.h>

namespace
{
void setBound(PartSelect& partSelect, bool rightBound, const QString& value)
{
    if (rightBound)
    {
        partSelect.setRightRange(value);
    }
    else
    {
        partSelect.setLeftRange(value);
    }
}
}

AdHocBoundsChangeCommand::AdHocBoundsChangeCommand(QSharedPointer<PortReference> reference, bool rightBound,
    const QString& newValue)
    : QUndoCommand(), reference_(reference), rightBound_(rightBound), newValue_(newValue)
{
    // Without a part select the old value stays a null string, which undo then writes into the one
    // that redo created.
    if (QSharedPointer<PartSelect> partSelect = reference->getPartSelect())
    {
        oldValue_ = rightBound ? partSelect->getRightRange() : partSelect->getLeftRange();
    }
}

void AdHocBoundsChangeCommand::undo()
{
    if (QSharedPointer<PartSelect> partSelect = reference_->getPartSelect())
    {
        setBound(*partSelect, rightBound_, oldValue_);
    }
}

void AdHocBoundsChangeCommand::redo()
{
    if (!reference_->getPartSelect())
    {
        reference_->setPartSelect(QSharedPointer<PartSelect>::create());
    }
    setBound(*reference_->getPartSelect(), rightBound_, newValue_);
}
