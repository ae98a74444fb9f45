/*
 * Turns the active plug-ins that implement IGeneratorPlugin into ribbon actions and runs them on
 * the current tab. Each such action carries its plug-in's pointer as data; generatorOf reads it
 * back, which is how the other methods tell these actions from the group's own.
 * findGeneratorInputs serves both uses: read-only models when updateGeneratorPluginActions asks
 * for support, editable ones when runGeneratorPlugin starts a generator. Rebuilding deletes the
 * actions and their group and runs the setup again.
 */
#include "GeneratorPluginActions.h"

#include "DocumentTabManager.h"
#include "MainWindow.h"
#include "Ribbon.h"
#include "RibbonGroup.h"

#include <common/TabDocument.h>
#include <designeditors/framework/DesignWidget.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <library/LibraryHandler.h>
#include <pluginhost/IGeneratorPlugin.h>
#include <pluginhost/PluginManager.h>
#include <pluginhost/PluginUtilityAdapter.h>
#include <settings/VersionHelper.h>

#include <QAction>
#include <QActionGroup>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include <type_traits>

namespace
{
template <bool ReadOnly, typename T>
using GeneratorModel = std::conditional_t<ReadOnly, const T, T>;

// What a generator works on for a tab: the tab's component and, on a design tab, the design and
// the configuration the view reaches it through.
template <bool ReadOnly>
struct GeneratorInputs
{
    QSharedPointer<GeneratorModel<ReadOnly, Component>> component;
    QSharedPointer<GeneratorModel<ReadOnly, Design>> design;
    QSharedPointer<GeneratorModel<ReadOnly, DesignConfiguration>> configuration;
};

// Read-only models for asking a generator, private copies for running one. False on a design tab
// whose implementation has no hierarchical reference.
template <bool ReadOnly>
bool findGeneratorInputs(LibraryInterface* library, TabDocument* tab, GeneratorInputs<ReadOnly>& inputs)
{
    auto load = [library](const VLNV& vlnv) {
        // The two library calls give different pointer types. With if constexpr just the chosen
        // branch counts for the lambda's return type; a plain if would not compile.
        if constexpr (ReadOnly)
        {
            return library->getModelReadOnly(vlnv);
        }
        else
        {
            return library->getModel(vlnv);
        }
    };
    const VLNV identifying = tab->getIdentifyingVLNV();
    // The cast gives null when the document is not a component. That alone does not make the
    // function return false, so updateGeneratorPluginActions tests the pointer itself.
    inputs.component = load(tab->getDocumentVLNV()).template dynamicCast<GeneratorModel<ReadOnly, Component>>();
    auto designTab = qobject_cast<DesignWidget*>(tab);
    if (!designTab)
    {
        return true;
    }

    const int implementation = designTab->getImplementation();
    if (implementation < 0 || implementation > 2)
    {
        return false;
    }
    inputs.design = load(identifying).template dynamicCast<GeneratorModel<ReadOnly, Design>>();
    if (inputs.component)
    {
        const QString viewName = designTab->getOpenViewName();
        const VLNV reference = implementation == 2 ? inputs.component->getHierSystemRef(viewName)
                                                   : inputs.component->getHierRef(viewName);
        // A view may refer to the design directly. The reference then equals the tab's identifying
        // VLNV and configuration stays null; a different, valid reference is loaded as a
        // configuration.
        if (reference.isValid() && reference != identifying)
        {
            inputs.configuration =
                load(reference).template dynamicCast<GeneratorModel<ReadOnly, DesignConfiguration>>();
        }
    }
    return true;
}
}

GeneratorPluginActions::GeneratorPluginActions(MainWindow& window, RibbonGroup& generation, Ribbon& ribbon)
    : window_(window),
      generation_(generation),
      ribbon_(ribbon)
{
}

IGeneratorPlugin* GeneratorPluginActions::generatorOf(const QAction* action)
{
    // value() gives a null pointer when the data holds no generator, so an action without one and
    // a null action end alike.
    return action ? action->data().value<IGeneratorPlugin*>() : nullptr;
}

