/*
 * Supplies the editors and the painting for the port map tree. Name cells get combo boxes, filled
 * from the physical names given at construction and the logical names gathered by
 * setAbstractionDefinition; other cells fall back to ExpressionDelegate. The chosen text goes to
 * the model's setData, which does the actual mapping. Invert check boxes skip the editors:
 * initStyleOption suppresses the default box, paint draws a centred one, and editorEvent writes
 * the check state, sharing the drag state between calls.
 */
#include "PortMapTreeDelegate.h"

#include "PortDirectionIcon.h"
#include "PortMapTreeModel.h"

#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/definitions/AbstractionDefinition.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

PortMapTreeDelegate::PortMapTreeDelegate(QSharedPointer<Component> component, QCompleter* parameterCompleter,
    QSharedPointer<ParameterFinder> parameterFinder, const QStringList& physicalPortNames, LibraryInterface* library,
    QObject* parent) :
    ExpressionDelegate(parameterCompleter, parameterFinder, parent),
    component_(component),
    physicalPortNames_(physicalPortNames),
    library_(library)
{
}

// The old names go first, so a missing library, an unusable reference or a failed load leaves the
// list empty instead of keeping names from the previous definition.
void PortMapTreeDelegate::setAbstractionDefinition(const VLNV& abstractionVLNV, General::InterfaceMode mode)
{
    logicalPortNames_.clear();
    if (!library_ || !abstractionVLNV.isValid() ||
        library_->getDocumentType(abstractionVLNV) != VLNV::ABSTRACTIONDEFINITION)
    {
        return;
    }
    QSharedPointer<AbstractionDefinition> definition =
        library_->getModel(abstractionVLNV).dynamicCast<AbstractionDefinition>();
    if (!definition)
    {
        return;
    }
    for (const QSharedPointer<PortAbstraction>& logicalPort : *definition->getLogicalPorts())
    {
        if (logicalPort && logicalPort->hasMode(mode))
        {
            logicalPortNames_.append(logicalPort->getLogicalName());
        }
    }
}

QWidget* PortMapTreeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    // Only a port map's row can move to another logical port; a top-level row is the logical port
    // itself.
    if (index.column() == PortMapTreeModel::LOGICAL_PORT && index.parent().isValid())
    {
        auto* box = new QComboBox(parent);
        box->setEditable(false);
        box->addItems(logicalPortNames_);
        return box;
    }
    if (index.column() == PortMapTreeModel::PHYSICAL_PORT)
    {
        auto* box = new QComboBox(parent);
        box->setEditable(false);
        // Choosing the empty entry on a port map's row clears its physical name.
        box->addItem(QString());
        for (const QString& name : physicalPortNames_)
        {
            // A listed name without a port in the component stays selectable and gets the icon of
            // an invalid direction.
            QSharedPointer<Port> port = component_ ? component_->getPort(name) : QSharedPointer<Port>();
            DirectionTypes::Direction direction = port ? port->getDirection() : DirectionTypes::DIRECTION_INVALID;
            // Phantom ports get the cross too: nothing can be driven through them.
            if (direction == DirectionTypes::PHANTOM)
            {
                direction = DirectionTypes::DIRECTION_INVALID;
            }
            box->addItem(PortDirectionIcon::iconFor(direction), name);
        }
        return box;
    }
    return ExpressionDelegate::createEditor(parent, option, index);
}

void PortMapTreeDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* box = qobject_cast<QComboBox*>(editor);
    if (box && index.column() == PortMapTreeModel::LOGICAL_PORT && index.parent().isValid())
    {
        // Uses the parent's name because the cell itself shows a numbered text such as "DATA (0)",
        // which is not in the list. A name missing from the list, such as that of the Unknown row,
        // selects nothing.
        box->setCurrentIndex(box->findText(index.parent().sibling(index.parent().row(), 0).data().toString(),
            Qt::MatchExactly | Qt::MatchCaseSensitive));
        return;
    }
    if (box && index.column() == PortMapTreeModel::PHYSICAL_PORT)
    {
        const QString shown = index.data(Qt::DisplayRole).toString();
        // Index -1 leaves the box without a selection. The same happens for a text that is no port
        // name, such as the summary of several ports.
        box->setCurrentIndex(shown.isEmpty() ? -1 : box->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive));
        return;
    }
    ExpressionDelegate::setEditorData(editor, index);
}

void PortMapTreeDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* box = qobject_cast<QComboBox*>(editor);
    if (box && (index.column() == PortMapTreeModel::LOGICAL_PORT || index.column() == PortMapTreeModel::PHYSICAL_PORT))
    {
        // A box without a selection gives an empty text, which adds no port map on a top-level
        // row.
        model->setData(index, box->currentText(), Qt::EditRole);
        return;
    }
    ExpressionDelegate::setModelData(editor, model, index);
}

void PortMapTreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool checkBox = isInvertCheckBox(index);
    if (checkBox)
    {
        painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QColor>());
    }

    ExpressionDelegate::paint(painter, option, index);

    // The check box goes over the default painting, which would cover it with the background.
    if (checkBox)
    {
        const int margin = checkBoxMargin();
        const QRect narrowed = option.rect.adjusted(margin, 0, -margin, 0);
        // Works on a copy, so that the changed rectangle and state do not affect the grid lines
        // drawn from option below.
        QStyleOptionViewItem checkOption(option);
        const QSize boxSize(option.decorationSize.width() + 5, option.decorationSize.height());
        checkOption.rect = QStyle::alignedRect(option.direction, Qt::AlignCenter, boxSize, narrowed);
        checkOption.state &= ~QStyle::State_HasFocus;
        checkOption.state |= index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &checkOption, painter, widget);
    }

    painter->save();
    painter->setPen(QPen(Qt::lightGray, 1));
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    QPen thick(Qt::lightGray, 2);
    painter->setPen(thick);
    // The line above each top-level row parts one logical port and its port maps from the next.
    if (!index.parent().isValid())
    {
        painter->drawLine(option.rect.topLeft(), option.rect.topRight());
    }
    if (index.column() == PortMapTreeModel::REQUIREMENT || index.column() == PortMapTreeModel::INVERT)
    {
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    }
    painter->restore();
}

void PortMapTreeDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    ExpressionDelegate::updateEditorGeometry(editor, option, index);
    auto* box = qobject_cast<QComboBox*>(editor);
    if (box && index.column() == PortMapTreeModel::PHYSICAL_PORT)
    {
        // Only the minimum width is fixed to the cell, so the box may be wider than a narrow
        // column.
        box->move(option.rect.topLeft());
        box->setMinimumWidth(option.rect.width());
    }
}

// A press flips the box and remembers the new state; moving over other boxes with the button down
// writes that same state instead of flipping each. Pressing an unchecked box and dragging over a
// checked and an unchecked one leaves all three checked.
bool PortMapTreeDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
    const QModelIndex& index)
{
    // Comes before the checks below, so that a release over a cell without a check box ends the
    // drag too.
    if (event->type() == QEvent::MouseButtonRelease)
    {
        checkBoxDragging_ = false;
    }
    const Qt::ItemFlags flags = model ? model->flags(index) : Qt::NoItemFlags;
    if (!model || !(flags & Qt::ItemIsUserCheckable) || !(flags & Qt::ItemIsEnabled) ||
        !index.data(Qt::CheckStateRole).isValid())
    {
        return false;
    }

    const int margin = checkBoxMargin();
    const QRect checkRect = QStyle::alignedRect(option.direction, Qt::AlignCenter, option.decorationSize,
        option.rect.adjusted(2 * margin, 0, 0, 0));
    const int current = index.data(Qt::CheckStateRole).toInt();

    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!checkRect.contains(mouse->pos()))
        {
            return false;
        }
        checkBoxDragging_ = true;
        dragCheckState_ = current == Qt::Checked ? Qt::Unchecked : Qt::Checked;
        return model->setData(index, dragCheckState_, Qt::CheckStateRole);
    }
    case QEvent::MouseMove:
    {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A box already in the wanted state is skipped, so repeated moves within one cell write
        // only once.
        if (checkBoxDragging_ && current != dragCheckState_ && checkRect.contains(mouse->pos()))
        {
            return model->setData(index, dragCheckState_, Qt::CheckStateRole);
        }
        return false;
    }
    case QEvent::KeyPress:
    {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
        {
            return false;
        }
        // The keyboard flips just this box and leaves the drag state alone.
        return model->setData(index, current == Qt::Checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
    default:
        return false;
    }
}

void PortMapTreeDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    ExpressionDelegate::initStyleOption(option, index);
    // The invert check box is drawn in the middle of its cell by paint.
    if (isInvertCheckBox(index))
    {
        option->features &= ~QStyleOptionViewItem::HasCheckIndicator;
    }
}

int PortMapTreeDelegate::descriptionColumn() const
{
    // Matches no column of the tree.
    return -1;
}

bool PortMapTreeDelegate::columnAcceptsExpression(int column) const
{
    // The same columns as in PortMapTreeModel::isValidExpressionColumn; the two have to change
    // together.
    return column == PortMapTreeModel::LOGICAL_LEFT || column == PortMapTreeModel::LOGICAL_RIGHT ||
        column == PortMapTreeModel::PHYSICAL_LEFT || column == PortMapTreeModel::PHYSICAL_RIGHT ||
        column == PortMapTreeModel::TIEOFF;
}

bool PortMapTreeDelegate::isInvertCheckBox(const QModelIndex& index)
{
    // The model gives a check state to port map rows only; the top-level invert cell shows a text
    // summary instead.
    return index.column() == PortMapTreeModel::INVERT && index.parent().isValid() &&
        index.data(Qt::CheckStateRole).isValid();
}

int PortMapTreeDelegate::checkBoxMargin()
{
    // The horizontal margin that Qt's item views commonly leave around a cell's content.
    return QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
}
