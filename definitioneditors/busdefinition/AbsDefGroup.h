/*
 * Declares a group box that holds the signal table with its proxy, model and delegate. The two
 * definitions are handed in separately, and edits are reported through the signals.
 */
#pragma once

#include <docmodel/common/General.h>

#include <QGroupBox>
#include <QSharedPointer>

class AbstractionDefinition;
class BusDefinition;
class BusPortsDelegate;
class BusPortsModel;
class BusPortsView;
class QSortFilterProxyModel;

// The lower part of the bus definition editor: the abstraction definition's wire signals.
class AbsDefGroup : public QGroupBox
{
    Q_OBJECT

public:
    explicit AbsDefGroup(QWidget* parent = nullptr);

    void setAbsDef(QSharedPointer<AbstractionDefinition> absDef);
    void setBusDef(QSharedPointer<BusDefinition> busDef);

    BusPortsModel* model() const;
    BusPortsView* view() const;

signals:
    void contentChanged();
    void errorMessage(const QString& message);
    void noticeMessage(const QString& message);
    void portRenamed(const QString& oldName, const QString& newName);
    // The mode is that of the removed row; the port may still have rows in other modes.
    void portRemoved(const QString& portName, General::InterfaceMode mode);

private slots:
    void onAddSignalOptions();

private:
    // These four are created in the constructor as children of the group, which deletes them.
    BusPortsView* portView_;
    QSortFilterProxyModel* portProxy_;
    BusPortsModel* portModel_;
    BusPortsDelegate* portDelegate_;
};
