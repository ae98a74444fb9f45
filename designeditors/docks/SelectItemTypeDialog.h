#pragma once

#include <docmodel/designconfiguration/ColumnTypes.h>

#include <QDialog>

class QRadioButton;

// Asks whether a new item of a column that allows interfaces and other kinds becomes an interface
// or one of the other kinds.
class SelectItemTypeDialog : public QDialog
{
    Q_OBJECT

public:
    SelectItemTypeDialog(unsigned int allowedItems, QWidget* parent);

    // INTERFACE, COMPONENT for the other kinds, or NONE when neither is chosen.
    ColumnTypes::ColumnItemType getSelectedItemType() const;

private:
    unsigned int allowedItems_;
    QRadioButton* interfaceButton_;
    QRadioButton* otherButton_;
};
