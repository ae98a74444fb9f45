/*
 * Runs the plug-in manager over real modules below TEST_PLUGIN_ROOT, then checks the signal
 * adapter and the dialog for new plug-ins. Each test that loads plug-ins builds its own manager,
 * so no list carries over from one test to the next; the stored settings are the state they share.
 * The folders "first" and "second" give four plug-ins together, three of them from "first", and
 * the counts in the tests depend on that.
 */
#include <pluginhost/ExpressionSupport.h>
#include <pluginhost/IGeneratorPlugin.h>
#include <pluginhost/ISourceAnalyzerPlugin.h>
#include <pluginhost/IncludeImportPlugin.h>
#include <pluginhost/HighlightSource.h>
#include <pluginhost/NewPluginsDialog.h>
#include <pluginhost/PluginInfoWidget.h>
#include <pluginhost/PluginManager.h>
#include <pluginhost/PluginUtilityAdapter.h>

#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPluginLoader>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

class tst_PluginManager : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void firstOfANameAndVersionWins();
    void kindsAreToldApartByCasts();
    void filesThatCannotServeArePassedOver();
    void settingsLoadInTheSubgroupOfTheName();
    void inactivePluginsStayLoadedButAreNotActive();
    void missingAndRelativeFolders();
    void hiddenFilesAreTriedToo();
    void utilityReportsAsSignals();
    void newPluginsDialogListsAndDescribes();

private:
    QStringList folders() const;
    IPlugin* find(PluginManager& manager, const QString& name, const QString& version) const;
};

// Qt Test calls the slot of this name before each test function. QSettings also outlives the
// process: an Active value of false left by an earlier run would give three active plug-ins where
// four are expected.
void tst_PluginManager::init()
{
    QSettings().clear();
}

// The order matters, because plug-ins are expected in the order of their folders.
QStringList tst_PluginManager::folders() const
{
    return {QStringLiteral(TEST_PLUGIN_ROOT "/first"), QStringLiteral(TEST_PLUGIN_ROOT "/second")};
}

// Compares name and version exactly, since two generators share the name "Test Generator" and
// differ only in version. Returns null when nothing matches, so callers check the result before
// using it.
IPlugin* tst_PluginManager::find(PluginManager& manager, const QString& name, const QString& version) const
{
    for (IPlugin* plugin : manager.getAllPlugins())
    {
        if (plugin->getName() == name && plugin->getVersion() == version)
        {
            return plugin;
        }
    }
    return nullptr;
}

void tst_PluginManager::firstOfANameAndVersionWins()
{
    PluginManager manager;
    manager.loadPlugins(folders());

    QStringList loaded;
    for (IPlugin* plugin : manager.getAllPlugins())
    {
        loaded.append(plugin->getName() + " " + plugin->getVersion());
    }
    QCOMPARE(loaded.count("Test Generator 1.0"), 1);
    QCOMPARE(loaded.count("Test Generator 2.0"), 1);
    // Three plug-ins of the first folder and version 2.0 of the generator from the second.
    QCOMPARE(loaded.size(), 4);
    // Folder order: every plug-in of the first folder comes before those of the second.
    QCOMPARE(loaded.last(), QString("Test Generator 2.0"));

    // Loading the same folders again finds only names and versions that are already there, so the
    // list must stay at four.
    manager.loadPlugins(folders());
    QCOMPARE(manager.getAllPlugins().size(), 4);
}

