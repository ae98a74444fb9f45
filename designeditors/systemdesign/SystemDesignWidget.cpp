#include "SystemDesignWidget.h"

#include "SystemDesignDiagram.h"

#include <common/DockWindowFlag.h>
#include <common/NewObjectDialog.h>
#include <common/UserDialogs.h>
#include <designeditors/docks/ColumnEditDialog.h>
#include <designeditors/framework/DesignSaveAs.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Model.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ColumnDesc.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/SystemView.h>
#include <library/SystemDesignGeneration.h>

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>

namespace
{
const unsigned int softwareDesignDocks = ConfigurationWindow | ConnectionWindow | InterfaceWindow | InstanceWindow;

// Leaves only the name to ask: a system design's columns all hold components.
void askNameOnly(ColumnEditDialog& dialog)
{
    for (QLabel* label : dialog.findChildren<QLabel*>())
    {
        if (label->text() == ColumnEditDialog::tr("Type:"))
        {
            label->hide();
        }
    }
    for (QComboBox* box : dialog.findChildren<QComboBox*>())
    {
        box->hide();
    }
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>())
    {
        group->hide();
    }
    dialog.layout()->activate();
    dialog.setFixedSize(dialog.sizeHint());
}
}

SystemDesignWidget::SystemDesignWidget(bool onlySW, LibraryInterface* library, QWidget* parent)
    : DesignWidget(library, parent),
      onlySW_(onlySW)
{
    supportedWindows_ |= softwareDesignDocks;
    if (!onlySW_)
    {
        supportedWindows_ |= SystemDetailsWindow;
    }
    setDiagram(new SystemDesignDiagram(onlySW_, library, getEditProvider(), this));
}

VLNV SystemDesignWidget::getIdentifyingVLNV() const
{
    if (getDiagram() && getDiagram()->getDesignConfiguration())
    {
        return getDiagram()->getDesignConfiguration()->getDesignRef();
    }
    return getEditedComponent() ? hierarchyReference(*getEditedComponent(), getOpenViewName()) : VLNV();
}

unsigned int SystemDesignWidget::getSupportedDrawModes() const
{
    if (isProtected())
    {
        return MODE_SELECT;
    }
    return MODE_SELECT | MODE_CONNECT | MODE_DRAFT | MODE_TOGGLE_OFFPAGE | MODE_STICKY_NOTE;
}

bool SystemDesignWidget::setDesign(const VLNV& componentVLNV, const QString& viewName)
{
    disconnect(getDiagram(), &DesignDiagram::contentChanged, this, &TabDocument::contentChanged);
    if (!componentVLNV.isValid() || componentVLNV.getType() != VLNV::COMPONENT)
    {
        return false;
    }
    const QSharedPointer<Component> component = library()->getModel(componentVLNV).dynamicCast<Component>();
    if (!component || !setDesign(component, viewName))
    {
        return false;
    }

    connect(getDiagram(), &DesignDiagram::contentChanged, this, &TabDocument::contentChanged, Qt::UniqueConnection);
    connect(getDiagram(), &DesignDiagram::modeChanged, this, &DesignWidget::modeChanged, Qt::UniqueConnection);

    const VLNV identifying = getIdentifyingVLNV();
    setDocumentName(QStringLiteral("%1 (%2)").arg(identifying.getName(), identifying.getVersion()));
    updateTabTitle();
    setDocumentType(onlySW_ ? QStringLiteral("SW Design") : QStringLiteral("System Design"));
    setProtection(componentVLNV.getVersion() != QLatin1String("draft"));
    return true;
}

bool SystemDesignWidget::setDesign(QSharedPointer<Component> component, const QString& viewName)
{
    if (!component)
    {
        return false;
    }
    QString hwViewName;
    if (onlySW_)
    {
        if (!component->getModel() || !component->getModel()->findView(viewName))
        {
            return false;
        }
    }
    else
    {
        const QSharedPointer<SystemView> systemView = component->findSystemView(viewName);
        if (!systemView)
        {
            return false;
        }
        hwViewName = systemView->getHWViewRef();
    }

    QSharedPointer<Design> design;
    QSharedPointer<DesignConfiguration> configuration;
    if (!resolveDesign(hierarchyReference(*component, viewName), design, configuration))
    {
        emit errorMessage(tr("Component %1 did not contain a view").arg(component->getVlnv().getName()));
        return false;
    }

    if (!onlySW_)
    {
        updateSystemDesign(library(), component->getHierRef(hwViewName), design, configuration);
    }
    if (!getDiagram()->setDesign(component, design, configuration))
    {
        return false;
    }
    return DesignWidget::setDesign(component, viewName);
}

