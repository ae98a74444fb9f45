#include "BusInterfacesDelegate.h"

#include "BusInterfacesModel.h"

#include <common/InterfaceModeSelector.h>
#include <docmodel/common/General.h>

#include <QLineEdit>

BusInterfacesDelegate::BusInterfacesDelegate(QObject* parent) : MultilineDescriptionDelegate(parent)
{
}

QWidget* BusInterfacesDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    switch (index.column())
    {
    case BusInterfacesModel::NAME:
    {
        auto* editor = new QLineEdit(parent);
        connect(editor, &QLineEdit::editingFinished, this, &BusInterfacesDelegate::commitAndCloseEditor,
            Qt::UniqueConnection);
        return editor;
    }
    case BusInterfacesModel::BUS_DEFINITION:
    case BusInterfacesModel::ABSTRACTION_DEFINITION:
        return nullptr;
    case BusInterfacesModel::INTERFACE_MODE:
    {
        auto* selector = new InterfaceModeSelector(parent, QSharedPointer<BusInterface>(), true);
        connect(selector, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &BusInterfacesDelegate::commitAndCloseEditor, Qt::UniqueConnection);
        return selector;
    }
    default:
        return MultilineDescriptionDelegate::createEditor(parent, option, index);
    }
}

void BusInterfacesDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (index.column() == BusInterfacesModel::NAME)
    {
        if (auto* line = qobject_cast<QLineEdit*>(editor))
        {
            line->setText(index.data(Qt::DisplayRole).toString());
        }
        return;
    }
    if (index.column() == BusInterfacesModel::INTERFACE_MODE)
    {
        if (auto* selector = qobject_cast<InterfaceModeSelector*>(editor))
        {
            const QSignalBlocker blocker(selector);
            selector->setMode(index.data(Qt::DisplayRole).toString());
        }
        return;
    }
    MultilineDescriptionDelegate::setEditorData(editor, index);
}

void BusInterfacesDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (index.column() == BusInterfacesModel::NAME)
    {
        if (auto* line = qobject_cast<QLineEdit*>(editor))
        {
            model->setData(index, line->text(), Qt::EditRole);
        }
        return;
    }
    if (index.column() == BusInterfacesModel::INTERFACE_MODE)
    {
        auto* selector = qobject_cast<InterfaceModeSelector*>(editor);
        // The combo box lists the modes in their enumeration order, so its index is the mode.
        if (selector && selector->currentIndex() >= 0)
        {
            model->setData(index,
                General::interfaceMode2Str(static_cast<General::InterfaceMode>(selector->currentIndex())),
                Qt::EditRole);
        }
        return;
    }
    MultilineDescriptionDelegate::setModelData(editor, model, index);
}

int BusInterfacesDelegate::descriptionColumn() const
{
    return BusInterfacesModel::DESCRIPTION;
}

void BusInterfacesDelegate::commitAndCloseEditor()
{
    auto* editor = qobject_cast<QWidget*>(sender());
    if (!editor)
    {
        return;
    }
    emit commitData(editor);
    if (!qobject_cast<QComboBox*>(editor))
    {
        emit closeEditor(editor);
    }
}
