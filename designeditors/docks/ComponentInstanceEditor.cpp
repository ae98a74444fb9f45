/*
 * Shows the details of the selected component instance and turns edits into undo commands.
 * setContext() supplies the top component and edit provider, and setComponentInstance() then fills
 * the parts that suit the item's kind and connects them to it. An edit runs from a widget signal
 * to an on...Changed() slot, which pushes a command that changes the item. Changes made elsewhere,
 * such as an undo, come back through the item's signals and refresh the widgets. The slots and
 * refreshers cut the opposite link while they work, so an edit does not echo. clear() returns to
 * the empty state, also when the item is destroyed.
 */
#include "ComponentInstanceEditor.h"

#include "ConfigurableElementEditor.h"
#include "DesignCompletionModel.h"
#include "DockHeight.h"

#include <common/IEditProvider.h>
#include <common/NameGroupBox.h>
#include <common/ScreenFit.h>
#include <common/ShownText.h>
#include <common/VLNVDisplayer.h>
#include <componenteditor/software/PropertyValueEditor.h>
#include <designeditors/framework/ComponentItem.h>
#include <designeditors/hwdesign/ComponentChangeDescriptionNameCommand.h>
#include <designeditors/hwdesign/ComponentChangeDisplayNameCommand.h>
#include <designeditors/hwdesign/ComponentChangeNameCommand.h>
#include <designeditors/systemdesign/FileSetRefChangeCommand.h>
#include <designeditors/systemdesign/PropertyValuesChangeCommand.h>
#include <designeditors/systemdesign/SWComponentItem.h>
#include <designeditors/systemdesign/SystemComponentItem.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/View.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <expressions/ComponentParameterFinder.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ListParameterFinder.h>
#include <expressions/MultipleParameterFinder.h>
#include <expressions/TopComponentParameterFinder.h>

#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

// The finders start without a component and are filled later, so the parsers, formatters and
// completion model built on them here can stay for the editor's whole life.
ComponentInstanceEditor::ComponentInstanceEditor(QWidget* parent) :
    QWidget(parent),
    vlnvDisplay_(new VLNVDisplayer(this)),
    nameGroup_(new NameGroupBox(this, tr("Instance name"))),
    swGroup_(new QGroupBox(tr("SW"), this)),
    fileSetSelector_(new QComboBox(swGroup_)),
    propertyValueEditor_(new PropertyValueEditor(this)),
    componentFinder_(new ComponentParameterFinder(QSharedPointer<const Component>())),
    instanceFinder_(new ListParameterFinder()),
    topFinder_(new TopComponentParameterFinder(QSharedPointer<const Component>()))
{
    // The title and name of the main window's dock that holds the editor.
    setWindowTitle(tr("Component Instance Details"));
    setObjectName(QStringLiteral("Instance Editor"));

    // The instance's own parameters answer before the top component's.
    QSharedPointer<MultipleParameterFinder> designFinder(new MultipleParameterFinder());
    designFinder->addFinder(instanceFinder_);
    designFinder->addFinder(topFinder_);

    // Two scopes are kept apart: expressions of the design see the instance and top component
    // parameters, while those of the component see only the component's own.
    QSharedPointer<ExpressionParser> designParser(new IPXactSystemVerilogParser(designFinder));
    QSharedPointer<ExpressionParser> componentParser(new IPXactSystemVerilogParser(componentFinder_));

    completionModel_ = new DesignCompletionModel(topFinder_, designFinder, this);
    completionModel_->setExpressionParser(designParser);

    QSharedPointer<ExpressionFormatter> designFormatter(new ExpressionFormatter(designFinder));
    QSharedPointer<ExpressionFormatter> componentFormatter(new ExpressionFormatter(componentFinder_));

    configurableElements_ = new ConfigurableElementEditor(instanceFinder_, designFinder, designFormatter,
        componentFormatter, designParser, componentParser, completionModel_, this);
    configurableElements_->setMinimumHeight(230);

    vlnvDisplay_->setTitle(tr("Component VLNV"));
    vlnvDisplay_->setFlat(false);

    auto* swLayout = new QVBoxLayout(swGroup_);
    swLayout->addWidget(new QLabel(tr("File set reference:"), swGroup_));
    swLayout->addWidget(fileSetSelector_);

    // The dock shares its area's height with the other design docks: its parts scroll where they
    // need more than it gets, rather than growing the main window past the screen.
    auto* layout = new QVBoxLayout(ScreenFit::scrollingBody(this));
    layout->addWidget(vlnvDisplay_);
    layout->addWidget(nameGroup_);
    layout->addWidget(configurableElements_, 1);
    layout->addWidget(swGroup_);
    layout->addWidget(propertyValueEditor_);
    layout->addStretch();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    // These links last as long as the editor, and their slots return early when no item is shown.
    // Links to a particular item are made in setComponentInstance().
    connect(nameGroup_, &NameGroupBox::nameChanged, this, &ComponentInstanceEditor::onNameChanged);
    connect(nameGroup_, &NameGroupBox::displayNameChanged, this, &ComponentInstanceEditor::onDisplayNameChanged);
    connect(nameGroup_, &NameGroupBox::descriptionChanged, this, &ComponentInstanceEditor::onDescriptionChanged);
    connect(propertyValueEditor_, &PropertyValueEditor::contentChanged,
        this, &ComponentInstanceEditor::onPropertyValuesChanged);

    vlnvDisplay_->hide();
    nameGroup_->hide();
    configurableElements_->hide();
    swGroup_->hide();
    propertyValueEditor_->hide();
    // Starts from the same state as an empty selection, including the limited dock height.
    clear();
}

