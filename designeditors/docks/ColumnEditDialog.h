#pragma once

#include <docmodel/designconfiguration/ColumnTypes.h>

#include <QDialog>
#include <QMap>

class GraphicsColumn;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// Asks the name, content type and allowed items of a diagram column, for a new column or for
// the given one.
class ColumnEditDialog : public QDialog
{
    Q_OBJECT

public:
    // The system design offers components and IO only, without allowed items.
    ColumnEditDialog(QWidget* parent, bool swDesign, GraphicsColumn* column = nullptr);

    QString getName() const;
    ColumnTypes::ColumnContentType getContentType() const;
    // Bit i is set when the i-th allowed-item box is ticked.
    unsigned int getAllowedItems() const;
    // Leaves only the name to edit: the type and the allowed items stay as they are.
    void showNameOnly();

private slots:
    void onTypeChange(const QString& type);
    void accept() override;

private:
    ColumnTypes::ColumnContentType contentTypeOf(const QString& type) const;
    void setAllowedItems(unsigned int allowedItems);

    QLineEdit* nameEdit_;
    QLabel* typeLabel_;
    QComboBox* typeCombo_;
    QGroupBox* allowedGroup_;
    QList<QCheckBox*> allowedItemBoxes_;
    QDialogButtonBox* buttons_;
    GraphicsColumn* column_;
    QMap<QString, ColumnTypes::ColumnContentType> typeNames_;
};
