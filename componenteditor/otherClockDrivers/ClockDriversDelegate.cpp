#include "ClockDriversDelegate.h"

#include "OtherClockDriversModel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

namespace
{
// Set on a number editor once the user has changed its value.
const char* const EDITED_PROPERTY = "userEdited";
const int VALUE_DECIMALS = 6;
const double LARGEST_VALUE = 1e15;

bool isValueColumn(int column)
{
    return column == OtherClockDriversModel::PERIOD || column == OtherClockDriversModel::OFFSET ||
        column == OtherClockDriversModel::PULSE_DURATION || column == OtherClockDriversModel::PULSE_VALUE;
}

// Whether a number box can show the stored value as it is: empty, or a plain number it holds.
bool fitsNumberBox(const QString& text, int column)
{
    if (text.isEmpty())
    {
        return true;
    }
    bool isNumber = false;
    if (column == OtherClockDriversModel::PULSE_VALUE)
    {
        const int value = text.toInt(&isNumber);
        return isNumber && (value == 0 || value == 1);
    }
    const double value = text.toDouble(&isNumber);
    return isNumber && value >= 0 && value <= LARGEST_VALUE;
}

void markEditedOnChange(QAbstractSpinBox* editor)
{
    editor->setProperty(EDITED_PROPERTY, false);
    if (auto* spinBox = qobject_cast<QSpinBox*>(editor))
    {
        QObject::connect(spinBox, QOverload<int>::of(&QSpinBox::valueChanged), spinBox,
            [spinBox]() { spinBox->setProperty(EDITED_PROPERTY, true); });
    }
    else if (auto* doubleBox = qobject_cast<QDoubleSpinBox*>(editor))
    {
        QObject::connect(doubleBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), doubleBox,
            [doubleBox]() { doubleBox->setProperty(EDITED_PROPERTY, true); });
    }
}
}

ClockDriversDelegate::ClockDriversDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
}

QWidget* ClockDriversDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    // An expression or any other text a number box cannot hold is edited as the text itself.
    if (isValueColumn(index.column()) && !fitsNumberBox(index.data(Qt::DisplayRole).toString(), index.column()))
    {
        auto* editor = new QLineEdit(parent);
        connect(editor, &QLineEdit::editingFinished, this, &ClockDriversDelegate::commitAndCloseEditor,
            Qt::UniqueConnection);
        return editor;
    }
    switch (index.column())
    {
    case OtherClockDriversModel::NAME:
    case OtherClockDriversModel::SOURCE:
    {
        auto* editor = new QLineEdit(parent);
        connect(editor, &QLineEdit::editingFinished, this, &ClockDriversDelegate::commitAndCloseEditor,
            Qt::UniqueConnection);
        return editor;
    }
    case OtherClockDriversModel::PERIOD:
    case OtherClockDriversModel::OFFSET:
    case OtherClockDriversModel::PULSE_DURATION:
    {
        auto* editor = new QDoubleSpinBox(parent);
        editor->setMinimum(0);
        editor->setMaximum(LARGEST_VALUE);
        editor->setDecimals(VALUE_DECIMALS);
        editor->setSingleStep(0.1);
        markEditedOnChange(editor);
        connect(editor, &QDoubleSpinBox::editingFinished, this, &ClockDriversDelegate::commitAndCloseEditor,
            Qt::UniqueConnection);
        return editor;
    }
    case OtherClockDriversModel::PERIOD_UNIT:
    case OtherClockDriversModel::OFFSET_UNIT:
    case OtherClockDriversModel::DURATION_UNIT:
    {
        auto* editor = new QComboBox(parent);
        editor->addItems({QStringLiteral("ns"), QStringLiteral("ps")});
        connect(editor, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ClockDriversDelegate::commitAndCloseEditor, Qt::UniqueConnection);
        return editor;
    }
    case OtherClockDriversModel::PULSE_VALUE:
    {
        auto* editor = new QSpinBox(parent);
        editor->setRange(0, 1);
        markEditedOnChange(editor);
        connect(editor, &QSpinBox::editingFinished, this, &ClockDriversDelegate::commitAndCloseEditor,
            Qt::UniqueConnection);
        return editor;
    }
    default: return QStyledItemDelegate::createEditor(parent, option, index);
    }
}

void ClockDriversDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (auto* lineEdit = qobject_cast<QLineEdit*>(editor))
    {
        lineEdit->setText(text);
    }
    else if (auto* doubleBox = qobject_cast<QDoubleSpinBox*>(editor))
    {
        const QSignalBlocker blocker(doubleBox);
        doubleBox->setValue(text.toDouble());
        doubleBox->setProperty(EDITED_PROPERTY, false);
    }
    else if (auto* spinBox = qobject_cast<QSpinBox*>(editor))
    {
        const QSignalBlocker blocker(spinBox);
        spinBox->setValue(text.toInt());
        spinBox->setProperty(EDITED_PROPERTY, false);
    }
    else if (auto* combo = qobject_cast<QComboBox*>(editor))
    {
        // Choosing the unit commits at once; loading it is no choice.
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    else
    {
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

void ClockDriversDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* lineEdit = qobject_cast<QLineEdit*>(editor))
    {
        // A value left as it was stays untouched.
        if (!isValueColumn(index.column()) || lineEdit->text() != index.data(Qt::DisplayRole).toString())
        {
            model->setData(index, lineEdit->text(), Qt::EditRole);
        }
    }
    else if (auto* doubleBox = qobject_cast<QDoubleSpinBox*>(editor))
    {
        if (doubleBox->property(EDITED_PROPERTY).toBool())
        {
            model->setData(index, doubleBox->value(), Qt::EditRole);
        }
    }
    else if (auto* spinBox = qobject_cast<QSpinBox*>(editor))
    {
        if (spinBox->property(EDITED_PROPERTY).toBool())
        {
            model->setData(index, spinBox->value(), Qt::EditRole);
        }
    }
    else if (auto* combo = qobject_cast<QComboBox*>(editor))
    {
        if (combo->currentIndex() >= 0)
        {
            model->setData(index, combo->currentText(), Qt::EditRole);
        }
    }
    else
    {
        QStyledItemDelegate::setModelData(editor, model, index);
    }
}

void ClockDriversDelegate::commitAndCloseEditor()
{
    auto* editor = qobject_cast<QWidget*>(sender());
    if (editor)
    {
        emit commitData(editor);
        emit closeEditor(editor);
    }
}