ComponentInstanceEditor::~ComponentInstanceEditor()
{
    disconnectItem();
}

void ComponentInstanceEditor::setComponentInstance(ComponentItem* item, QSharedPointer<IEditProvider> editProvider,
    QSharedPointer<Design> design, QSharedPointer<DesignConfiguration> designConfiguration,
    const QString& activeViewName)
{
    // A box without its instance or component has nothing to show.
    if (!item || !item->getComponentInstance() || !item->getComponentModel())
    {
        clear();
        return;
    }

    // Brings the dock to the front when it shares its place with other tabbed docks.
    if (auto* holder = qobject_cast<QDockWidget*>(parentWidget()))
    {
        holder->raise();
    }
    // Must come before item_ is replaced, because it works on the item that item_ still points to.
    // It also cuts the file set selector's link, so refilling the list below pushes no command on
    // the new item.
    disconnectItem();

    design_ = design;
    item_ = item;
    const QSharedPointer<Component> component = item->getComponentModel();
    const QString instanceName = item->name();

    componentFinder_->setComponent(component);
    if (designConfiguration)
    {
        componentFinder_->setActiveView(designConfiguration->getActiveView(instanceName));
    }

    // Stays null when there is no top component or model, and the finder is then given no active
    // view.
    QSharedPointer<View> topView;
    if (topComponent_ && topComponent_->getModel())
    {
        topView = topComponent_->getModel()->findView(activeViewName);
    }
    topFinder_->setActiveView(topView);

    vlnvDisplay_->setVLNV(component->getVlnv(), true);
    vlnvDisplay_->show();

    nameGroup_->setName(item->name());
    nameGroup_->setDisplayName(item->displayName());
    // Goes through showDescription() so that loading the text is not taken for an edit.
    showDescription(item->description());
    nameGroup_->show();

    if (auto* swItem = qobject_cast<SWComponentItem*>(item))
    {
        fileSetSelector_->clear();
        // The empty entry at index 0 stands for no reference, and updateFileSetRef() falls back to
        // it. The list has to be filled before that call, which searches it.
        fileSetSelector_->addItem(QString());
        if (topComponent_)
        {
            fileSetSelector_->addItems(topComponent_->getFileSetNames());
        }
        updateFileSetRef(swItem->getFileSetRef());
        swGroup_->show();
        connect(swItem, &SWComponentItem::fileSetRefChanged, this, &ComponentInstanceEditor::updateFileSetRef);
    }
    else
    {
        swGroup_->hide();
    }

    // A system component item is edited through its property values, so it takes this editor in
    // place of the configurable elements.
    if (auto* systemItem = qobject_cast<SystemComponentItem*>(item))
    {
        propertyValueEditor_->setData(systemItem->getPropertyValues());
        propertyValueEditor_->setAllowedProperties(*component->getSWProperties());
        propertyValueEditor_->show();
        configurableElements_->hide();
        connect(systemItem, &SystemComponentItem::propertyValuesChanged,
            propertyValueEditor_, &PropertyValueEditor::setData);
    }
    else
    {
        propertyValueEditor_->hide();
        // Without a design configuration the values still belong to this instance, not to the
        // one shown before.
        configurableElements_->setComponent(component, item->getComponentInstance(),
            designConfiguration ? designConfiguration->getViewConfiguration(instanceName)
                                : QSharedPointer<ViewConfiguration>(),
            editProvider);
        configurableElements_->show();
    }

    connect(item, &ComponentItem::nameChanged, nameGroup_, &NameGroupBox::setName);
    connect(item, &ComponentItem::displayNameChanged, nameGroup_, &NameGroupBox::setDisplayName);
    connect(item, &ComponentItem::descriptionChanged, this, &ComponentInstanceEditor::showDescription);
    // Connected only now, after the list has been filled and the current reference selected.
    connectFileSetSelector();
    // Resets item_ when the item goes away, so no slot or later disconnect uses a dangling
    // pointer.
    connect(item, &ComponentItem::destroyed, this, &ComponentInstanceEditor::clear);
    // The completion list offers this instance's parameters, not the last one's.
    completionModel_->resetParameterModel();

    // Lifts the height limit that clear() sets.
    DockHeight::release(this);
}

