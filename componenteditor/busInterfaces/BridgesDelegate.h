/*
 * Declares the delegate that BridgesEditor sets on its table; its overrides cover one edit from
 * creating the editor to storing the choice.
 */
#pragma once

#include <QSharedPointer>
#include <QStyledItemDelegate>

class Component;

// Picks the master interface of a bridge among the component's master bus interfaces.
class BridgesDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit BridgesDelegate(QSharedPointer<Component> component, QObject* parent = nullptr);
    ~BridgesDelegate() override = default;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    // Handed to each InterfaceSelector that is created; the shared pointer keeps the component
    // alive as long as the delegate.
    QSharedPointer<Component> component_;
};
