#pragma once

#include <docmodel/common/General.h>

#include <QGroupBox>
#include <QSharedPointer>

class BusInterface;
class Component;

// A page of the interface mode stack: the fields of one interface mode of a bus interface.
class BusIfInterfaceModeEditor : public QGroupBox
{
    Q_OBJECT

public:
    BusIfInterfaceModeEditor(QSharedPointer<BusInterface> busif, QSharedPointer<Component> component,
        const QString& title, QWidget* parent = nullptr);
    ~BusIfInterfaceModeEditor() override = default;

    virtual bool isValid() const = 0;
    virtual void refresh() = 0;
    virtual General::InterfaceMode getInterfaceMode() const = 0;
    // Stores the element the page edits into the bus interface.
    virtual void saveModeSpecific() = 0;

signals:
    void contentChanged();
    void errorMessage(const QString& msg);
    void noticeMessage(const QString& msg);

protected:
    QSharedPointer<BusInterface> busif_;
    QSharedPointer<Component> component_;
};
