#include "SystemDetailsEditor.h"

#include "ExportSWDialog.h"
#include "SwitchHWDialog.h"
#include "SystemDocumentNames.h"

#include <common/NewObjectDialog.h>
#include <common/UserDialogs.h>
#include <common/VLNVEditor.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/DesignWidget.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/SWInstance.h>
#include <docmodel/designconfiguration/SystemView.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace
{
const QString VIEW_NAMES_KEY = QStringLiteral("Policies/SysViewNames");

// Without the system view that the tab shows, nothing of the mapping can be moved or removed.
QList<QSharedPointer<SystemView>> withoutView(const QList<QSharedPointer<SystemView>>& views, const QString& name)
{
    QList<QSharedPointer<SystemView>> remaining = views;
    for (int i = 0; i < remaining.size(); ++i)
    {
        if (remaining.at(i)->name() == name)
        {
            remaining.removeAt(i);
            break;
        }
    }
    return remaining;
}
}

SystemDetailsEditor::SystemDetailsEditor(LibraryInterface* library, QWidget* parent)
    : QWidget(parent),
      library_(library),
      vlnvEditor_(new VLNVEditor(VLNV::COMPONENT, library, this, this)),
      viewSelector_(new QComboBox(this)),
      applyButton_(new QPushButton(tr("Apply"), this)),
      revertButton_(new QPushButton(tr("Revert"), this)),
      removeButton_(new QPushButton(tr("Remove HW"), this)),
      exportButton_(new QPushButton(tr("Export SW"), this))
{
    // The title and name of the main window's dock that holds the editor.
    setWindowTitle(tr("HW Mapping Details"));
    setObjectName(QStringLiteral("HW Mapping Details Editor"));

    vlnvEditor_->setTitle(tr("HW component reference"));

    auto* viewLayout = new QFormLayout();
    viewLayout->addRow(tr("HW component view:"), viewSelector_);

    auto* buttonLayout = new QGridLayout();
    buttonLayout->addWidget(applyButton_, 0, 0);
    buttonLayout->addWidget(revertButton_, 0, 1);
    buttonLayout->addWidget(exportButton_, 1, 0);
    buttonLayout->addWidget(removeButton_, 1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(vlnvEditor_);
    layout->addLayout(viewLayout);
    layout->addSpacing(12);
    layout->addLayout(buttonLayout);
    layout->addStretch();

    connect(vlnvEditor_, &VLNVEditor::vlnvEdited, this, &SystemDetailsEditor::onHWRefChanged);
    connect(applyButton_, &QPushButton::clicked, this, &SystemDetailsEditor::applyHW);
    connect(revertButton_, &QPushButton::clicked, this, &SystemDetailsEditor::revert);
    connect(removeButton_, &QPushButton::clicked, this, &SystemDetailsEditor::removeMapping);
    connect(exportButton_, &QPushButton::clicked, this, &SystemDetailsEditor::exportSW);

    clear();
}

void SystemDetailsEditor::setSystem(DesignWidget* designWidget)
{
    if (tab_)
    {
        disconnect(tab_, nullptr, this, nullptr);
    }
    disconnectViewCombo();

    tab_ = designWidget;
    if (!tab_)
    {
        clear();
        return;
    }
    connect(tab_, &TabDocument::refreshed, this, &SystemDetailsEditor::onRefresh);

    component_ = tab_->getEditedComponent();
    systemView_ = component_ ? component_->findSystemView(tab_->getOpenViewName()) : QSharedPointer<SystemView>();

    vlnvEditor_->setVLNV(VLNV());
    viewSelector_->clear();
    if (component_ && !isSystemComponent())
    {
        vlnvEditor_->setVLNV(component_->getVlnv());
        fillViews(component_->getHierViews(), storedHWViewRef());
    }

    const bool locked = tab_->isProtected();
    vlnvEditor_->setEnabled(!locked);
    viewSelector_->setEnabled(!locked);
    removeButton_->setEnabled(!locked && component_ && !isSystemComponent());
    exportButton_->setEnabled(component_ && !isSystemComponent());
    revertButton_->setEnabled(false);

    connectViewCombo();
    if (parentWidget())
    {
        parentWidget()->raise();
    }
}

void SystemDetailsEditor::clear()
{
    if (tab_)
    {
        disconnect(tab_, nullptr, this, nullptr);
    }
    tab_ = nullptr;
    component_.clear();
    systemView_.clear();
    disconnectViewCombo();

    vlnvEditor_->setVLNV(VLNV());
    viewSelector_->clear();
    viewSelector_->setEnabled(false);
    vlnvEditor_->setEnabled(false);
    applyButton_->setEnabled(false);
    revertButton_->setEnabled(false);
    removeButton_->setEnabled(false);
    exportButton_->setEnabled(false);
}

void SystemDetailsEditor::onRefresh()
{
    setSystem(tab_);
}

void SystemDetailsEditor::setLocked(bool locked)
{
    vlnvEditor_->setEnabled(!locked);
    viewSelector_->setEnabled(!locked);
    removeButton_->setEnabled(!locked && component_ && !isSystemComponent());
}

void SystemDetailsEditor::onHWRefChanged()
{
    disconnectViewCombo();
    viewSelector_->clear();
    if (vlnvEditor_->isValid())
    {
        VLNV vlnv = vlnvEditor_->getVLNV();
        vlnv.setType(VLNV::COMPONENT);
        const auto hwComponent = library_->getModelReadOnly(vlnv).dynamicCast<const Component>();
        if (hwComponent)
        {
            viewSelector_->addItems(hwComponent->getHierViews());
        }
    }
    if (tab_)
    {
        connectViewCombo();
    }
    updateButtons();
}

void SystemDetailsEditor::onViewRefChanged(const QString& /*viewName*/)
{
    updateButtons();
}

void SystemDetailsEditor::revert()
{
    if (!component_)
    {
        return;
    }
    if (isSystemComponent())
    {
        vlnvEditor_->setVLNV(VLNV());
        onHWRefChanged();
    }
    else
    {
        vlnvEditor_->setVLNV(component_->getVlnv());
        onHWRefChanged();
        disconnectViewCombo();
        viewSelector_->setCurrentIndex(viewSelector_->findText(storedHWViewRef()));
        connectViewCombo();
    }
    applyButton_->setEnabled(false);
    revertButton_->setEnabled(false);
}

void SystemDetailsEditor::applyHW()
{
    if (!tab_ || !component_)
    {
        return;
    }
    VLNV hwVLNV = vlnvEditor_->getVLNV();
    hwVLNV.setType(VLNV::COMPONENT);
    if (hwVLNV == component_->getVlnv())
    {
        applyToSameComponent();
    }
    else
    {
        applyToOtherComponent(hwVLNV);
    }
}

void SystemDetailsEditor::applyToSameComponent()
{
    if (!requireSystemView() || !saveTabFirst())
    {
        return;
    }
    const QString oldReference = systemView_->getHWViewRef();
    systemView_->setHWViewRef(viewSelector_->currentText());
    if (!write(component_))
    {
        systemView_->setHWViewRef(oldReference);
        return;
    }

    DesignWidget* tab = tab_;
    tab->refresh();
    setSystem(tab);
    applyButton_->setEnabled(false);
    revertButton_->setEnabled(false);
    emit contentChanged();
}

void SystemDetailsEditor::applyToOtherComponent(const VLNV& hwVLNV)
{
    const auto hwComponent = library_->getModel(hwVLNV).dynamicCast<Component>();
    if (!hwComponent)
    {
        UserDialogs::warning(parentWidget(), QCoreApplication::applicationName(),
            tr("No HW component found with the given VLNV."));
        return;
    }

    const QStringList suggestions = QSettings().value(VIEW_NAMES_KEY).toStringList();
    SwitchHWDialog dialog(hwComponent, proposeViewName(hwComponent, suggestions), library_, this);
    dialog.setViewNameSuggestions(suggestions);
    if (UserDialogs::instance().runDialog(dialog) != QDialog::Accepted)
    {
        return;
    }
    if (!dialog.isCopy() && !requireSystemView())
    {
        return;
    }
    if (!saveTabFirst())
    {
        return;
    }

    auto newView = QSharedPointer<SystemView>::create(dialog.getSystemViewName());
    newView->setHWViewRef(viewSelector_->currentText());

    library_->beginSave();
    bool written = true;
    if (dialog.isCopy())
    {
        VLNV reference;
        written = writeDesignCopy(dialog.getVLNV(), dialog.getPath(), false, reference);
        newView->setHierarchyRef(reference);
    }
    else
    {
        newView->setHierarchyRef(systemView_->getHierarchyRef());
    }

    // The new mapping is stored before the old one goes, so that a failed write loses neither.
    if (written)
    {
        const QList<QSharedPointer<SystemView>> hwViews = hwComponent->getSystemViews();
        hwComponent->setSystemViews(hwViews + QList<QSharedPointer<SystemView>>{newView});
        written = write(hwComponent);
        if (!written)
        {
            hwComponent->setSystemViews(hwViews);
        }
    }
    if (written && !dialog.isCopy())
    {
        const QList<QSharedPointer<SystemView>> oldViews = component_->getSystemViews();
        component_->setSystemViews(withoutView(oldViews, tab_->getOpenViewName()));
        written = write(component_);
        if (!written)
        {
            component_->setSystemViews(oldViews);
        }
    }
    library_->endSave();
    if (!written)
    {
        return;
    }

    reopen(hwVLNV, newView->name());
    applyButton_->setEnabled(false);
    revertButton_->setEnabled(false);
    emit contentChanged();
}

void SystemDetailsEditor::removeMapping()
{
    if (!tab_ || !component_ || !requireSystemView())
    {
        return;
    }
    NewObjectDialog dialog(library_, VLNV::COMPONENT, false, this);
    dialog.setWindowTitle(tr("Set System Component VLNV"));
    if (UserDialogs::instance().runDialog(dialog) != QDialog::Accepted || !saveTabFirst())
    {
        return;
    }

    const QString viewName = tab_->getOpenViewName();
    VLNV systemVLNV = dialog.getVLNV();
    systemVLNV.setType(VLNV::COMPONENT);
    auto systemComponent = QSharedPointer<Component>::create(systemVLNV);
    systemComponent->setImplementation(CorvenaAttribute::SYSTEM);
    systemComponent->setSystemViews({systemView_});

    // The new system component is written first: should removing the view fail, the design
    // still hangs off the hardware.
    library_->beginSave();
    bool written = write(systemComponent, dialog.getPath());
    if (written)
    {
        const QList<QSharedPointer<SystemView>> oldViews = component_->getSystemViews();
        component_->setSystemViews(withoutView(oldViews, viewName));
        written = write(component_);
        if (!written)
        {
            component_->setSystemViews(oldViews);
        }
    }
    library_->endSave();
    if (!written)
    {
        return;
    }

    reopen(systemVLNV, viewName);
    emit contentChanged();
}

void SystemDetailsEditor::exportSW()
{
    if (!tab_ || !component_)
    {
        return;
    }
    ExportSWDialog dialog(library_, this);
    if (UserDialogs::instance().runDialog(dialog) != QDialog::Accepted)
    {
        return;
    }
    const VLNV systemVLNV = dialog.getVLNV();

    library_->beginSave();
    VLNV reference;
    bool written = writeDesignCopy(systemVLNV, dialog.getPath(), true, reference);
    if (written)
    {
        auto systemView = QSharedPointer<SystemView>::create(QStringLiteral("system"));
        systemView->setHierarchyRef(reference);
        auto systemComponent = QSharedPointer<Component>::create(systemVLNV);
        systemComponent->setImplementation(CorvenaAttribute::SYSTEM);
        systemComponent->setSystemViews({systemView});
        write(systemComponent, dialog.getPath());
    }
    library_->endSave();
}

bool SystemDetailsEditor::isSystemComponent() const
{
    return component_ && component_->getImplementation() == CorvenaAttribute::SYSTEM;
}

QString SystemDetailsEditor::storedHWViewRef() const
{
    return systemView_ ? systemView_->getHWViewRef() : QString();
}

void SystemDetailsEditor::updateButtons()
{
    VLNV edited = vlnvEditor_->getVLNV();
    edited.setType(VLNV::COMPONENT);
    const VLNV current = component_ && !isSystemComponent() ? component_->getVlnv() : VLNV();
    bool changed = false;
    if (edited.getVendor() != current.getVendor() || edited.getLibrary() != current.getLibrary() ||
        edited.getName() != current.getName() || edited.getVersion() != current.getVersion())
    {
        changed = true;
    }
    else
    {
        changed = viewSelector_->currentText() != storedHWViewRef();
    }
    applyButton_->setEnabled(tab_ && changed && viewSelector_->count() > 0);
    revertButton_->setEnabled(tab_ && changed);
}

void SystemDetailsEditor::connectViewCombo()
{
    connect(viewSelector_, &QComboBox::currentTextChanged, this, &SystemDetailsEditor::onViewRefChanged,
        Qt::UniqueConnection);
}

void SystemDetailsEditor::disconnectViewCombo()
{
    disconnect(viewSelector_, &QComboBox::currentTextChanged, this, &SystemDetailsEditor::onViewRefChanged);
}

void SystemDetailsEditor::fillViews(const QStringList& viewNames, const QString& selected)
{
    viewSelector_->addItems(viewNames);
    viewSelector_->setCurrentIndex(viewSelector_->findText(selected));
}

bool SystemDetailsEditor::saveTabFirst()
{
    if (!tab_->isModified())
    {
        return true;
    }
    const auto answer = UserDialogs::question(parentWidget(), tr("Save changes to file?"),
        tr("Would you like to save the changes you have made to the file?"), QMessageBox::Yes | QMessageBox::No,
        QMessageBox::Yes);
    return answer != QMessageBox::Yes || tab_->save();
}

bool SystemDetailsEditor::requireSystemView()
{
    if (systemView_)
    {
        return true;
    }
    UserDialogs::warning(parentWidget(), QCoreApplication::applicationName(),
        tr("The component %1 has no system view named '%2'; its mapping cannot be changed.")
            .arg(component_->getVlnv().toString(), tab_->getOpenViewName()));
    return false;
}

bool SystemDetailsEditor::writeDesignCopy(const VLNV& vlnv, const QString& directory, bool withoutHW,
    VLNV& reference)
{
    const QSharedPointer<Design> design = tab_->getDiagram() ? tab_->getDiagram()->getDesign() : nullptr;
    if (!design)
    {
        UserDialogs::warning(parentWidget(), QCoreApplication::applicationName(),
            tr("The tab holds no system design to copy."));
        return false;
    }
    const VLNV designVLNV = SystemDocumentNames::designVLNV(vlnv);
    const VLNV configurationVLNV = SystemDocumentNames::configurationVLNV(vlnv);

    auto designCopy = QSharedPointer<Design>::create(*design);
    designCopy->setVlnv(designVLNV);
    if (withoutHW)
    {
        designCopy->setComponentInstances(QSharedPointer<Design::InstanceList>::create());
        QList<QSharedPointer<SWInstance>> swInstances = designCopy->getSWInstances();
        for (const QSharedPointer<SWInstance>& instance : swInstances)
        {
            instance->setMapping(QString());
        }
        designCopy->setSWInstances(swInstances);
    }
    if (!write(designCopy, directory))
    {
        return false;
    }

    // Without a configuration the system view points at the design itself.
    const QSharedPointer<DesignConfiguration> configuration = tab_->getDiagram()->getDesignConfiguration();
    reference = designVLNV;
    if (configuration)
    {
        auto configurationCopy = QSharedPointer<DesignConfiguration>::create(*configuration);
        configurationCopy->setVlnv(configurationVLNV);
        configurationCopy->setDesignRef(designVLNV);
        if (!write(configurationCopy, directory))
        {
            return false;
        }
        reference = configurationVLNV;
    }
    return true;
}

bool SystemDetailsEditor::write(const QSharedPointer<Document>& document, const QString& directory)
{
    const bool written =
        directory.isEmpty() ? library_->writeModelToFile(document) : library_->writeModelToFile(directory, document);
    if (!written)
    {
        reportWriteFailure(document);
    }
    return written;
}

void SystemDetailsEditor::reportWriteFailure(const QSharedPointer<Document>& document)
{
    UserDialogs::critical(parentWidget(), QCoreApplication::applicationName(),
        tr("%1 could not be written to the library; the operation was stopped.").arg(document->getVlnv().toString()));
}

void SystemDetailsEditor::reopen(const VLNV& componentVLNV, const QString& viewName)
{
    DesignWidget* tab = tab_;
    tab->setDesign(componentVLNV, viewName);
    tab->setProtection(false);
    tab->refresh();
    setSystem(tab);
}

QString SystemDetailsEditor::proposeViewName(const QSharedPointer<Component>& hwComponent,
    const QStringList& suggestions) const
{
    if (suggestions.isEmpty())
    {
        return QString();
    }
    const QString base = suggestions.first();
    QString proposal = base;
    for (int number = 2; hwComponent->findSystemView(proposal); ++number)
    {
        proposal = base + QString::number(number);
    }
    return proposal;
}
