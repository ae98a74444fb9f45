/*
 * Shows which hardware component and view the open system design is mapped to, and lets the user
 * change, remove or export that mapping. setSystem() binds the editor to a tab and loads
 * component_ and systemView_ from it, and the other methods work on these three. Edits in the
 * fields only update the buttons; documents change when a button is pressed, through a
 * SystemDesignSwitch made for the current tab. After a change to the mapping the editor binds
 * itself to the tab again, so that its fields show what was stored. The view selector's signal is
 * disconnected while code refills the list, and connected again afterwards.
 */
#include "SystemDetailsEditor.h"

#include "ExportSWDialog.h"
#include "SwitchHWDialog.h"
#include "SystemDesignSwitch.h"

#include <common/NewObjectDialog.h>
#include <common/UserDialogs.h>
#include <common/VLNVEditor.h>
#include <designeditors/framework/DesignWidget.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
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
// Settings key of the list of view names offered when a design moves to other hardware.
const QString VIEW_NAMES_KEY = QStringLiteral("Policies/SysViewNames");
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

    // Starts in the state without a tab: empty fields and every control disabled until setSystem()
    // is given a tab.
    clear();
}

void SystemDetailsEditor::setSystem(DesignWidget* designWidget)
{
    // Dropping all connections from the old tab first also covers a call with the same tab, as
    // onRefresh() makes; otherwise each refresh would add another connection to onRefresh().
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
    // The system view stays null when the component has none by the open view's name, and
    // storedHWViewRef() then gives an empty string.
    systemView_ = component_ ? component_->findSystemView(tab_->getOpenViewName()) : QSharedPointer<SystemView>();

    // The fields are emptied first and filled only for a hardware component. A pure system
    // component has no hardware behind it, so its own VLNV must not appear as the hardware
    // reference.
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
    // Export does not depend on the lock, since it writes new documents and leaves those of the
    // tab as they are. Remove HW changes the open component and so needs an unlocked tab.
    exportButton_->setEnabled(component_ && !isSystemComponent());
    revertButton_->setEnabled(false);

    connectViewCombo();
    // The parent is the dock that holds the editor; raising it brings it in front of docks tabbed
    // with it.
    if (parentWidget())
    {
        parentWidget()->raise();
    }
}

void SystemDetailsEditor::clear()
{
    // The connections have to go while tab_ still points to the tab, so this comes before the
    // pointer is reset.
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

// The views on offer belong to the component named in the editor, so each edit rebuilds the list.
// An invalid VLNV or one without a component in the library leaves the list empty, and
// updateButtons() then keeps Apply disabled. Filling an empty combo box selects its first entry,
// so a new component starts with its first view.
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
    // Without a tab there is nothing to apply to, and the selector stays disconnected.
    if (tab_)
    {
        connectViewCombo();
    }
    // Called directly because the selector was disconnected while its text changed.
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
        // onHWRefChanged() has just connected the selector again and left it on the first view. It
        // is disconnected once more so that going back to the stored view does not count as an
        // edit. If that view no longer exists, findText() gives -1 and nothing is selected.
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
    // The type is set so that both sides are compared as components. If they are equal, only the
    // view reference changes; otherwise the design has to move or be copied to the other
    // component.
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
    SystemDesignSwitch documents = tabDocuments();
    // The tab is saved before the component is written, and a refused or failed save stops the
    // change before the view reference is touched.
    if (!documents.requireSystemView() || !documents.saveTabFirst())
    {
        return;
    }
    // The old reference is kept because systemView_ belongs to the component in memory: if writing
    // fails, memory has to agree with the disk again.
    const QString oldReference = systemView_->getHWViewRef();
    systemView_->setHWViewRef(viewSelector_->currentText());
    if (!documents.write(component_))
    {
        systemView_->setHWViewRef(oldReference);
        return;
    }

    // The tab is held in a local variable, because refresh() can lead to onRefresh(), which sets
    // the members anew.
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

    // A missing setting gives an empty list, so the dialog then opens without suggestions.
    const QStringList suggestions = QSettings().value(VIEW_NAMES_KEY).toStringList();
    SwitchHWDialog dialog(hwComponent, SystemDesignSwitch::proposeViewName(hwComponent, suggestions), library_, this);
    dialog.setViewNameSuggestions(suggestions);
    if (UserDialogs::instance().runDialog(dialog) != QDialog::Accepted)
    {
        return;
    }

    // The target is filled completely before the switch, while the selector still holds the user's
    // choice; setSystem() below clears and refills it.
    SystemDesignSwitch::Target target;
    target.hwComponent = hwComponent;
    target.systemViewName = dialog.getSystemViewName();
    target.hwViewRef = viewSelector_->currentText();
    target.copy = dialog.isCopy();
    target.copyVLNV = dialog.getVLNV();
    target.directory = dialog.getPath();
    DesignWidget* tab = tab_;
    // On failure the method returns without rebinding, so it leaves the chosen component and view
    // in the fields for another try.
    if (!tabDocuments().switchTo(target))
    {
        return;
    }
    setSystem(tab);
    applyButton_->setEnabled(false);
    revertButton_->setEnabled(false);
    emit contentChanged();
}