// Call this before setComponentInstance(), which takes the top component's active view and file
// set names from topComponent_. Without a top component the file set list has only its empty
// entry. The provider kept here is the one push() uses; the one given to setComponentInstance()
// goes to the configurable elements.
void ComponentInstanceEditor::setContext(QSharedPointer<Component> topComponent,
    QSharedPointer<DesignConfiguration> designConfiguration, QSharedPointer<IEditProvider> editProvider)
{
    configurableElements_->setDesignConfiguration(designConfiguration);
    topFinder_->setComponent(topComponent);
    editProvider_ = editProvider;
    topComponent_ = topComponent;
    completionModel_->resetParameterModel();
}

// Locking only disables the widgets. The links to the item stay, so changes made elsewhere still
// show.
void ComponentInstanceEditor::setProtection(bool locked)
{
    nameGroup_->setEnabled(!locked);
    fileSetSelector_->setEnabled(!locked);
    propertyValueEditor_->setEnabled(!locked);
    configurableElements_->setEnabled(!locked);
}

void ComponentInstanceEditor::setTopComponentActiveView(QSharedPointer<View> activeView)
{
    topFinder_->setActiveView(activeView);
}

void ComponentInstanceEditor::changeDesignConfiguration(QSharedPointer<DesignConfiguration> designConfiguration)
{
    configurableElements_->setDesignConfiguration(designConfiguration);
}

void ComponentInstanceEditor::clear()
{
    // Must precede the reset of item_, since disconnectItem() does nothing once that is null. It
    // must also precede clearing the selector, whose index change would otherwise reach
    // onFileSetRefChanged().
    disconnectItem();
    item_ = nullptr;

    vlnvDisplay_->hide();
    nameGroup_->hide();
    swGroup_->hide();
    fileSetSelector_->clear();
    propertyValueEditor_->hide();
    configurableElements_->hide();
    configurableElements_->model()->clear();

    DockHeight::limit(this, DockHeight::FOLDED);
}

void ComponentInstanceEditor::disconnectItem()
{
    if (!item_)
    {
        return;
    }
    // A null signal and slot drop every link from the item to that receiver, including the one
    // from destroyed to clear(). Links between other objects are untouched.
    disconnect(item_, nullptr, this, nullptr);
    disconnect(item_, nullptr, propertyValueEditor_, nullptr);
    disconnect(item_, nullptr, nameGroup_, nullptr);
    disconnect(item_, nullptr, fileSetSelector_, nullptr);
    // Here the selector is the sender, not the item, so the calls above do not reach this link and
    // its handle is kept for the purpose.
    disconnect(fileSetConnection_);
}

void ComponentInstanceEditor::connectFileSetSelector()
{
    // The overload is named because currentIndexChanged may exist for both an index and a text.
    // The handler passes on the entry's text, which is empty for index 0 and also for -1, when
    // nothing is selected.
    fileSetConnection_ = connect(fileSetSelector_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        [this](int index) { onFileSetRefChanged(fileSetSelector_->itemText(index)); });
}

// Takes ownership of the command. The local shared pointer keeps it alive through redo() even
// without a provider, in which case the change is applied but cannot be undone.
void ComponentInstanceEditor::push(QUndoCommand* command)
{
    QSharedPointer<QUndoCommand> shared(command);
    if (editProvider_)
    {
        editProvider_->addCommand(shared);
    }
    shared->redo();
}

// Needs item_ to be set. The item's own instance is skipped by pointer, not by name, and without a
// design no name counts as taken.
bool ComponentInstanceEditor::isNameTaken(const QString& name) const
{
    if (!design_)
    {
        return false;
    }
    const QSharedPointer<ComponentInstance> own = item_->getComponentInstance();
    for (const QSharedPointer<ComponentInstance>& instance : *design_->getComponentInstances())
    {
        if (instance != own && instance->getInstanceName() == name)
        {
            return true;
        }
    }
    return false;
}

