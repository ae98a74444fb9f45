#include "BusInterfaceEditor.h"

#include "BusIfGeneralTab.h"

#include <componenteditor/portmaps/BusInterfacePortMapTab.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/BusInterfaceValidator.h>

#include <QHBoxLayout>
#include <QTabWidget>

namespace
{
const int PORT_MAPS_TAB = 1;
}

BusInterfaceEditor::BusInterfaceEditor(LibraryInterface* libHandler, QSharedPointer<Component> component,
    QSharedPointer<BusInterface> busif, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<BusInterfaceValidator> busValidator, QWidget* parentWnd) :
    ItemEditor(component, libHandler, nullptr),
    busif_(busif),
    tabs_(new QTabWidget(this)),
    generalTab_(new BusIfGeneralTab(libHandler, busif, component, parameterFinder, expressionFormatter,
        expressionParser, tabs_, parentWnd)),
    portMapTab_(new BusInterfacePortMapTab(libHandler, component, busif, expressionParser, expressionFormatter,
        parameterFinder, busValidator->getPortMapValidator(), tabs_))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);
    tabs_->addTab(generalTab_, tr("General"));
    tabs_->addTab(portMapTab_, tr("Port maps"));

    connect(generalTab_, &BusIfGeneralTab::contentChanged, this, &BusInterfaceEditor::contentChanged,
        Qt::UniqueConnection);
    connect(generalTab_, &BusIfGeneralTab::errorMessage, this, &BusInterfaceEditor::errorMessage,
        Qt::UniqueConnection);
    connect(generalTab_, &BusIfGeneralTab::noticeMessage, this, &BusInterfaceEditor::noticeMessage,
        Qt::UniqueConnection);
    connect(generalTab_, &BusIfGeneralTab::helpUrlRequested, this, &BusInterfaceEditor::helpUrlRequested,
        Qt::UniqueConnection);
    connect(generalTab_, &BusIfGeneralTab::increaseReferences, this, &BusInterfaceEditor::increaseReferences,
        Qt::UniqueConnection);
    connect(generalTab_, &BusIfGeneralTab::decreaseReferences, this, &BusInterfaceEditor::decreaseReferences,
        Qt::UniqueConnection);
    connect(generalTab_, &BusIfGeneralTab::openReferenceTree, this, &BusInterfaceEditor::openReferenceTree,
        Qt::UniqueConnection);
    connect(portMapTab_, &BusInterfacePortMapTab::contentChanged, this, &BusInterfaceEditor::contentChanged,
        Qt::UniqueConnection);
    connect(portMapTab_, &BusInterfacePortMapTab::errorMessage, this, &BusInterfaceEditor::errorMessage,
        Qt::UniqueConnection);
    connect(portMapTab_, &BusInterfacePortMapTab::noticeMessage, this, &BusInterfaceEditor::noticeMessage,
        Qt::UniqueConnection);
    connect(portMapTab_, &BusInterfacePortMapTab::helpUrlRequested, this, &BusInterfaceEditor::helpUrlRequested,
        Qt::UniqueConnection);
    connect(portMapTab_, &BusInterfacePortMapTab::increaseReferences, this,
        &BusInterfaceEditor::increaseReferences, Qt::UniqueConnection);
    connect(portMapTab_, &BusInterfacePortMapTab::decreaseReferences, this,
        &BusInterfaceEditor::decreaseReferences, Qt::UniqueConnection);
    connect(tabs_, &QTabWidget::currentChanged, this, &BusInterfaceEditor::onTabChange, Qt::UniqueConnection);

    generalTab_->refresh();
    portMapTab_->refresh();
}

void BusInterfaceEditor::refresh()
{
    generalTab_->refresh();
    // The mode or abstraction may have changed elsewhere while the port maps were shown: the tab
    // gets them again, as on a switch to it.
    if (tabs_->currentIndex() == PORT_MAPS_TAB)
    {
        onTabChange(PORT_MAPS_TAB);
    }
    else
    {
        portMapTab_->refresh();
    }
}

void BusInterfaceEditor::setProtection(bool locked)
{
    generalTab_->setDisabled(locked);
    portMapTab_->setDisabled(locked);
}

void BusInterfaceEditor::onTabChange(int index)
{
    if (index != PORT_MAPS_TAB)
    {
        return;
    }
    General::InterfaceMode mode = busif_->getInterfaceMode();
    if (mode == General::MONITOR && busif_->getMonitor())
    {
        mode = busif_->getMonitor()->interfaceMode;
    }
    portMapTab_->setAbstractionDefinition(generalTab_->getAbsType(), mode);
}
