/*
 * Shows a form in place of the diagram view for a design that is opened through a component's
 * view. openView resolves the reference to a design, directly or through a configuration, and only
 * then stores it, informs the base class, relates the documents and fills the form. The stored
 * design and configuration also decide which VLNV identifies the tab.
 */
#include "PendingDesignWidget.h"

#include <componenteditor/PendingEditorForm.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>

#include <QGraphicsView>
#include <QLayout>

PendingDesignWidget::PendingDesignWidget(LibraryInterface* library, QWidget* parent)
    : DesignWidget(library, parent),
      form_(new PendingEditorForm(QString(), this))
{
    getView()->hide();
    layout()->addWidget(form_);
}

VLNV PendingDesignWidget::getIdentifyingVLNV() const
{
    // With a configuration open, the tab is known by the design it refers to, not by the
    // configuration itself.
    if (configuration_)
    {
        return configuration_->getDesignRef();
    }
    return getEditedComponent() ? hierarchyReference(*getEditedComponent(), getOpenViewName()) : VLNV();
}

void PendingDesignWidget::setMode(DrawMode mode)
{
    // Modes are bits of a mask; one that is not supported is dropped without a signal.
    if (getSupportedDrawModes() & mode)
    {
        emit modeChanged(mode);
    }
}

void PendingDesignWidget::setProtection(bool locked)
{
    DesignWidget::setProtection(locked);
    emit clearItemSelection();
    setMode(MODE_SELECT);
}

bool PendingDesignWidget::saveAs()
{
    emit noticeMessage(PendingEditorForm::saveAsNotice());
    return false;
}

bool PendingDesignWidget::openView(QSharedPointer<Component> component, const QString& viewName,
    const QString& failureMessage)
{
    if (!component)
    {
        return false;
    }

    const VLNV reference = hierarchyReference(*component, viewName);
    const QSharedPointer<Document> referenced =
        reference.isValid() ? library()->getModel(reference) : QSharedPointer<Document>();
    const QSharedPointer<DesignConfiguration> configuration = referenced.dynamicCast<DesignConfiguration>();
    // The view may refer to a configuration or straight to a design. A configuration whose design
    // cannot be loaded counts as a failure too.
    const QSharedPointer<Design> design = configuration
        ? library()->getModel(configuration->getDesignRef()).dynamicCast<Design>()
        : referenced.dynamicCast<Design>();
    if (!design)
    {
        emit errorMessage(failureMessage);
        return false;
    }

    // The members change only once a design is found, so a failed opening keeps the previous one.
    // They must be set before relateDocuments and showDesign, which use design_ unchecked.
    design_ = design;
    configuration_ = configuration;
    DesignWidget::setDesign(component, viewName);
    relateDocuments();
    showDesign();
    return true;
}

void PendingDesignWidget::relateDocuments()
{
    // The relations of the design shown before are withdrawn first, otherwise they would pile up
    // with each opening.
    for (const VLNV& vlnv : relatedDocuments_)
    {
        removeRelatedVLNV(vlnv);
    }
    relatedDocuments_.clear();

    relatedDocuments_.append(getComponentVLNV());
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

void PendingDesignWidget::showDesign()
{
    setDocumentName(PendingEditorForm::documentName(getIdentifyingVLNV()));
    setDocumentType(kindText());
    // Filling the tab is no edit, so it starts out unmodified.
    setModified(false);
    form_->showDocument(kindText(), design_->getVlnv(), library());
}
