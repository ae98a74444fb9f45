#pragma once

#include <componenteditor/ItemEditor.h>
#include <docmodel/common/VLNV.h>

class BusInterface;
class ExpressionFormatter;
class ParameterFinder;
class PortValidator;
class PortsDelegate;
class PortsModel;
class PortsView;
class QShowEvent;
class QSortFilterProxyModel;

// Every port of the component in one table, edited in place. The page reports a bus interface
// that it has appended to the component with createInterface().
class PortsEditor : public ItemEditor
{
    Q_OBJECT

public:
    PortsEditor(QSharedPointer<Component> component, LibraryInterface* handler,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QSharedPointer<PortValidator> portValidator, QWidget* parent = nullptr);
    ~PortsEditor() override = default;

    void refresh() override;

    // Edits the ports of another component, with the name, direction and type of each of them
    // fixed: what an import run brought in stays as it came.
    void setComponent(QSharedPointer<Component> component);

    void setImportExportEnabled(bool enabled);

signals:
    void createInterface();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onCreateNewInteface(const QStringList& selectedPorts);
    void onCreateInterface(const QStringList& selectedPorts);

private:
    // Appends the interface, keeping it only when the wizard is accepted.
    void runBusInterfaceWizard(QSharedPointer<BusInterface> busInterface, const QStringList& selectedPorts,
        const VLNV& absVLNV, bool descriptionsNameSignals);

    QSharedPointer<Component> component_;
    PortsView* view_;
    QSortFilterProxyModel* proxy_;
    PortsModel* model_;
    PortsDelegate* delegate_;
};
