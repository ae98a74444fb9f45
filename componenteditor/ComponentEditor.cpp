#include "ComponentEditor.h"

#include "PendingEditorForm.h"

#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>

#include <QVBoxLayout>

namespace
{
QString implementationKind(const Component& component)
{
    switch (component.getImplementation())
    {
    case CorvenaAttribute::HW:
        return QStringLiteral("HW Component");
    case CorvenaAttribute::SW:
        return QStringLiteral("SW Component");
    case CorvenaAttribute::SYSTEM:
        return QStringLiteral("Unmapped System");
    default:
        return QString();
    }
}
}

ComponentEditor::ComponentEditor(LibraryInterface* libHandler, PluginManager& pluginMgr,
    QSharedPointer<Component> component, QWidget* parent)
    : TabDocument(parent, ProtectionSupport, 100, 100),
      libHandler_(libHandler),
      pluginMgr_(pluginMgr),
      component_(component),
      form_(new PendingEditorForm(tr("Component"), this))
{
    setObjectName(QStringLiteral("ComponentEditor"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(form_);

    if (component_)
    {
        addRelatedVLNV(component_->getVlnv());
    }
    showComponent();
}

QStringList ComponentEditor::getHwItemNames()
{
    return {QStringLiteral("File_sets"), QStringLiteral("Choices"), QStringLiteral("Parameters"),
        QStringLiteral("Memory_maps"), QStringLiteral("Address_spaces"), QStringLiteral("Instantiations"),
        QStringLiteral("Views"), QStringLiteral("Software_views"), QStringLiteral("System_views"),
        QStringLiteral("Ports"), QStringLiteral("Bus_interfaces"), QStringLiteral("Channels"),
        QStringLiteral("Remap_states"), QStringLiteral("Cpus"), QStringLiteral("Other_clock_drivers"),
        QStringLiteral("COM_interfaces"), QStringLiteral("Software_properties")};
}

QStringList ComponentEditor::getSwItemNames()
{
    return {QStringLiteral("File_sets"), QStringLiteral("Choices"), QStringLiteral("Parameters"),
        QStringLiteral("Software_views"), QStringLiteral("COM_interfaces"), QStringLiteral("API_interfaces"),
        QStringLiteral("Software_properties")};
}

VLNV ComponentEditor::getIdentifyingVLNV() const
{
    return getDocumentVLNV();
}

VLNV ComponentEditor::getDocumentVLNV() const
{
    return component_ ? component_->getVlnv() : VLNV();
}

void ComponentEditor::refresh()
{
    component_ = PendingEditorForm::reloaded(libHandler_, component_);
    showComponent();
    setModified(false);
    TabDocument::refresh();
}

bool ComponentEditor::isHWImplementation() const
{
    return component_ && component_->getImplementation() == CorvenaAttribute::HW;
}

void ComponentEditor::openItem(const QVector<QString>& /*identifierChain*/)
{
}

bool ComponentEditor::saveAs()
{
    emit noticeMessage(PendingEditorForm::saveAsNotice());
    return false;
}

bool ComponentEditor::onVhdlGenerate()
{
    emit noticeMessage(tr("VHDL generation for components is not available in this version."));
    return false;
}

void ComponentEditor::showComponent()
{
    if (!component_)
    {
        return;
    }
    const VLNV vlnv = component_->getVlnv();
    const QString kind = implementationKind(*component_);
    setDocumentName(PendingEditorForm::documentName(vlnv));
    setDocumentType(kind);
    form_->showDocument(kind.isEmpty() ? tr("Component") : kind, vlnv, libHandler_);
}
