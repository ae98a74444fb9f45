#pragma once

#include "BusIfInterfaceModeEditor.h"

class ExpressionParser;
class MasterInterface;
class ModeExpressionField;
class ParameterFinder;
class ReferenceSelector;

// The master page: the address space the interface reaches and its base address.
class BusIfInterfaceMaster : public BusIfInterfaceModeEditor
{
    Q_OBJECT

public:
    BusIfInterfaceMaster(QSharedPointer<BusInterface> busif, QSharedPointer<Component> component,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionParser> expressionParser,
        QWidget* parent = nullptr);
    ~BusIfInterfaceMaster() override = default;

    bool isValid() const override;
    void refresh() override;
    General::InterfaceMode getInterfaceMode() const override;
    void saveModeSpecific() override;

    // Releases the references of the base address and clears it, as the mode is left.
    void removeReferencesFromExpressions();

signals:
    void increaseReferences(const QString& id);
    void decreaseReferences(const QString& id);

private slots:
    void onAddressSpaceChange(const QString& addrSpaceName);
    void onBaseAddressChange();

private:
    QSharedPointer<MasterInterface> master_;
    ReferenceSelector* addressSpaceSelector_;
    ModeExpressionField* baseAddress_;
};
