/*
 * Edits the enumerations of a choice in a table nested inside the cell, and leaves the other
 * column to the standard delegate. createEditor() builds an empty table in a scroll area,
 * setEditorData() gives it an EnumerationModel on the choice's own list, and
 * updateEditorGeometry() sizes it to the view. Changes in the nested model are passed on through
 * contentChanged(), as they do not travel through setModelData().
 */
#include "ChoicesDelegate.h"

#include "ChoicesModel.h"
#include "EnumerationModel.h"

#include <common/EditableTableView.h>
#include <docmodel/common/Choice.h>

#include <QScrollArea>
#include <QSortFilterProxyModel>

namespace
{
// Below this height the nested table is moved up to the top of the view.
const int MINIMUM_EDITOR_HEIGHT = 200;
}

ChoicesDelegate::ChoicesDelegate(QSharedPointer<QList<QSharedPointer<Choice>>> choices, QObject* parent) :
    QStyledItemDelegate(parent),
    choices_(choices)
{
}

QWidget* ChoicesDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    if (index.column() != ChoicesModel::ENUMERATIONS)
    {
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    auto* view = new EditableTableView(parent);
    view->setAlternatingRowColors(false);
    auto* scrollArea = new QScrollArea(parent);
    scrollArea->setWidgetResizable(true);
    // The scroll area takes ownership of the table here. It is the scroll area that the view
    // treats as the cell editor, so setEditorData() has to reach the table through widget().
    scrollArea->setWidget(view);
    return scrollArea;
}

void ChoicesDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* scrollArea = qobject_cast<QScrollArea*>(editor);
    auto* view = scrollArea ? qobject_cast<EditableTableView*>(scrollArea->widget()) : nullptr;
    if (index.column() != ChoicesModel::ENUMERATIONS || !view)
    {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }

    const int row = index.row();
    if (!choices_ || row < 0 || row >= choices_->size())
    {
        return;
    }

    // Proxy and model are children of the table, so they are destroyed together with the cell
    // editor; the enumerations themselves live on in the choice.
    auto* proxy = new QSortFilterProxyModel(view);
    // The entry row of EnumerationModel returns nothing for the edit role, so its prompt text is
    // not sorted as if it were a value.
    proxy->setSortRole(Qt::EditRole);
    auto* model = new EnumerationModel(choices_->at(row)->enumerations(), view);
    proxy->setSourceModel(model);
    view->setModel(proxy);
    view->setSortingEnabled(true);

    connect(model, &EnumerationModel::contentChanged, this, &ChoicesDelegate::contentChanged, Qt::UniqueConnection);
    connect(model, &EnumerationModel::dataChanged, this, &ChoicesDelegate::contentChanged, Qt::UniqueConnection);
    connect(view, &EditableTableView::addItem, model, &EnumerationModel::onAddItem, Qt::UniqueConnection);
    connect(view, &EditableTableView::removeItem, model, &EnumerationModel::onRemoveItem, Qt::UniqueConnection);
}

void ChoicesDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // The nested table has written its every change already.
    if (index.column() != ChoicesModel::ENUMERATIONS)
    {
        QStyledItemDelegate::setModelData(editor, model, index);
    }
}

void ChoicesDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    if (index.column() != ChoicesModel::ENUMERATIONS || !editor->parentWidget())
    {
        return;
    }

    const int parentHeight = editor->parentWidget()->height();
    const int spaceBelow = parentHeight - option.rect.top();
    // With a parent 600 high and a cell top at 150, 450 remain below, so the table starts at the
    // cell and is 450 high. With the top at 450 only 150 remain, and the other branch applies.
    if (spaceBelow > MINIMUM_EDITOR_HEIGHT)
    {
        editor->move(option.rect.topLeft());
        editor->setFixedHeight(spaceBelow);
    }
    else
    {
        editor->move(option.rect.left(), 0);
        const int bottom = option.rect.bottom();
        // From the top of the view the table reaches down to the cell's bottom edge, such as 479.
        // If that is 200 or less, it takes the whole parent height instead.
        editor->setFixedHeight(bottom > MINIMUM_EDITOR_HEIGHT ? bottom : parentHeight);
    }
}