void tst_PluginManager::kindsAreToldApartByCasts()
{
    PluginManager manager;
    manager.loadPlugins(folders() << QStringLiteral(TEST_PLUGIN_ROOT "/include"));

    IPlugin* generator = find(manager, "Test Generator", "1.0");
    IPlugin* importer = find(manager, "Memory Map  Header Generator", "1.0");
    IPlugin* includeImporter = find(manager, "Test Include Importer", "1.0");
    IPlugin* analyzer = find(manager, "Test Analyzer", "1.0");
    // Needed before the casts: a dynamic_cast of a null pointer gives null, so the negative checks
    // below would pass without having tested a plug-in.
    QVERIFY(generator && importer && includeImporter && analyzer);

    QVERIFY(dynamic_cast<IGeneratorPlugin*>(generator));
    QVERIFY(!dynamic_cast<ImportPlugin*>(generator));
    QVERIFY(!dynamic_cast<ISourceAnalyzerPlugin*>(generator));

    ImportPlugin* asImporter = dynamic_cast<ImportPlugin*>(importer);
    QVERIFY(asImporter);
    QVERIFY(!dynamic_cast<IncludeImportPlugin*>(asImporter));
    // HighlightSource and ExpressionSupport are not bases of ImportPlugin here but stand beside it
    // in the plug-in class. The cast goes sideways through the complete object, which dynamic_cast
    // can do at run time.
    QVERIFY(dynamic_cast<HighlightSource*>(asImporter));
    QVERIFY(dynamic_cast<ExpressionSupport*>(asImporter));
    QVERIFY(!dynamic_cast<IGeneratorPlugin*>(importer));

    ImportPlugin* asIncludeImporter = dynamic_cast<ImportPlugin*>(includeImporter);
    QVERIFY(asIncludeImporter);
    QVERIFY(dynamic_cast<IncludeImportPlugin*>(asIncludeImporter));
    QVERIFY(dynamic_cast<HighlightSource*>(asIncludeImporter));
    QVERIFY(dynamic_cast<ExpressionSupport*>(asIncludeImporter));

    QVERIFY(dynamic_cast<ISourceAnalyzerPlugin*>(analyzer));
    QVERIFY(!dynamic_cast<ImportPlugin*>(analyzer));
}

void tst_PluginManager::filesThatCannotServeArePassedOver()
{
    // Beside its three plug-ins the folder holds a text file, a Qt plug-in of another program and a
    // generator calling a function that no library defines: each is passed over, and nothing of
    // them runs (a call into the last one would end this test program).
    QCOMPARE(QPluginLoader(OTHER_ID_PLUGIN_MODULE).metaData().value("IID").toString(),
        QString("org.example.OtherProgram.Extension/1.0"));
    // This module carries the same identifier as the usable plug-ins, so a check of the identifier
    // alone would let it through. Reading the metadata does not load the module, so none of its
    // code runs here.
    QCOMPARE(QPluginLoader(UNRESOLVED_PLUGIN_MODULE).metaData().value("IID").toString(),
        QString("com.xal.Corvena.IPlugin/1.0"));
    // Makes sure that the module lies in the folder loaded below; otherwise its absence from the
    // list would prove nothing.
    QCOMPARE(QFileInfo(UNRESOLVED_PLUGIN_MODULE).absolutePath(), QString(TEST_PLUGIN_ROOT "/first"));

    PluginManager manager;
    manager.loadPlugins({QStringLiteral(TEST_PLUGIN_ROOT "/first")});
    QStringList loaded;
    for (IPlugin* plugin : manager.getAllPlugins())
    {
        loaded.append(plugin->getName());
    }
    // Sorted, so that the comparison does not depend on the order in which the folder was read.
    loaded.sort();
    QCOMPARE(loaded, (QStringList{"Memory Map  Header Generator", "Test Analyzer", "Test Generator"}));
}

void tst_PluginManager::settingsLoadInTheSubgroupOfTheName()
{
    PluginManager manager;
    manager.loadPlugins(folders());
    IPlugin* importer = find(manager, "Memory Map  Header Generator", "1.0");
    QVERIFY(importer);
    // The two spaces in a row in the name become a single underscore.
    QCOMPARE(PluginManager::settingsGroup(importer), QString("Memory_Map_Header_Generator"));
    // The test importer returns the group it saw while loading as the description of its first
    // requirement, which shows the full path with its parent group.
    QCOMPARE(importer->getProgramRequirements().first().description,
        QString("PluginSettings/Memory_Map_Header_Generator"));
}

void tst_PluginManager::inactivePluginsStayLoadedButAreNotActive()
{
    PluginManager manager;
    manager.loadPlugins(folders());
    QCOMPARE(manager.getActivePlugins().size(), 4);

    // Written after loading: the manager has to notice the value on the next call of
    // getActivePlugins(), without loading again. With nothing stored, a plug-in counts as active,
    // as the check above shows.
    QSettings().setValue("PluginSettings/Test_Analyzer/Active", false);
    QCOMPARE(manager.getAllPlugins().size(), 4);
    const QList<IPlugin*> active = manager.getActivePlugins();
    QCOMPARE(active.size(), 3);
    for (IPlugin* plugin : active)
    {
        QVERIFY(plugin->getName() != "Test Analyzer");
    }
}

