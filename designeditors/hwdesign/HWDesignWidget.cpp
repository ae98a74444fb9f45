#include "HWDesignWidget.h"

#include <common/DockWindowFlag.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/View.h>

namespace
{
const unsigned int hardwareDesignDocks = ConfigurationWindow | ConnectionWindow | InterfaceWindow |
    InstanceWindow | AdHocVisibilityWindow | AddressWindow | AdHocEditorWindow;
}

HWDesignWidget::HWDesignWidget(LibraryInterface* library, QWidget* parent) : PendingDesignWidget(library, parent)
{
    supportedWindows_ |= hardwareDesignDocks;
}

bool HWDesignWidget::setDesign(QSharedPointer<Component> component, const QString& viewName)
{
    const QSharedPointer<View> view = component && component->getModel()
        ? component->getModel()->findView(viewName) : QSharedPointer<View>();
    if (!view || !view->isHierarchical())
    {
        return false;
    }

    const QString failure = view->getDesignConfigurationInstantiationRef().isEmpty()
        ? tr("VLNV %1 was not found in library.").arg(component->getHierRef(viewName).toString(QStringLiteral(":")))
        : tr("Component %1 did not contain a hierarchical view").arg(component->getVlnv().getName());
    return openView(component, viewName, failure);
}

bool HWDesignWidget::setDesign(const VLNV& componentVLNV, const QString& viewName)
{
    // Creating a design for a component without one comes with the diagram.
    if (!componentVLNV.isValid() || viewName.isEmpty() ||
        library()->getDocumentType(componentVLNV) != VLNV::COMPONENT)
    {
        return false;
    }
    return setDesign(library()->getModel(componentVLNV).dynamicCast<Component>(), viewName);
}

int HWDesignWidget::getImplementation() const
{
    return 0;
}

unsigned int HWDesignWidget::getSupportedDrawModes() const
{
    if (isProtected())
    {
        return MODE_SELECT;
    }
    return MODE_SELECT | MODE_CONNECT | MODE_INTERFACE | MODE_DRAFT | MODE_TOGGLE_OFFPAGE | MODE_STICKY_NOTE;
}

void HWDesignWidget::addColumn()
{
    emit noticeMessage(tr("Columns can be added once the design diagram is available."));
}

void HWDesignWidget::onVhdlGenerate()
{
    emit noticeMessage(tr("VHDL generation for designs is not available in this version."));
}

VLNV HWDesignWidget::hierarchyReference(const Component& component, const QString& viewName) const
{
    return component.getHierRef(viewName);
}

QString HWDesignWidget::kindText() const
{
    return QStringLiteral("HW Design");
}
