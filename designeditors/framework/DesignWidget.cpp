#include "DesignWidget.h"

#include <common/GenericEditProvider.h>
#include <componenteditor/PendingEditorForm.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>

#include <QVBoxLayout>

namespace
{
const int maxUndoSteps = 50;
}

DesignWidget::DesignWidget(LibraryInterface* library, QWidget* parent)
    : TabDocument(parent, ZoomSupport | DrawModeSupport | PrintSupport | ProtectionSupport | 0x10 |
          VisibilityControlSupport, 30, 300),
      library_(library),
      editProvider_(new GenericEditProvider(maxUndoSteps)),
      form_(new PendingEditorForm(QString(), this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(form_);
    addVisibilityControl(tr("Sticky Notes"), true);
}

VLNV DesignWidget::getIdentifyingVLNV() const
{
    if (configuration_)
    {
        return configuration_->getDesignRef();
    }
    return component_ ? hierarchyReference(*component_, viewName_) : VLNV();
}

VLNV DesignWidget::getDocumentVLNV() const
{
    return getComponentVLNV();
}

QSharedPointer<IEditProvider> DesignWidget::getEditProvider() const
{
    return editProvider_;
}

void DesignWidget::refresh()
{
    if (component_)
    {
        const QSharedPointer<Component> reloaded =
            library_->getModel(component_->getVlnv()).dynamicCast<Component>();
        if (reloaded)
        {
            setDesign(reloaded, viewName_);
        }
    }
    setModified(false);
    emit refreshed();
}

void DesignWidget::setZoomLevel(int level)
{
    TabDocument::setZoomLevel(level);
    emit zoomChanged();
}

void DesignWidget::setMode(DrawMode mode)
{
    if (getSupportedDrawModes() & mode)
    {
        emit modeChanged(mode);
    }
}

void DesignWidget::setProtection(bool locked)
{
    TabDocument::setProtection(locked);
    emit clearItemSelection();
    setMode(MODE_SELECT);
}

bool DesignWidget::setDesign(QSharedPointer<Component> component, const QString& viewName)
{
    component_ = component;
    viewName_ = viewName;
    return true;
}

VLNV DesignWidget::getComponentVLNV() const
{
    return component_ ? component_->getVlnv() : VLNV();
}

QString DesignWidget::getOpenViewName() const
{
    return viewName_;
}

QSharedPointer<Component> DesignWidget::getEditedComponent() const
{
    return component_;
}

bool DesignWidget::saveAs()
{
    emit noticeMessage(PendingEditorForm::saveAsNotice());
    return false;
}

bool DesignWidget::openView(QSharedPointer<Component> component, const QString& viewName,
    const QString& failureMessage)
{
    if (!component)
    {
        return false;
    }

    const VLNV reference = hierarchyReference(*component, viewName);
    const QSharedPointer<Document> referenced =
        reference.isValid() ? library_->getModel(reference) : QSharedPointer<Document>();
    const QSharedPointer<DesignConfiguration> configuration = referenced.dynamicCast<DesignConfiguration>();
    const QSharedPointer<Design> design = configuration
        ? library_->getModel(configuration->getDesignRef()).dynamicCast<Design>()
        : referenced.dynamicCast<Design>();
    if (!design)
    {
        emit errorMessage(failureMessage);
        return false;
    }

    design_ = design;
    configuration_ = configuration;
    DesignWidget::setDesign(component, viewName);
    relateDocuments();
    showDesign();
    return true;
}

LibraryInterface* DesignWidget::library() const
{
    return library_;
}

void DesignWidget::relateDocuments()
{
    for (const VLNV& vlnv : relatedDocuments_)
    {
        removeRelatedVLNV(vlnv);
    }
    relatedDocuments_.clear();

    relatedDocuments_.append(component_->getVlnv());
    if (const QSharedPointer<Design::InstanceList> instances = design_->getComponentInstances())
    {
        for (const QSharedPointer<ComponentInstance>& instance : *instances)
        {
            if (instance && instance->getComponentRef())
            {
                relatedDocuments_.append(*instance->getComponentRef());
            }
        }
    }
    for (const VLNV& vlnv : relatedDocuments_)
    {
        addRelatedVLNV(vlnv);
    }
}

void DesignWidget::showDesign()
{
    setDocumentName(PendingEditorForm::documentName(getIdentifyingVLNV()));
    setDocumentType(kindText());
    setModified(false);
    form_->showDocument(kindText(), design_->getVlnv(), library_);
}
