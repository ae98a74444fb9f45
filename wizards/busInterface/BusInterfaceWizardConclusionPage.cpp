/*
 * Shows the bus interface as the earlier pages left it, and changes nothing in it. The labels are
 * created empty in the constructor and filled by initializePage(), which reads the shared
 * interface object each time the page is reached by Next. The count of mapped ports is worked out
 * from the port maps of the first abstraction type and the port names given at construction.
 */
#include "BusInterfaceWizardConclusionPage.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/PortMap.h>

#include <QFormLayout>
#include <QLabel>
#include <QSet>
#include <QVBoxLayout>

namespace
{
// Gives null when the list is missing or empty, so both callers test the result before using it.
QSharedPointer<AbstractionType> firstAbstraction(const BusInterface& busInterface)
{
    QSharedPointer<QList<QSharedPointer<AbstractionType>>> abstractions = busInterface.getAbstractionTypes();
    if (!abstractions || abstractions->isEmpty())
    {
        return QSharedPointer<AbstractionType>();
    }
    return abstractions->first();
}
}

// No values are read from the interface here, as the user can still change it on earlier pages.
BusInterfaceWizardConclusionPage::BusInterfaceWizardConclusionPage(QSharedPointer<BusInterface> busInterface,
    const QStringList& portNames, QWidget* parent) :
    QWizardPage(parent),
    busInterface_(busInterface),
    portNames_(portNames),
    nameLabel_(new QLabel(this)),
    modeLabel_(new QLabel(this)),
    busTypeLabel_(new QLabel(this)),
    absTypeLabel_(new QLabel(this)),
    portMapsLabel_(new QLabel(this))
{
    setTitle(tr("Summary"));
    setSubTitle(tr("You have successfully completed the interface wizard. Verify the choices by clicking Finish."));
    setFinalPage(true);

    auto* form = new QFormLayout();
    form->addRow(tr("Name"), nameLabel_);
    form->addRow(tr("Mode"), modeLabel_);
    form->addRow(tr("Bus Definition"), busTypeLabel_);
    form->addRow(tr("Abstraction Definition"), absTypeLabel_);
    form->addRow(tr("Ports mapped"), portMapsLabel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("The bus interface will be created with the following details.<br><br>"), this));
    layout->addLayout(form);
    layout->addStretch();
}

void BusInterfaceWizardConclusionPage::initializePage()
{
    nameLabel_->setText(busInterface_->name());
    modeLabel_->setText(General::interfaceMode2Str(busInterface_->getInterfaceMode()));
    busTypeLabel_->setText(busInterface_->getBusType().toString(QStringLiteral(":")));
    QSharedPointer<AbstractionType> abstraction = firstAbstraction(*busInterface_);
    if (abstraction && abstraction->getAbstractionRef())
    {
        absTypeLabel_->setText(abstraction->getAbstractionRef()->toString(QStringLiteral(":")));
    }
    else
    {
        // Clearing matters on a repeated visit: the label would otherwise keep the reference shown
        // before.
        absTypeLabel_->clear();
    }
    portMapsLabel_->setText(mappedPortsText());
}

QString BusInterfaceWizardConclusionPage::mappedPortsText() const
{
    // A set is used because one port may appear in several port maps and must count once.
    QSet<QString> mappedNames;
    QSharedPointer<AbstractionType> abstraction = firstAbstraction(*busInterface_);
    if (abstraction && abstraction->getPortMaps())
    {
        for (const QSharedPointer<PortMap>& portMap : *abstraction->getPortMaps())
        {
            if (portMap->getPhysicalPort())
            {
                mappedNames.insert(portMap->getPhysicalPort()->name);
            }
        }
    }
    // Names that are mapped but were not selected are left out here. With a, b and c selected and
    // maps for a, a and x, the text is "1/3".
    QSet<QString> mappedSelected;
    for (const QString& name : portNames_)
    {
        if (mappedNames.contains(name))
        {
            mappedSelected.insert(name);
        }
    }
    return QString::number(mappedSelected.size()) + QLatin1Char('/') + QString::number(portNames_.size());
}
