#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

class QComboBox;
class QLineEdit;

// The cell editors of the definition tables: line edits that commit when editing ends, and
// combo boxes that select the cell's text exactly. Subclasses choose the editor per column.
class DefinitionCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit DefinitionCellDelegate(QObject* parent = nullptr);

    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

public slots:
    void commitAndCloseEditor();

protected:
    QLineEdit* createLineEdit(QWidget* parent) const;
    QComboBox* createComboBox(QWidget* parent, const QStringList& items, bool editable) const;
};