bool SystemDesignWidget::resolveDesign(VLNV reference, QSharedPointer<Design>& design,
    QSharedPointer<DesignConfiguration>& configuration) const
{
    reference.setType(library()->getDocumentType(reference));
    if (!reference.isValid())
    {
        return false;
    }
    if (reference.getType() == VLNV::DESIGN)
    {
        design = library()->getModel(reference).dynamicCast<Design>();
    }
    else if (reference.getType() == VLNV::DESIGNCONFIGURATION)
    {
        configuration = library()->getModel(reference).dynamicCast<DesignConfiguration>();
        if (configuration && configuration->getDesignRef().isValid())
        {
            design = library()->getModel(configuration->getDesignRef()).dynamicCast<Design>();
        }
    }
    return !design.isNull();
}

int SystemDesignWidget::getImplementation() const
{
    return onlySW_ ? 1 : 2;
}

bool SystemDesignWidget::saveAs()
{
    const QSharedPointer<Component> oldComponent = getEditedComponent();
    const QSharedPointer<Design> design = getDiagram()->getDesign();
    if (!oldComponent || !design)
    {
        return false;
    }

    VLNV newVLNV;
    QString directory;
    if (!NewObjectDialog::saveAsDialog(this, library(), oldComponent->getVlnv(), newVLNV, directory,
            tr("Save As")))
    {
        return false;
    }

    const VLNV designVLNV = DesignSaveAs::designVLNV(newVLNV);
    const VLNV configurationVLNV = DesignSaveAs::configurationVLNV(newVLNV);
    const VLNV oldDesignVLNV = design->getVlnv();

    auto copy = QSharedPointer<Component>::create(*oldComponent);
    copy->setVlnv(newVLNV);

    QSharedPointer<DesignConfiguration> configurationCopy;
    if (const QSharedPointer<DesignConfiguration> configuration = getDiagram()->getDesignConfiguration())
    {
        configurationCopy = QSharedPointer<DesignConfiguration>::create(*configuration);
        configurationCopy->setVlnv(configurationVLNV);
        configurationCopy->setDesignRef(designVLNV);
    }
    repointOpenView(copy, designVLNV, configurationCopy ? configurationVLNV : VLNV());
    design->setVlnv(designVLNV);

    const QString sourceDirectory = QFileInfo(library()->getPath(oldComponent->getVlnv())).absolutePath();
    for (const QString& failure : DesignSaveAs::copyComponentFiles(copy, sourceDirectory, directory))
    {
        emit errorMessage(failure);
    }

    const bool written = DesignSaveAs::writeDocuments(library(), directory, configurationCopy, design, copy);

    if (!written)
    {
        // The tab goes on showing the documents it had.
        design->setVlnv(oldDesignVLNV);
        emit errorMessage(tr("Error saving design to disk."));
        return false;
    }

    // The diagram and its items work on the copy from now on, so that later saves write it.
    getDiagram()->setDesign(copy, design, configurationCopy);
    DesignWidget::setDesign(copy, getOpenViewName());
    setDocumentName(QStringLiteral("%1 (%2)").arg(newVLNV.getName(), newVLNV.getVersion()));
    updateTabTitle();
    return TabDocument::saveAs();
}

void SystemDesignWidget::repointOpenView(const QSharedPointer<Component>& copy, const VLNV& designVLNV,
    const VLNV& configurationVLNV) const
{
    if (onlySW_)
    {
        DesignSaveAs::repointView(copy, getOpenViewName(), designVLNV, configurationVLNV);
        return;
    }
    QList<QSharedPointer<SystemView>> systemViews = copy->getSystemViews();
    for (const QSharedPointer<SystemView>& systemView : systemViews)
    {
        if (systemView->name() == getOpenViewName())
        {
            systemView->setHierarchyRef(configurationVLNV.isValid() ? configurationVLNV : designVLNV);
            break;
        }
    }
    copy->setSystemViews(systemViews);
}

void SystemDesignWidget::addColumn()
{
    ColumnEditDialog dialog(this, true);
    if (!onlySW_)
    {
        askNameOnly(dialog);
    }
    if (UserDialogs::instance().runDialog(dialog) != QDialog::Accepted)
    {
        return;
    }

    QSharedPointer<ColumnDesc> desc;
    if (onlySW_)
    {
        const ColumnTypes::ColumnContentType type = dialog.getContentType();
        desc = QSharedPointer<ColumnDesc>::create(dialog.getName(), type, 0, type == ColumnTypes::IO ? 119 : 319);
    }
    else
    {
        desc = QSharedPointer<ColumnDesc>::create(dialog.getName(), ColumnTypes::COMPONENTS, 0, 379);
    }
    getDiagram()->addColumn(desc);
}

VLNV SystemDesignWidget::hierarchyReference(const Component& component, const QString& viewName) const
{
    return onlySW_ ? component.getHierRef(viewName) : component.getHierSystemRef(viewName);
}