void tst_PluginManager::missingAndRelativeFolders()
{
    PluginManager manager;
    manager.loadPlugins({"/no/such/folder", "Plugins"});
    QVERIFY(manager.getAllPlugins().isEmpty());

    // A relative folder lies beside the program, whatever the working directory.
    const QString relative = QDir(QCoreApplication::applicationDirPath()).relativeFilePath(TEST_PLUGIN_ROOT "/first");
    const QString previous = QDir::currentPath();
    // From here the relative path no longer leads to the folder when it is resolved against the
    // working directory; only the program's own directory gives the right place.
    QDir::setCurrent(QDir::tempPath());
    manager.loadPlugins({relative});
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the later tests in the temporary directory.
    QDir::setCurrent(previous);
    QCOMPARE(manager.getAllPlugins().size(), 3);
}

void tst_PluginManager::hiddenFilesAreTriedToo()
{
    // Declared before the manager, so it is destroyed after it and the copied module is still
    // there while the manager exists.
    QTemporaryDir folder;
    // The wildcards allow for the prefix and suffix that module files have on each platform.
    // Without a match, value(0) gives an empty string, which the next line catches.
    const QString analyzer = QDir(TEST_PLUGIN_ROOT "/first").entryList({"*TestAnalyzer*"}).value(0);
    QVERIFY(!analyzer.isEmpty());
    QVERIFY(QFile::copy(TEST_PLUGIN_ROOT "/first/" + analyzer, folder.filePath(".analyzer.so")));

    PluginManager manager;
    manager.loadPlugins({folder.path()});
    QCOMPARE(manager.getAllPlugins().size(), 1);
    QCOMPARE(manager.getAllPlugins().first()->getName(), QString("Test Analyzer"));
}

void tst_PluginManager::utilityReportsAsSignals()
{
    QWidget parent;
    PluginUtilityAdapter utility(nullptr, &parent, "3.4.0 64-bit");
    QSignalSpy errors(&utility, &PluginUtilityAdapter::errorMessage);
    QSignalSpy notices(&utility, &PluginUtilityAdapter::infoMessage);

    // The calls go through the interface, the way a plug-in makes them, while the spies listen to
    // the adapter behind it.
    IPluginUtility& asPlugin = utility;
    asPlugin.printError("broken");
    asPlugin.printInfo("done");

    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().toString(), QString("broken"));
    QCOMPARE(notices.first().first().toString(), QString("done"));
    QCOMPARE(asPlugin.getParentWidget(), &parent);
    QCOMPARE(asPlugin.getProgramVersion(), QString("3.4.0 64-bit"));
}

void tst_PluginManager::newPluginsDialogListsAndDescribes()
{
    PluginManager manager;
    manager.loadPlugins(folders());
    NewPluginsDialog dialog;
    dialog.addPlugins(manager.getAllPlugins());

    QListWidget* list = dialog.findChild<QListWidget*>();
    QStackedWidget* pages = dialog.findChild<QStackedWidget*>();
    QCOMPARE(dialog.windowTitle(), QString("New plugins"));
    QCOMPARE(list->count(), 4);
    QCOMPARE(pages->count(), 4);

    const int last = list->count() - 1;
    // The dialog keeps the order of the manager's list, so version 2.0 from the second folder
    // comes last.
    QCOMPARE(list->item(last)->text(), QString("Test Generator (2.0)"));
    // Row and page share one index, so selecting a row must bring up the page of the same number.
    list->setCurrentRow(last);
    QCOMPARE(pages->currentIndex(), last);

    for (int row = 0; row < list->count(); ++row)
    {
        if (list->item(row)->text().startsWith("Test Analyzer"))
        {
            QVERIFY(!list->item(row)->icon().isNull());
        }
    }

    PluginInfoWidget* info = qobject_cast<PluginInfoWidget*>(pages->widget(last));
    QFormLayout* form = info->findChild<QFormLayout*>();
    // The positions checked below are fixed: row 0 holds the name, row 3 the licence holder and
    // row 5 the description.
    QCOMPARE(form->rowCount(), 6);
    QCOMPARE(qobject_cast<QLabel*>(form->itemAt(0, QFormLayout::LabelRole)->widget())->text(), QString("Name:"));
    QCOMPARE(qobject_cast<QLabel*>(form->itemAt(3, QFormLayout::LabelRole)->widget())->text(), QString("Licensed to:"));
    QCOMPARE(qobject_cast<QLabel*>(form->itemAt(5, QFormLayout::FieldRole)->widget())->text(),
        QString("Generates nothing."));
}

// Supplies main() with the application object that the widgets and applicationDirPath() need.
QTEST_MAIN(tst_PluginManager)
#include "tst_PluginManager.moc"
