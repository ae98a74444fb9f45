#include "SelectItemTypeDialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

SelectItemTypeDialog::SelectItemTypeDialog(unsigned int allowedItems, QWidget* parent) :
    QDialog(parent),
    allowedItems_(allowedItems)
{
    setWindowTitle(tr("Add Item"));

    QString otherKinds;
    if (allowedItems_ & ColumnTypes::COMPONENT)
    {
        otherKinds += tr("Component/");
    }
    if (allowedItems_ & ColumnTypes::CHANNEL)
    {
        otherKinds += tr("Channel/");
    }
    if (allowedItems_ & ColumnTypes::BRIDGE)
    {
        otherKinds += tr("Bridge/");
    }
    otherKinds.chop(1);

    auto* typeGroup = new QGroupBox(tr("Item Type"), this);
    interfaceButton_ = new QRadioButton(tr("Interface"), typeGroup);
    otherButton_ = new QRadioButton(otherKinds, typeGroup);
    auto* typeLayout = new QVBoxLayout(typeGroup);
    typeLayout->addWidget(interfaceButton_);
    typeLayout->addWidget(otherButton_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(typeGroup);
    layout->addWidget(buttons);
}

ColumnTypes::ColumnItemType SelectItemTypeDialog::getSelectedItemType() const
{
    if (interfaceButton_->isChecked())
    {
        return ColumnTypes::INTERFACE;
    }
    if (otherButton_->isChecked())
    {
        return ColumnTypes::COMPONENT;
    }
    return ColumnTypes::NONE;
}