void SystemDetailsEditor::removeMapping()
{
    if (!tab_ || !component_)
    {
        return;
    }
    SystemDesignSwitch documents = tabDocuments();
    if (!documents.requireSystemView())
    {
        return;
    }
    NewObjectDialog dialog(library_, VLNV::COMPONENT, false, this);
    dialog.setWindowTitle(tr("Set System Component VLNV"));
    // The tab is saved only after the dialog was accepted, so cancelling has no effect on the
    // documents.
    if (UserDialogs::instance().runDialog(dialog) != QDialog::Accepted || !documents.saveTabFirst())
    {
        return;
    }

    // Read before the view is removed from the hardware component, since reopen() needs the name
    // to find the same view under the new component.
    const QString viewName = tab_->getOpenViewName();
    VLNV systemVLNV = dialog.getVLNV();
    systemVLNV.setType(VLNV::COMPONENT);
    auto systemComponent = QSharedPointer<Component>::create(systemVLNV);
    systemComponent->setImplementation(CorvenaAttribute::SYSTEM);
    // The open system view itself is handed to the new component. It keeps its name and its
    // hierarchy reference, so the design stays where it is and only the component it hangs off
    // changes.
    systemComponent->setSystemViews({systemView_});

    // The new system component is written first: should removing the view fail, the design
    // still hangs off the hardware.
    library_->beginSave();
    const bool written = documents.write(systemComponent, dialog.getPath()) && documents.removeOpenSystemView();
    // Called before the result is checked, so that beginSave() gets its counterpart on failure
    // too.
    library_->endSave();
    if (!written)
    {
        return;
    }

    DesignWidget* tab = tab_;
    documents.reopen(systemVLNV, viewName);
    // The tab now edits a system component, so this empties the fields and disables Remove HW and
    // Export SW.
    setSystem(tab);
    emit contentChanged();
}

// Writes a copy of the design and a new system component that refers to it, both in the directory
// from the dialog. The open tab keeps its own documents, so there is no rebinding and no
// contentChanged() here.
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
    SystemDesignSwitch documents = tabDocuments();

    library_->beginSave();
    VLNV reference;
    // writeDesignCopy() fills in the reference that the new view needs. The component is written
    // only if the copy succeeded, so it does not end up pointing at a design that was never saved.
    if (documents.writeDesignCopy(systemVLNV, dialog.getPath(), true, reference))
    {
        auto systemView = QSharedPointer<SystemView>::create(QStringLiteral("system"));
        systemView->setHierarchyRef(reference);
        auto systemComponent = QSharedPointer<Component>::create(systemVLNV);
        systemComponent->setImplementation(CorvenaAttribute::SYSTEM);
        systemComponent->setSystemViews({systemView});
        documents.write(systemComponent, dialog.getPath());
    }
    library_->endSave();
}

SystemDesignSwitch SystemDetailsEditor::tabDocuments() const
{
    // Built from tab_ as it is at the time of the call, so callers take a new one for each
    // operation.
    return SystemDesignSwitch(library_, tab_, parentWidget());
}

bool SystemDetailsEditor::isSystemComponent() const
{
    // False without a component as well, which is why callers that need a hardware component also
    // test component_.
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
    // A system component, or none, counts as an empty reference, so any VLNV typed in is then a
    // change. The four parts are compared one by one, which leaves the type out.
    const VLNV current = component_ && !isSystemComponent() ? component_->getVlnv() : VLNV();
    bool changed = false;
    if (edited.getVendor() != current.getVendor() || edited.getLibrary() != current.getLibrary() ||
        edited.getName() != current.getName() || edited.getVersion() != current.getVersion())
    {
        changed = true;
    }
    else
    {
        // The view matters only when the component is the same. With "rtl" stored and "gate"
        // selected, both buttons are enabled.
        changed = viewSelector_->currentText() != storedHWViewRef();
    }
    // Apply also needs a view to choose from. A half-typed VLNV empties the list, so Revert is
    // available while Apply is not.
    applyButton_->setEnabled(tab_ && changed && viewSelector_->count() > 0);
    revertButton_->setEnabled(tab_ && changed);
}

void SystemDetailsEditor::connectViewCombo()
{
    // The unique flag makes a repeated call harmless: one change of text still gives one call of
    // onViewRefChanged().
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
    // Adding to the empty list selected the first view, so the stored one is set explicitly. A
    // name that is not in the list gives -1, which shows no view instead of a wrong one.
    viewSelector_->setCurrentIndex(viewSelector_->findText(selected));
}
