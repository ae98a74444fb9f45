#pragma once

#include <docmodel/common/General.h>

#include <QSharedPointer>
#include <QStackedWidget>

class BusIfInterfaceMaster;
class BusIfInterfaceModeEditor;
class BusIfInterfaceMSlave;
class BusInterface;
class Component;
class ExpressionParser;
class LibraryInterface;
class ParameterFinder;

// One page per interface mode, at the index of the mode; the undefined mode shows an empty box.
class InterfaceModeStack : public QStackedWidget
{
    Q_OBJECT

public:
    InterfaceModeStack(QSharedPointer<BusInterface> busif, QSharedPointer<Component> component,
        QSharedPointer<ParameterFinder> parameterFinder, LibraryInterface* handler,
        QSharedPointer<ExpressionParser> expressionParser, QWidget* parent);
    ~InterfaceModeStack() override = default;

    void refresh();

    // The page of the mode, or null for the undefined mode.
    BusIfInterfaceModeEditor* page(General::InterfaceMode mode) const;

public slots:
    // Releases the references of the mode left, then switches the interface and the page.
    void setMode(General::InterfaceMode mode);

signals:
    void contentChanged();
    void increaseReferences(const QString& id);
    void decreaseReferences(const QString& id);

private:
    QSharedPointer<BusInterface> busif_;
    General::InterfaceMode mode_;
    BusIfInterfaceMaster* master_;
    BusIfInterfaceMSlave* mirroredSlave_;
    QList<BusIfInterfaceModeEditor*> pages_;
};
