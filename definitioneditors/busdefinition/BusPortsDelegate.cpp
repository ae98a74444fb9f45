/*
 * Supplies the editors of the signal table by column: free text, whole numbers or a fixed list of
 * words. setEditorData fills an editor with shownText; when the user is done, commitAndCloseEditor
 * has the view call setModelData, which hands the model only a text that differs from shownText.
 * The model gets plain text for each column and turns the words into its own values.
 */
#include "BusPortsDelegate.h"

#include "BusPortsModel.h"

#include <docmodel/definitions/BusDefinition.h>

#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>

BusPortsDelegate::BusPortsDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
}

void BusPortsDelegate::setBusDef(QSharedPointer<BusDefinition> busDef)
{
    busDef_ = busDef;
}

QWidget* BusPortsDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    switch (index.column())
    {
    case BusPortsModel::NAME:
    case BusPortsModel::DESCRIPTION:
        return lineEditor(parent, false);
    case BusPortsModel::MODE:
        return comboEditor(parent, {QStringLiteral("master"), QStringLiteral("slave"), QStringLiteral("system")});
    case BusPortsModel::PRESENCE:
        return comboEditor(parent,
            {QStringLiteral("required"), QStringLiteral("optional"), QStringLiteral("illegal")});
    case BusPortsModel::DIRECTION:
        return comboEditor(parent, {QStringLiteral("in"), QStringLiteral("out"), QStringLiteral("inout")});
    case BusPortsModel::WIDTH:
    case BusPortsModel::DEFAULT_VALUE:
        return lineEditor(parent, true);
    case BusPortsModel::DRIVER:
        return comboEditor(parent, {QStringLiteral("none"), QStringLiteral("any"), QStringLiteral("clock"),
            QStringLiteral("singleShot")});
    case BusPortsModel::QUALIFIER:
        return comboEditor(parent, {QStringLiteral("address"), QStringLiteral("data"),
            QStringLiteral("data/address"), QStringLiteral("clock"), QStringLiteral("reset"), QStringLiteral("any")});
    case BusPortsModel::SYSTEM_GROUP:
        if (!busDef_)
        {
            // Without a bus definition there are no groups to offer; a null editor means that the
            // cell does not open.
            return nullptr;
        }
        // The names are read each time an editor opens, so groups edited in the bus definition
        // meanwhile are offered too. The empty first entry lets the user clear the group.
        return comboEditor(parent, QStringList(QString()) + busDef_->getSystemGroupNames());
    default:
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
}

void BusPortsDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor))
    {
        combo->setCurrentIndex(combo->findText(shownText(index), Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
    {
        line->setText(shownText(index));
    }
    else
    {
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

void BusPortsDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!combo && !line)
    {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // A cell left with the text it was given is no edit.
    const QString text = combo ? combo->currentText() : line->text();
    // Compared with the text the editor started with, not with the cell: an unnamed signal starts
    // empty, and leaving it empty must not count as an edit.
    if (text != shownText(index))
    {
        model->setData(index, text, Qt::EditRole);
    }
}

QString BusPortsDelegate::shownText(const QModelIndex& index)
{
    // An unnamed signal's editor starts empty.
    const QString text = index.data(Qt::DisplayRole).toString();
    // The word is translated in the model's context, as in BusPortsModel::data, so the comparison
    // holds in other languages as well.
    const bool unnamed = index.column() == BusPortsModel::NAME && text == BusPortsModel::tr("unnamed");
    return unnamed ? QString() : text;
}

void BusPortsDelegate::commitAndCloseEditor()
{
    // The sender is the line edit or combo box whose signal runs this slot.
    auto* editor = qobject_cast<QWidget*>(sender());
    if (editor)
    {
        // The view reads the editor during this signal, so it has to come before the editor is
        // closed.
        emit commitData(editor);
    }
    emit closeEditor(editor);
}

QWidget* BusPortsDelegate::lineEditor(QWidget* parent, bool numbers) const
{
    auto* editor = new QLineEdit(parent);
    if (numbers)
    {
        // The validator belongs to the editor and is deleted with it. It takes 0 to 99999, and
        // editingFinished is emitted only for a text it accepts.
        editor->setValidator(new QIntValidator(0, 99999, editor));
    }
    connect(editor, &QLineEdit::editingFinished, this, &BusPortsDelegate::commitAndCloseEditor);
    return editor;
}

QWidget* BusPortsDelegate::comboEditor(QWidget* parent, const QStringList& items) const
{
    auto* editor = new QComboBox(parent);
    // Without a text field only the listed words can be chosen.
    editor->setEditable(false);
    editor->addItems(items);
    // A choice takes effect at once. Committing from destroyed() instead would reach a view that
    // may itself be half torn down.
    connect(editor, qOverload<int>(&QComboBox::activated), this, &BusPortsDelegate::commitAndCloseEditor);
    return editor;
}
