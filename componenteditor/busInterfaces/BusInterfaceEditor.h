#pragma once

#include <componenteditor/ItemEditor.h>

class BusIfGeneralTab;
class BusInterface;
class BusInterfacePortMapTab;
class BusInterfaceValidator;
class ExpressionFormatter;
class ExpressionParser;
class ParameterFinder;
class QTabWidget;

// The page of one bus interface: its general tab and its port maps.
class BusInterfaceEditor : public ItemEditor
{
    Q_OBJECT

public:
    BusInterfaceEditor(LibraryInterface* libHandler, QSharedPointer<Component> component,
        QSharedPointer<BusInterface> busif, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<BusInterfaceValidator> busValidator, QWidget* parentWnd);
    ~BusInterfaceEditor() override = default;

    void refresh() override;
    void setProtection(bool locked) override;

private slots:
    // Opening the port maps hands them the abstraction definition shown and the mode they map.
    void onTabChange(int index);

private:
    QSharedPointer<BusInterface> busif_;
    QTabWidget* tabs_;
    BusIfGeneralTab* generalTab_;
    BusInterfacePortMapTab* portMapTab_;
};
