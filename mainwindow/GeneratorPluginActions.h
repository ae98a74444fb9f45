#pragma once

#include <QCoreApplication>

class IGeneratorPlugin;
class MainWindow;
class QAction;
class QActionGroup;
class Ribbon;
class RibbonGroup;

// The ribbon's actions of the generator plug-ins: one per active plug-in in the Generation group,
// shown when its plug-in supports the current tab, and running the plug-in on that tab's documents.
class GeneratorPluginActions
{
    // Its texts translate in the window's context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    GeneratorPluginActions(MainWindow& window, RibbonGroup& generation, Ribbon& ribbon);

    // The plug-in an action runs; null for the group's own actions.
    static IGeneratorPlugin* generatorOf(const QAction* action);

    void setupGeneratorPluginActions();
    // Shows the actions that fit the current tab, and the group when any of its actions shows.
    void updateGeneratorPluginActions();
    // Makes the actions anew, for plug-ins switched on or off since.
    void rebuildGeneratorPluginActions();
    void runGeneratorPlugin(QAction* action);

private:
    MainWindow& window_;
    RibbonGroup& generation_;
    Ribbon& ribbon_;
    QActionGroup* actionGroup_ = nullptr;
};
