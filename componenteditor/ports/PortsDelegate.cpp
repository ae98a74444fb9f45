/*
 * Chooses an editor by column and moves its value to and from the ports model; columns without a
 * special editor fall through to ExpressionDelegate. The create, load and store methods must agree
 * on which column uses which widget. Check boxes have no editor: paint() centres the ad-hoc one,
 * and editorEvent() writes the check state straight to the model. A press on a box fixes a state
 * that later moves copy to other cells until the button is released.
 */
#include "PortsDelegate.h"

#include "PortTagEditorDelegate.h"
#include "PortsModel.h"

#include <common/ListEditor.h>
#include <generators/vhdl/VhdlGeneral.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace
{
// Used both to split and to join tag text, so what setModelData() writes can be read back by
// setEditorData().
const QString TAG_SEPARATOR = QStringLiteral(", ");

int focusMargin(const QStyleOptionViewItem& option)
{
    // An option may come without a widget, in which case the application's style supplies the
    // margin.
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
}
}

PortsDelegate::PortsDelegate(QCompleter* parameterCompleter, QSharedPointer<ParameterFinder> parameterFinder,
    QObject* parent) :
    ExpressionDelegate(parameterCompleter, parameterFinder, parent)
{
}

QStringList PortsDelegate::typeNames()
{
    QStringList names = vhdlTypeNames();
    names << QStringLiteral("reg") << QStringLiteral("wire");
    // Sorted after "reg" and "wire" are added, so that these fall into place among the VHDL names.
    std::sort(names.begin(), names.end(),
        [](const QString& left, const QString& right) { return left.compare(right, Qt::CaseInsensitive) < 0; });
    return names;
}

QWidget* PortsDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    switch (index.column())
    {
    case PortsModel::DIRECTION:
    {
        auto* combo = new QComboBox(parent);
        combo->addItems({QStringLiteral("in"), QStringLiteral("out"), QStringLiteral("inout"),
            QStringLiteral("phantom")});
        return combo;
    }
    case PortsModel::TYPE_NAME:
    {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->addItems(typeNames());
        return combo;
    }
    case PortsModel::TYPE_DEFINITION:
    {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        combo->addItems({QStringLiteral("IEEE.std_logic_1164.all"), QStringLiteral("IEEE.numeric_std.all")});
        return combo;
    }
    case PortsModel::TAGS:
    {
        auto* editor = new ListEditor(parent);
        editor->setMinimumHeight(100);
        // A view doesn't own its delegate, so the editor is made its parent and deletes it on
        // closing. The tags on offer are those in the table when the editor opens.
        editor->setItemDelegate(new PortTagEditorDelegate(tagsInUse(index), editor));
        return editor;
    }
    default: return ExpressionDelegate::createEditor(parent, option, index);
    }
}

void PortsDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const int column = index.column();
    auto* combo = qobject_cast<QComboBox*>(editor);
    // The column is tested as well as the widget class, so a combo box opened for any other column
    // is still handled by ExpressionDelegate.
    if (combo && (column == PortsModel::DIRECTION || column == PortsModel::TYPE_NAME ||
                     column == PortsModel::TYPE_DEFINITION))
    {
        const QString text = index.data(Qt::DisplayRole).toString();
        const int position = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // The match respects case. A text not in the list is shown as typed in an editable box;
        // the direction box can't show it, so position -1 leaves it with no choice.
        if (position >= 0 || !combo->isEditable())
        {
            combo->setCurrentIndex(position);
        }
        else
        {
            combo->setEditText(text);
        }
        return;
    }
    auto* listEditor = qobject_cast<ListEditor*>(editor);
    if (listEditor && column == PortsModel::TAGS)
    {
        const QString tags = index.data(Qt::DisplayRole).toString();
        // Splitting an empty text would give a list of one empty tag, so that case gets an empty
        // list instead.
        listEditor->setItems(tags.isEmpty() ? QStringList() : tags.split(TAG_SEPARATOR));
        return;
    }
    ExpressionDelegate::setEditorData(editor, index);
}

void PortsDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const int column = index.column();
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (combo && (column == PortsModel::DIRECTION || column == PortsModel::TYPE_NAME ||
                     column == PortsModel::TYPE_DEFINITION))
    {
        model->setData(index, combo->currentText(), Qt::EditRole);
        return;
    }
    auto* listEditor = qobject_cast<ListEditor*>(editor);
    if (listEditor && column == PortsModel::TAGS)
    {
        QStringList tags;
        for (const QString& tag : listEditor->items())
        {
            // Empty entries and repeats are dropped and the first occurrence keeps its place: "a",
            // "", "b", "a" is stored as "a, b".
            if (!tag.isEmpty() && !tags.contains(tag))
            {
                tags.append(tag);
            }
        }
        model->setData(index, tags.join(TAG_SEPARATOR), Qt::EditRole);
        return;
    }
    ExpressionDelegate::setModelData(editor, model, index);
}

void PortsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.column() != PortsModel::ADHOC_VISIBILITY)
    {
        ExpressionDelegate::paint(painter, option, index);
        return;
    }

    // The check box sits in the middle of its cell.
    painter->fillRect(option.rect, Qt::white);
    QStyleOptionViewItem centred(option);
    const int margin = focusMargin(option);
    const QRect shrunk = option.rect.adjusted(margin, 0, -margin, 0);
    const QSize size(option.decorationSize.width() + 5, shrunk.height());
    // For a cell 100 wide at x 0, a margin of 3 and a decoration 16 wide, the shrunk cell starts
    // at 3 and is 94 wide; the 21 wide area then starts at 3 + 47 - 10 = 40.
    centred.rect = QStyle::alignedRect(option.direction, Qt::AlignCenter, size, shrunk);
    ExpressionDelegate::paint(painter, centred, index);
}

bool PortsDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
    const QModelIndex& index)
{
    const Qt::ItemFlags flags = model->flags(index);
    const QVariant checkState = index.data(Qt::CheckStateRole);
    // Cells that are disabled, not user checkable or without a check state are left alone,
    // whatever the event.
    if (!flags.testFlag(Qt::ItemIsUserCheckable) || !flags.testFlag(Qt::ItemIsEnabled) || !checkState.isValid())
    {
        return false;
    }

    const Qt::CheckState current = static_cast<Qt::CheckState>(checkState.toInt());
    // A partially checked box becomes checked.
    const Qt::CheckState toggled = current == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    switch (event->type())
    {
    case QEvent::MouseButtonRelease:
        checkBoxPressed_ = false;
        return false;
    case QEvent::MouseButtonPress:
    {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!checkBoxRect(option).contains(mouse->pos()))
        {
            return false;
        }
        // The pressed flag and state belong to the delegate and not to a cell, so they last while
        // the mouse moves on to other rows.
        checkBoxPressed_ = true;
        pressedState_ = toggled;
        return model->setData(index, pressedState_, Qt::CheckStateRole);
    }
    case QEvent::MouseMove:
    {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Moves apply the state chosen at the press instead of toggling. After a press that
        // checked row 1, an unchecked row 3 becomes checked, while a checked row 2 is skipped
        // without a write.
        if (!checkBoxPressed_ || !checkBoxRect(option).contains(mouse->pos()) || current == pressedState_)
        {
            return false;
        }
        return model->setData(index, pressedState_, Qt::CheckStateRole);
    }
    case QEvent::KeyPress:
    {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
        {
            return false;
        }
        // The keyboard toggles one cell and leaves the pressed flag as it is, so no drag begins.
        pressedState_ = toggled;
        return model->setData(index, pressedState_, Qt::CheckStateRole);
    }
    default: return false;
    }
}

bool PortsDelegate::columnAcceptsExpression(int column) const
{
    // None of these columns has a case in createEditor(), so their editors come from
    // ExpressionDelegate.
    return column == PortsModel::LEFT_BOUND || column == PortsModel::RIGHT_BOUND ||
        column == PortsModel::DEFAULT_VALUE || column == PortsModel::ARRAY_LEFT || column == PortsModel::ARRAY_RIGHT;
}

int PortsDelegate::descriptionColumn() const
{
    return PortsModel::DESCRIPTION;
}

QRect PortsDelegate::checkBoxRect(const QStyleOptionViewItem& option) const
{
    QRect cell = option.rect;
    // Only the left edge moves, which shifts the centre to the right. With a cell 100 wide at x 0,
    // a margin of 3 and a box 16 wide, the cell becomes 6 to 99 and the box starts at 6 + 47 - 8 =
    // 45.
    cell.setLeft(cell.left() + 2 * focusMargin(option));
    return QStyle::alignedRect(option.direction, Qt::AlignCenter, option.decorationSize, cell);
}

QStringList PortsDelegate::tagsInUse(const QModelIndex& index)
{
    QStringList tags;
    const QAbstractItemModel* model = index.model();
    if (!model)
    {
        return tags;
    }
    for (int row = 0; row < model->rowCount(); ++row)
    {
        // Reads the tool tip text of each top-level row in the model the index belongs to. Rows
        // with "a, b" and "b, c" give a, b, c in order of first appearance.
        const QString text = model->index(row, PortsModel::TAGS).data(Qt::ToolTipRole).toString();
        if (text.isEmpty())
        {
            continue;
        }
        for (const QString& tag : text.split(TAG_SEPARATOR))
        {
            if (!tags.contains(tag))
            {
                tags.append(tag);
            }
        }
    }
    return tags;
}