void GeneratorPluginActions::setupGeneratorPluginActions()
{
    actionGroup_ = new QActionGroup(&window_);
    for (IPlugin* plugin : window_.pluginManager().getActivePlugins())
    {
        auto generator = dynamic_cast<IGeneratorPlugin*>(plugin);
        if (!generator)
        {
            continue;
        }
        QPixmap pixmap(32, 32);
        // A new pixmap has undefined content, which would show through the transparent parts of
        // the icon.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        generator->getIcon().paint(&painter, 0, 0, 32, 32);
        painter.end();

        auto action = new QAction(QIcon(pixmap), generator->getName(), &window_);
        // The action holds a bare pointer and does not own the plug-in, so deleting the action
        // leaves the plug-in alone.
        action->setData(QVariant::fromValue(generator));
        generation_.addAction(action);
        actionGroup_->addAction(action);
        if (QWidget* button = generation_.widgetForAction(action))
        {
            button->installEventFilter(&ribbon_);
        }
    }
    // One connection on the group serves all the actions in it. This class is not a QObject, so
    // the window takes the signal.
    QObject::connect(actionGroup_, &QActionGroup::triggered, &window_, &MainWindow::runGeneratorPlugin);
}

void GeneratorPluginActions::updateGeneratorPluginActions()
{
    // Without a current tab the inputs stay empty, and the null component hides every generator
    // action below.
    GeneratorInputs<true> inputs;
    if (TabDocument* doc = window_.currentDocument())
    {
        // A design of an unknown implementation leaves the actions as they are.
        if (!findGeneratorInputs(window_.library(), doc, inputs) && inputs.component)
        {
            return;
        }
    }

    bool anyVisible = false;
    for (QAction* action : generation_.actions())
    {
        if (IGeneratorPlugin* generator = generatorOf(action))
        {
            action->setVisible(inputs.component &&
                generator->checkGeneratorSupport(inputs.component, inputs.design, inputs.configuration));
        }
        // The group's own actions count as well, so the group can stay visible while no generator
        // fits.
        anyVisible = anyVisible || action->isVisible();
    }
    generation_.setVisible(anyVisible);
}

void GeneratorPluginActions::runGeneratorPlugin(QAction* action)
{
    QPointer<TabDocument> doc = window_.currentDocument();
    IGeneratorPlugin* generator = generatorOf(action);
    if (!doc || !generator ||
        !DocumentTabManager::saveBeforeCommand(&window_, doc, tr("The document ") + doc->getDocumentName() +
            tr(" has unsaved changes and needs to be saved before generators can be run. Save and continue?")))
    {
        return;
    }

    // The models are fetched only after saveBeforeCommand has agreed, so they are looked up once
    // the saving is done.
    GeneratorInputs<false> inputs;
    if (!findGeneratorInputs(window_.library(), doc, inputs))
    {
        return;
    }

    // The adapter lives on the stack and its connections end with it, so a generator must not keep
    // the pointer after runGenerator returns.
    PluginUtilityAdapter utility(window_.library(), &window_, getVersionWithBits());
    QObject::connect(&utility, &PluginUtilityAdapter::errorMessage, &window_, &MainWindow::errorMessage);
    QObject::connect(&utility, &PluginUtilityAdapter::infoMessage, &window_, &MainWindow::noticeMessage);
    generator->runGenerator(&utility, inputs.component, inputs.design, inputs.configuration);

    // A generator's own dialogs run event loops, in which the tab may have been closed.
    if (doc)
    {
        doc->refresh();
    }
}

void GeneratorPluginActions::rebuildGeneratorPluginActions()
{
    for (QAction* action : generation_.actions())
    {
        if (generatorOf(action))
        {
            generation_.removeAction(action);
            delete action;
        }
    }
    // This also ends the group's connection to the window. The setup overwrites the pointer, so a
    // group not deleted here would linger until the window goes.
    delete actionGroup_;
    setupGeneratorPluginActions();
}
