#pragma once

#include <docmodel/common/VLNV.h>

#include <QSharedPointer>
#include <QStringList>
#include <QWizard>

class BusInterface;
class Component;
class LibraryInterface;

// Completes a bus interface made from selected ports. This version shows the interface with its
// bus and abstraction definitions on one page: Finish accepts it, closing the window rejects it.
class BusInterfaceWizard : public QWizard
{
    Q_OBJECT

public:
    // The bus interface is already in the component's list. An invalid abstraction definition
    // means that the user picks existing definitions; descriptionsNameSignals says that new
    // logical signals are named after the ports' descriptions rather than their names.
    BusInterfaceWizard(QSharedPointer<Component> component, QSharedPointer<BusInterface> busInterface,
        LibraryInterface* handler, const QStringList& portNames, QWidget* parent,
        const VLNV& absDefVLNV = VLNV(), bool descriptionsNameSignals = false);
    ~BusInterfaceWizard() override = default;

    QStringList portNames() const;
    VLNV abstractionDefinition() const;
    bool descriptionsNameSignals() const;

signals:
    void increaseReferences(QString id);
    void decreaseReferences(QString id);

private:
    QSharedPointer<Component> component_;
    QSharedPointer<BusInterface> busInterface_;
    LibraryInterface* handler_;
    QStringList portNames_;
    VLNV absDefVLNV_;
    bool descriptionsNameSignals_;
};
