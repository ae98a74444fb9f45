#include "BusInterfaceWizard.h"

#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/common/ConfigurableVLNVReference.h>

#include <QFormLayout>
#include <QLabel>
#include <QWizardPage>

namespace
{
QString referenceText(const VLNV* reference)
{
    if (!reference || reference->isEmpty())
    {
        return BusInterfaceWizard::tr("chosen in a later version");
    }
    return reference->toString(QStringLiteral(":"));
}
}

BusInterfaceWizard::BusInterfaceWizard(QSharedPointer<Component> component,
    QSharedPointer<BusInterface> busInterface, LibraryInterface* handler, const QStringList& portNames,
    QWidget* parent, const VLNV& absDefVLNV, bool descriptionsNameSignals) :
    QWizard(parent),
    component_(component),
    busInterface_(busInterface),
    handler_(handler),
    portNames_(portNames),
    absDefVLNV_(absDefVLNV),
    descriptionsNameSignals_(descriptionsNameSignals)
{
    setWindowTitle(tr("Bus Interface Wizard"));
    setWizardStyle(QWizard::ModernStyle);
    setOption(QWizard::NoCancelButton, true);
    setOption(QWizard::NoDefaultButton, true);

    auto* page = new QWizardPage(this);
    page->setTitle(tr("New bus interface"));
    page->setFinalPage(true);
    auto* layout = new QFormLayout(page);

    const ConfigurableVLNVReference busType = busInterface_->getBusType();
    QSharedPointer<ConfigurableVLNVReference> abstractionRef;
    QSharedPointer<QList<QSharedPointer<AbstractionType>>> abstractions = busInterface_->getAbstractionTypes();
    if (abstractions && !abstractions->isEmpty())
    {
        abstractionRef = abstractions->first()->getAbstractionRef();
    }
    const QString name = busInterface_->name().isEmpty() ? tr("unnamed") : busInterface_->name();
    layout->addRow(tr("Bus interface:"), new QLabel(name, page));
    layout->addRow(tr("Bus definition:"), new QLabel(referenceText(&busType), page));
    layout->addRow(tr("Abstraction definition:"), new QLabel(referenceText(abstractionRef.data()), page));
    layout->addRow(tr("Ports:"), new QLabel(portNames_.join(QStringLiteral(", ")), page));
    addPage(page);
    resize(800, 800);
}

QStringList BusInterfaceWizard::portNames() const
{
    return portNames_;
}

VLNV BusInterfaceWizard::abstractionDefinition() const
{
    return absDefVLNV_;
}

bool BusInterfaceWizard::descriptionsNameSignals() const
{
    return descriptionsNameSignals_;
}
