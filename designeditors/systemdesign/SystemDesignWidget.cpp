#include "SystemDesignWidget.h"

#include <common/DockWindowFlag.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Model.h>

namespace
{
const unsigned int softwareDesignDocks = ConfigurationWindow | ConnectionWindow | InterfaceWindow | InstanceWindow;
}

SystemDesignWidget::SystemDesignWidget(bool onlySW, LibraryInterface* library, QWidget* parent)
    : PendingDesignWidget(library, parent),
      onlySW_(onlySW)
{
    supportedWindows_ |= softwareDesignDocks;
    if (!onlySW_)
    {
        supportedWindows_ |= SystemDetailsWindow;
    }
}

bool SystemDesignWidget::setDesign(QSharedPointer<Component> component, const QString& viewName)
{
    if (!component)
    {
        return false;
    }
    const bool viewFound = onlySW_ ? component->getModel() && component->getModel()->findView(viewName)
                                   : !component->findSystemView(viewName).isNull();
    if (!viewFound)
    {
        return false;
    }
    return openView(component, viewName, tr("Component %1 did not contain a view").arg(component->getVlnv().getName()));
}

bool SystemDesignWidget::setDesign(const VLNV& componentVLNV, const QString& viewName)
{
    if (!componentVLNV.isValid() || library()->getDocumentType(componentVLNV) != VLNV::COMPONENT)
    {
        return false;
    }
    if (!setDesign(library()->getModel(componentVLNV).dynamicCast<Component>(), viewName))
    {
        return false;
    }
    setProtection(componentVLNV.getVersion() != QLatin1String("draft"));
    return true;
}

int SystemDesignWidget::getImplementation() const
{
    return onlySW_ ? 1 : 2;
}

unsigned int SystemDesignWidget::getSupportedDrawModes() const
{
    if (isProtected())
    {
        return MODE_SELECT;
    }
    return MODE_SELECT | MODE_CONNECT | MODE_DRAFT | MODE_TOGGLE_OFFPAGE | MODE_STICKY_NOTE;
}

void SystemDesignWidget::addColumn()
{
    emit noticeMessage(tr("Columns can be added once the design diagram is available."));
}

VLNV SystemDesignWidget::hierarchyReference(const Component& component, const QString& viewName) const
{
    return onlySW_ ? component.getHierRef(viewName) : component.getHierSystemRef(viewName);
}

QString SystemDesignWidget::kindText() const
{
    return onlySW_ ? QStringLiteral("SW Design") : QStringLiteral("System Design");
}
