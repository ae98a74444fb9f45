/*
 * Declares the widget that holds the physical port table, the port map tree and the auto
 * connector, and that joins them by signals. Callers drive it through the public slots, and it
 * passes changes, help requests and parameter references on through its own signals. The private
 * slots carry connection changes and the direction choice to the physical port filter.
 */
#pragma once

#include <docmodel/common/General.h>
#include <docmodel/common/VLNV.h>

#include <QSharedPointer>
#include <QStringList>
#include <QWidget>

class BusInterface;
class Component;
class ExpressionFormatter;
class ExpressionParser;
class LibraryInterface;
class ParameterFinder;
class PhysicalPortMappingTableModel;
class PhysicalPortMappingTableView;
class PortListSortProxyModel;
class PortMapAutoConnector;
class PortMapTreeDelegate;
class PortMapTreeModel;
class PortMapTreeSortProxyModel;
class PortMapTreeView;
class PortMapValidator;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// Maps the logical ports of a bus interface's abstraction definition to the component's physical
// ports: the filtered list of physical ports above the port map tree.
class BusInterfacePortMapTab : public QWidget
{
    Q_OBJECT

public:
    BusInterfacePortMapTab(LibraryInterface* library, QSharedPointer<Component> component,
        QSharedPointer<BusInterface> busInterface, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<PortMapValidator> portMapValidator, QWidget* parent = nullptr);
    ~BusInterfacePortMapTab() override;

public slots:
    virtual void refresh();
    // Needed before auto connection is used: the constructor sets no definition, and without one
    // the connector creates no port maps.
    virtual void setAbstractionDefinition(const VLNV& abstractionVLNV, General::InterfaceMode mode);
    virtual void setPhysicalPorts(const QStringList& portNames);

signals:
    void errorMessage(const QString& message);
    void noticeMessage(const QString& message);
    void contentChanged();
    void helpUrlRequested(const QString& url);
    // Relayed unchanged from the tree's delegate, as is the signal below, so the receiver has to
    // do the counting.
    void increaseReferences(const QString& id);
    void decreaseReferences(const QString& id);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onPortConnected(const QString& portName);
    void onPortDisconnected(const QString& portName);
    void onDirectionFilterChanged(const QString& direction);

private:
    void setupLayout();

    QSharedPointer<BusInterface> busInterface_;
    QSharedPointer<Component> component_;
    // Not deleted by the tab. The tree model, the delegate and the connector receive the same
    // pointer, so the library has to outlive them.
    LibraryInterface* library_;

    // The plain pointers from here on are Qt children of the tab, so they need no deletion in the
    // destructor.
    PhysicalPortMappingTableView* physicalView_;
    PhysicalPortMappingTableModel* physicalModel_;
    PortListSortProxyModel* physicalFilter_;
    QLineEdit* nameFilterEditor_;
    QComboBox* directionFilterEditor_;
    QCheckBox* hideConnectedPortsBox_;
    PortMapTreeModel* portMapModel_;
    PortMapTreeView* portMapView_;
    PortMapTreeSortProxyModel* portMapProxy_;
    QPushButton* autoConnectButton_;
    QPushButton* removeAllMappingsButton_;
    PortMapAutoConnector* autoConnector_;
    PortMapTreeDelegate* portMapDelegate_;
};
