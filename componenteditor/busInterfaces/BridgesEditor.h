/*
 * Declares the group box that owns view, proxy and model through Qt parenthood, which is why plain
 * pointers and a default destructor suffice. One instance can serve several slaves in turn through
 * refresh().
 */
#pragma once

#include <QGroupBox>
#include <QSharedPointer>

class BridgesModel;
class Component;
class EditableTableView;
class QSortFilterProxyModel;
class SlaveInterface;

// "Transparent bridges": the master interfaces that a slave interface bridges to.
class BridgesEditor : public QGroupBox
{
    Q_OBJECT

public:
    BridgesEditor(QSharedPointer<SlaveInterface> slave, QSharedPointer<Component> component,
        QWidget* parent = nullptr);
    ~BridgesEditor() override = default;

    void refresh(QSharedPointer<SlaveInterface> slave);

signals:
    void contentChanged();

private:
    EditableTableView* view_;
    QSortFilterProxyModel* proxy_;
    BridgesModel* model_;
};
