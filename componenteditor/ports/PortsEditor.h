#pragma once

#include <componenteditor/PendingItemEditor.h>

class ExpressionFormatter;
class ParameterFinder;
class PortValidator;

// The external ports of a component, listed until the page edits them. The page reports a bus
// interface that it has appended to the component with createInterface().
class PortsEditor : public PendingItemEditor
{
    Q_OBJECT

public:
    PortsEditor(QSharedPointer<Component> component, LibraryInterface* handler,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QSharedPointer<PortValidator> portValidator, QWidget* parent = nullptr);
    ~PortsEditor() override = default;

signals:
    void createInterface();

protected:
    QStringList elementNames() const override;

private:
    QSharedPointer<ParameterFinder> parameterFinder_;
    QSharedPointer<ExpressionFormatter> expressionFormatter_;
    QSharedPointer<PortValidator> portValidator_;
};
