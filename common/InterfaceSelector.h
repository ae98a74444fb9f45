/*
 * A combo box that stays empty until refresh is called and reports a new current row through
 * interfaceSelected, but keeps quiet while refresh or selectInterface changes the row itself.
 */
#pragma once

#include <docmodel/common/General.h>

#include <QComboBox>
#include <QSharedPointer>

class Component;

// Lists the master bus interfaces of a component.
class InterfaceSelector : public QComboBox
{
    Q_OBJECT

public:
    InterfaceSelector(QSharedPointer<Component> component, QWidget* parent = nullptr);

public slots:
    void refresh();
    void selectInterface(const QString& interfaceName);

signals:
    void interfaceSelected(const QString& interfaceName);

private slots:
    void onIndexChange(int newIndex);

private:
    void connectChange();
    void disconnectChange();

    General::InterfaceMode mode_ = General::MASTER;
    QSharedPointer<Component> component_;
};
