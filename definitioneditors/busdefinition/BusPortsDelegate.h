#pragma once

#include <QSharedPointer>
#include <QStyledItemDelegate>

class BusDefinition;

// The cell editors of the signal table: texts, fixed choices and the bus's system groups.
class BusPortsDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit BusPortsDelegate(QObject* parent = nullptr);

    void setBusDef(QSharedPointer<BusDefinition> busDef);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private slots:
    void commitAndCloseEditor();

private:
    // The text the cell's editor starts with.
    static QString shownText(const QModelIndex& index);
    QWidget* lineEditor(QWidget* parent, bool numbers) const;
    QWidget* comboEditor(QWidget* parent, const QStringList& items) const;

    QSharedPointer<BusDefinition> busDef_;
};
