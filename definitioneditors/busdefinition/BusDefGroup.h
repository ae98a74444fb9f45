#pragma once

#include <QGroupBox>
#include <QSharedPointer>

class BusDefinition;
class ListManager;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

// The upper part of the bus definition editor: connection rules, counts, system groups and the
// description of the bus definition.
class BusDefGroup : public QGroupBox
{
    Q_OBJECT

public:
    explicit BusDefGroup(QWidget* parent = nullptr);

    void setBusDef(QSharedPointer<BusDefinition> busDef);

signals:
    void contentChanged();

private slots:
    void onDirectConnectionChanged(bool checked);
    void onIsBroadcastChanged(bool checked);
    void onIsAddressableChanged(bool checked);
    void onMastersChanged();
    void onSlavesChanged();
    void onSystemNamesChanged();
    void onDescriptionChanged();

private:
    void setupLayout();

    QSharedPointer<BusDefinition> busDef_;
    QCheckBox* directConnection_;
    QCheckBox* broadcast_;
    QCheckBox* addressable_;
    QLineEdit* maxMasters_;
    QLineEdit* maxSlaves_;
    ListManager* systemGroupNames_;
    QPlainTextEdit* description_;
};
