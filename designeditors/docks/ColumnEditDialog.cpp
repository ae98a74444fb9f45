/*
 * Edits a column's name, its content type and a bit mask of the items it may hold. The chosen type
 * drives the mask: onTypeChange() ticks a fixed preset and locks the boxes, except for the custom
 * type, where the user ticks them. The getters read straight from the widgets, so they are valid
 * before and after the dialog closes. For an existing column, accept() first asks the column
 * whether it can live with the new mask.
 */
#include "ColumnEditDialog.h"

#include <common/UserDialogs.h>
#include <designeditors/framework/GraphicsColumn.h>
#include <docmodel/designconfiguration/ColumnDesc.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace
{
// Gives the mask that goes with a fixed content type. Custom has no preset and falls to 0, but
// onTypeChange() does not ask for it.
unsigned int presetAllowedItems(ColumnTypes::ColumnContentType type)
{
    switch (type)
    {
    case ColumnTypes::IO:
        return ColumnTypes::INTERFACE;
    case ColumnTypes::BUSES:
        return ColumnTypes::CHANNEL | ColumnTypes::BRIDGE;
    case ColumnTypes::COMPONENTS:
    case ColumnTypes::MEMORY:
        return ColumnTypes::COMPONENT;
    default:
        return 0;
    }
}
}

ColumnEditDialog::ColumnEditDialog(QWidget* parent, bool swDesign, GraphicsColumn* column) :
    QDialog(parent),
    nameEdit_(new QLineEdit(this)),
    typeLabel_(new QLabel(tr("Type:"), this)),
    typeCombo_(new QComboBox(this)),
    allowedGroup_(new QGroupBox(tr("Allowed Items"), this)),
    buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this)),
    column_(column)
{
    typeNames_.insert(tr("IO"), ColumnTypes::IO);
    typeNames_.insert(tr("Components"), ColumnTypes::COMPONENTS);
    if (!swDesign)
    {
        typeNames_.insert(tr("Buses"), ColumnTypes::BUSES);
        typeNames_.insert(tr("Memory"), ColumnTypes::MEMORY);
        typeNames_.insert(tr("Custom"), ColumnTypes::CUSTOM);
    }
    // QMap keeps its keys sorted, so the list is in order of the translated text, not of
    // insertion. The initial type is therefore selected by its text below, not by index.
    typeCombo_->addItems(typeNames_.keys());

    auto* allowedLayout = new QVBoxLayout(allowedGroup_);
    // The order of the boxes sets their bits: Interfaces 1, Components 2, Channels 4, Bridges 8.
    // It has to agree with the ColumnTypes item flags, because masks are passed between the two
    // unchanged.
    for (const QString& text : {tr("Interfaces"), tr("Components"), tr("Channels"), tr("Bridges")})
    {
        auto* box = new QCheckBox(text, allowedGroup_);
        allowedLayout->addWidget(box);
        allowedItemBoxes_.append(box);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Name:"), this));
    layout->addWidget(nameEdit_);
    layout->addWidget(typeLabel_);
    layout->addWidget(typeCombo_);
    layout->addWidget(allowedGroup_);
    layout->addWidget(buttons_);
    allowedGroup_->setVisible(!swDesign);

    QString type = tr("IO");
    if (column_)
    {
        setWindowTitle(tr("Edit Column"));
        nameEdit_->setText(column_->name());
        setAllowedItems(column_->getColumnDesc()->getAllowedItems());
        // The key is empty when the column's type is not offered here, such as a custom column in
        // a system design; the selection then stays at IO.
        const QString columnType = typeNames_.key(column_->getContentType());
        if (!columnType.isEmpty())
        {
            type = columnType;
        }
    }
    else
    {
        setWindowTitle(tr("Add Column"));
    }
    typeCombo_->setCurrentIndex(typeCombo_->findText(type, Qt::MatchExactly));
    setFixedSize(sizeHint());

    // The signal is not connected yet when the index is set above, so the boxes are brought in
    // line with the type by hand. A custom column keeps the mask loaded from it, while other types
    // get their preset.
    onTypeChange(typeCombo_->currentText());
    connect(typeCombo_, &QComboBox::currentTextChanged, this, &ColumnEditDialog::onTypeChange);
    connect(buttons_, &QDialogButtonBox::accepted, this, &ColumnEditDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &ColumnEditDialog::reject);
}

QString ColumnEditDialog::getName() const
{
    return nameEdit_->text();
}

void ColumnEditDialog::showNameOnly()
{
    typeLabel_->hide();
    typeCombo_->hide();
    allowedGroup_->hide();
    // Recomputes the layout at once, so that the size hint no longer counts the widgets just
    // hidden.
    layout()->activate();
    setFixedSize(sizeHint());
}

ColumnTypes::ColumnContentType ColumnEditDialog::getContentType() const
{
    return contentTypeOf(typeCombo_->currentText());
}

unsigned int ColumnEditDialog::getAllowedItems() const
{
    unsigned int allowedItems = 0;
    for (int i = 0; i < allowedItemBoxes_.size(); ++i)
    {
        if (allowedItemBoxes_.at(i)->isChecked())
        {
            // Ticking Channels and Bridges, boxes 2 and 3, gives 4 | 8 = 12.
            allowedItems |= 1u << i;
        }
    }
    return allowedItems;
}

void ColumnEditDialog::onTypeChange(const QString& type)
{
    const ColumnTypes::ColumnContentType contentType = contentTypeOf(type);
    const bool custom = contentType == ColumnTypes::CUSTOM;
    for (QCheckBox* box : allowedItemBoxes_)
    {
        box->setEnabled(custom);
    }
    if (!custom)
    {
        setAllowedItems(presetAllowedItems(contentType));
    }
}

void ColumnEditDialog::accept()
{
    // A new column holds no items yet, so only an existing one is checked. On refusal the dialog
    // stays open with the entries kept.
    if (column_ && !column_->isAllowedItemsValid(getAllowedItems()))
    {
        UserDialogs::Message message;
        message.icon = QMessageBox::Critical;
        message.title = QCoreApplication::applicationName();
        message.text = tr("The column contains items that would not be allowed in the new column "
                          "configuration.Please delete the items of the unallowed type before changing "
                          "the column configuration.");
        message.parent = parentWidget();
        UserDialogs::instance().showMessage(message);
        return;
    }
    QDialog::accept();
}

ColumnTypes::ColumnContentType ColumnEditDialog::contentTypeOf(const QString& type) const
{
    // A text that is not in the map counts as custom.
    return typeNames_.value(type, ColumnTypes::CUSTOM);
}

void ColumnEditDialog::setAllowedItems(unsigned int allowedItems)
{
    for (int i = 0; i < allowedItemBoxes_.size(); ++i)
    {
        allowedItemBoxes_.at(i)->setChecked(allowedItems & (1u << i));
    }
}
