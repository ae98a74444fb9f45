#include "PortmapDialog.h"

#include <common/UserDialogs.h>
#include <componenteditor/portmaps/BusInterfacePortMapTab.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/component/PortMapValidator.h>
#include <expressions/ComponentParameterFinder.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/IPXactSystemVerilogParser.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
QString logicalName(const QSharedPointer<PortMap>& portMap)
{
    return portMap && portMap->getLogicalPort() ? portMap->getLogicalPort()->name : QString();
}

QStringList mappedLogicalNames(const QSharedPointer<BusInterface>& busInterface)
{
    QStringList names;
    const auto portMaps = busInterface ? busInterface->getPortMaps() : nullptr;
    if (portMaps)
    {
        for (const QSharedPointer<PortMap>& portMap : *portMaps)
        {
            if (portMap && portMap->getLogicalPort())
            {
                names.append(logicalName(portMap));
            }
        }
    }
    return names;
}

VLNV firstAbstractionReference(const QSharedPointer<BusInterface>& busInterface)
{
    const auto types = busInterface->getAbstractionTypes();
    if (types && !types->isEmpty() && types->first() && types->first()->getAbstractionRef())
    {
        return *types->first()->getAbstractionRef();
    }
    return VLNV();
}
}

PortmapDialog::PortmapDialog(LibraryInterface* library, QSharedPointer<Component> component,
    QSharedPointer<BusInterface> busInterface, QSharedPointer<BusInterface> otherBusInterface, QWidget* parent) :
    QDialog(parent),
    busInterface_(busInterface),
    otherBusInterface_(otherBusInterface)
{
    setWindowTitle(tr("Define Port Maps"));

    QSharedPointer<ComponentParameterFinder> finder(new ComponentParameterFinder(component));
    QSharedPointer<ExpressionFormatter> formatter(new ExpressionFormatter(finder));
    QSharedPointer<IPXactSystemVerilogParser> parser(new IPXactSystemVerilogParser(finder));
    QSharedPointer<PortMapValidator> validator(new PortMapValidator(parser, component->getPorts(), library));

    portMapTab_ = new BusInterfacePortMapTab(library, component, busInterface_, parser, formatter, finder,
        validator, this);
    portMapTab_->setAbstractionDefinition(firstAbstractionReference(busInterface_),
        busInterface_->getInterfaceMode());

    auto* separator = new QGroupBox(this);
    separator->setFlat(true);

    auto* okButton = new QPushButton(tr("OK"), this);
    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    connect(okButton, &QPushButton::clicked, this, &PortmapDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttonLayout = new QHBoxLayout();
    buttonLayout->addStretch();
    buttonLayout->addWidget(okButton);
    buttonLayout->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(portMapTab_);
    layout->addWidget(separator);
    layout->addLayout(buttonLayout);
}

void PortmapDialog::accept()
{
    const QStringList missing = missingLogicalPorts();
    if (missing.isEmpty())
    {
        QDialog::accept();
        return;
    }

    UserDialogs::Message message;
    message.icon = QMessageBox::Critical;
    message.title = QCoreApplication::applicationName();
    message.text = tr("Some required port maps are missing.");
    message.detailedText = tr("The following logical ports must be mapped:");
    for (const QString& name : missing)
    {
        message.detailedText += "\n * " + name;
    }
    message.parent = this;
    UserDialogs::instance().showMessage(message);
}

QStringList PortmapDialog::missingLogicalPorts() const
{
    const QStringList mapped = mappedLogicalNames(busInterface_);
    QStringList missing;
    for (const QString& name : mappedLogicalNames(otherBusInterface_))
    {
        if (!mapped.contains(name))
        {
            missing.append(name);
        }
    }
    return missing;
}
