#pragma once

#include "BusIfInterfaceModeEditor.h"

class ExpressionParser;
class MirroredSlaveInterface;
class ModeExpressionField;
class ParameterFinder;

// The mirrored slave page: the remap address and the range.
class BusIfInterfaceMSlave : public BusIfInterfaceModeEditor
{
    Q_OBJECT

public:
    BusIfInterfaceMSlave(QSharedPointer<BusInterface> busif, QSharedPointer<Component> component,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionParser> expressionParser,
        QWidget* parent = nullptr);
    ~BusIfInterfaceMSlave() override = default;

    bool isValid() const override;
    void refresh() override;
    General::InterfaceMode getInterfaceMode() const override;
    void saveModeSpecific() override;

    // Releases the references of the range and the remap address and clears both.
    void removeReferencesFromExpressions();

signals:
    void increaseReferences(const QString& id);
    void decreaseReferences(const QString& id);

private slots:
    void onRemapChange();
    void onRangeChange();

private:
    QString remapAddress() const;
    void forwardReferences(ModeExpressionField* field);

    QSharedPointer<MirroredSlaveInterface> mirroredSlave_;
    ModeExpressionField* remap_;
    ModeExpressionField* range_;
};