void ComponentInstanceEditor::onNameChanged()
{
    if (!item_)
    {
        return;
    }
    const QString newName = nameGroup_->getName();
    // Leaving the field without a new name is no rename.
    if (newName == item_->name())
    {
        return;
    }
    // A rename onto another instance's name would tie the two together in the design.
    if (newName.isEmpty() || isNameTaken(newName))
    {
        // With instances "cpu_0" and "cpu_1", renaming the first to "cpu_1" puts "cpu_0" back in
        // the field. Should that report a change, the slot runs again, finds the names equal and
        // stops.
        nameGroup_->setName(item_->name());
        return;
    }
    // The item announces its new name during redo(), and the field that caused the change must not
    // be set again by it. The link is restored afterwards so that a later undo shows; cutting it
    // first also keeps it from being doubled.
    disconnect(item_, &ComponentItem::nameChanged, nameGroup_, &NameGroupBox::setName);
    push(new ComponentChangeNameCommand(item_, newName, design_));
    connect(item_, &ComponentItem::nameChanged, nameGroup_, &NameGroupBox::setName);
}

void ComponentInstanceEditor::onDisplayNameChanged()
{
    // Unlike the instance name, a display name may be empty or shared, so only an unchanged one is
    // turned away.
    if (!item_ || nameGroup_->getDisplayName() == item_->displayName())
    {
        return;
    }
    disconnect(item_, &ComponentItem::displayNameChanged, nameGroup_, &NameGroupBox::setDisplayName);
    push(new ComponentChangeDisplayNameCommand(item_, nameGroup_->getDisplayName()));
    connect(item_, &ComponentItem::displayNameChanged, nameGroup_, &NameGroupBox::setDisplayName);
}

void ComponentInstanceEditor::onDescriptionChanged()
{
    if (!item_)
    {
        return;
    }
    // The new text is worked out from both the stored description and the shown one, and a command
    // follows only if the result differs from what is stored.
    const QString description = ShownText::edited(item_->description(), nameGroup_->getDescription());
    if (description == item_->description())
    {
        return;
    }
    disconnect(item_, &ComponentItem::descriptionChanged, this, &ComponentInstanceEditor::showDescription);
    push(new ComponentChangeDescriptionNameCommand(item_, description));
    connect(item_, &ComponentItem::descriptionChanged, this, &ComponentInstanceEditor::showDescription);
}

void ComponentInstanceEditor::onPropertyValuesChanged()
{
    // The cast gives null for no item as well as for one of another kind, so a single check covers
    // both.
    auto* systemItem = qobject_cast<SystemComponentItem*>(item_);
    if (!systemItem)
    {
        return;
    }
    disconnect(systemItem, &SystemComponentItem::propertyValuesChanged,
        propertyValueEditor_, &PropertyValueEditor::setData);
    // There is no comparison with the old values here: each change the editor reports becomes a
    // command of its own.
    push(new PropertyValuesChangeCommand(systemItem, propertyValueEditor_->getPropertyValues()));
    connect(systemItem, &SystemComponentItem::propertyValuesChanged,
        propertyValueEditor_, &PropertyValueEditor::setData);
}

void ComponentInstanceEditor::onFileSetRefChanged(const QString& fileSetRef)
{
    auto* swItem = qobject_cast<SWComponentItem*>(item_);
    if (!swItem)
    {
        return;
    }
    disconnect(swItem, &SWComponentItem::fileSetRefChanged, this, &ComponentInstanceEditor::updateFileSetRef);
    // Choosing the empty entry passes an empty reference.
    push(new FileSetRefChangeCommand(swItem, fileSetRef));
    connect(swItem, &SWComponentItem::fileSetRefChanged, this, &ComponentInstanceEditor::updateFileSetRef);
}

// Serves both the first fill and the item's descriptionChanged signal. It drops the link made in
// the constructor and makes it again, so exactly one remains.
void ComponentInstanceEditor::showDescription(const QString& description)
{
    // Setting the text reports a change like typing would; an undo must not push a command.
    disconnect(nameGroup_, &NameGroupBox::descriptionChanged, this, &ComponentInstanceEditor::onDescriptionChanged);
    nameGroup_->setDescription(description);
    connect(nameGroup_, &NameGroupBox::descriptionChanged, this, &ComponentInstanceEditor::onDescriptionChanged);
}

void ComponentInstanceEditor::updateFileSetRef(const QString& fileSetRef)
{
    // An undo moves the selection back; that must not push a command of its own.
    const QSignalBlocker blocker(fileSetSelector_);
    const int index = fileSetSelector_->findText(fileSetRef, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // With the entries "", "drivers" and "boot", the reference "boot" selects index 2. A name not
    // in the list gives -1 and selects the empty entry at 0; the item keeps its reference, as the
    // selector's signals are blocked.
    fileSetSelector_->setCurrentIndex(index < 0 ? 0 : index);
}
