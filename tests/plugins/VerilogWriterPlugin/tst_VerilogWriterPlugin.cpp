/*
 * Drives the Verilog generator plug-in from end to end, both as a loaded module and through
 * runGenerator on components in a library folder. A run takes a model from the shared
 * LibraryHandler and passes through the generation dialog, which a runner installed with
 * ModalHooks answers in place of a user. It ends in the .v file, the saved component and the lines
 * that FakeUtility records, and the tests compare these. The folder and the handler are set up
 * once and shared, so what a test saves or leaves on disk is seen by the tests after it. The tests
 * that edit a generated file run the plug-in again and look at what became of the edit.
 */
#include "HierarchyFixture.h"
#include "VerilogTools.h"
#include "library/LibraryFixture.h"
#include "support/ImmutableFlag.h"
#include "support/NamedPipe.h"

#include <mainwindow/shared/MessageConsole.h>
#include <plugins/VerilogWriterPlugin/HDLGenerationDialog.h>
#include <mainwindow/shared/MessageConsole.h>
#include <plugins/VerilogWriterPlugin/ModalHooks.h>
#include <plugins/VerilogWriterPlugin/VerilogSyntax.h>
#include <plugins/VerilogWriterPlugin/VerilogWriterPlugin.h>

#include <pluginhost/IPluginUtility.h>
#include <pluginhost/PluginManager.h>

#include <library/LibraryHandler.h>

#include <generators/vhdl/VhdlGenerationQuestions.h>
#include <generators/vhdl/VhdlGenerationRun.h>

#include <expressions/SystemVerilogExpressionParser.h>

#include <common/Utils.h>

#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/RemapPort.h>
#include <docmodel/component/RemapState.h>

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPluginLoader>
#include <QProcess>
#include <QtTest>

using namespace ComponentFixture;
using namespace HierarchyFixture;

namespace
{
// Stands in for the host program. Errors and infos go into one list with a prefix for their kind,
// so that a comparison of the list checks the wording, the kind and the order at once.
class FakeUtility : public IPluginUtility
{
public:
    // The library is a plain pointer that is not owned: it must outlive the utility.
    explicit FakeUtility(LibraryInterface* library) : library_(library) {}
    void printError(const QString& message) override { lines.append("error: " + message); }
    void printInfo(const QString& message) override { lines.append("info: " + message); }
    LibraryInterface* getLibraryInterface() override { return library_; }
    QWidget* getParentWidget() override { return nullptr; }
    QString getProgramVersion() override { return "3.1"; }

    // Grows over several runs unless the caller clears it, as runAccepted does. Tests that skip
    // the opening "Running" line with mid(1) count on a fresh or cleared list.
    QStringList lines;

private:
    LibraryInterface* library_;
};

// Sets the attribute named by the text and hands back the same pointer with its own type, so that
// the call can stand inside an expression. A text that is none of the three, such as "", leaves
// the document as it was created.
template <typename T>
QSharedPointer<T> withImplementation(QSharedPointer<T> document, const QString& implementation)
{
    if (implementation == "SW")
    {
        document->setImplementation(CorvenaAttribute::SW);
    }
    else if (implementation == "SYS")
    {
        document->setImplementation(CorvenaAttribute::SYSTEM);
    }
    else if (implementation == "HW")
    {
        document->setImplementation(CorvenaAttribute::HW);
    }
    return document;
}

// The answers of a user who takes the proposed VHDL file and records it.
class ProposalTaken : public VhdlGenerationQuestions
{
public:
    QString outputFile(const QString& proposal) override { return proposal; }
    bool recordInMetadata() override { return true; }
};

// Gives the names in the order of the file set. The pointer is followed without a check, so the
// file set must exist.
QStringList fileNames(const QSharedPointer<FileSet>& fileSet)
{
    QStringList names;
    for (const QSharedPointer<File>& file : *fileSet->getFiles())
    {
        names.append(file->name());
    }
    return names;
}

// Runs the dialog as a user who names the file set, if none is proposed, and presses "Write
// files"; a dialog that stays open is closed. What the dialog's log showed goes to the given text.
void acceptTheDialog(QString* shownLog = nullptr)
{
    // The runner stays installed after this function returns and is called during the run. It
    // holds a copy of the pointer, so the string behind it must live until the run is over.
    ModalHooks::setDialogRunner([shownLog](QDialog& dialog) {
        // The dialog is searched by type: the last combo box is the file set and the first is the
        // view. A combo box added to the dialog after the file set would break this and the other
        // runners here.
        QComboBox* fileSet = dialog.findChildren<QComboBox*>().last();
        if (fileSet->currentText().isEmpty())
        {
            fileSet->setEditText("generated");
        }
        // Called directly instead of clicking the button. When the run is refused, accept()
        // returns with the dialog still open and its result other than Accepted.
        static_cast<HDLGenerationDialog&>(dialog).accept();
        if (shownLog)
        {
            *shownLog = dialog.findChild<MessageConsole*>()->toPlainText();
        }
        // Gives up as a user would after a refusal, so that the plug-in gets a result and reports
        // "Generation aborted.".
        if (dialog.result() != QDialog::Accepted)
        {
            dialog.reject();
        }
        return dialog.result();
    });
}

// One run of the plug-in on the component as from its tab, with the dialog accepted; the log's
// last line.
QString runAccepted(VerilogWriterPlugin& plugin, FakeUtility& utility, const QSharedPointer<Component>& component,
                    QString* shownLog = nullptr)
{
    acceptTheDialog(shownLog);
    // Without this, the last line or a line found by its index could come from an earlier run.
    utility.lines.clear();
    plugin.runGenerator(&utility, component, nullptr, nullptr);
    return utility.lines.last();
}

// Searches what VerilogTools::code makes of the file and not the raw text, because descriptions
// are written into comments: one that says "ends here); endmodule" would raise a count taken on
// the raw text.
int codeCount(const QString& content, const QString& pattern)
{
    return VerilogTools::code(content).count(QRegularExpression(pattern));
}

// The file as a user or a formatter left it: every line of the module's body indented by the
// given text, the line ends made CR LF, the warning line given trailing blanks, doubled at the end
// of the body or removed.
QString editedText(const QString& content, const QString& indent, bool crlf, const QString& warningEdit)
{
    const QString warning = "// " + VerilogSyntax::overwriteWarningLine;
    QStringList lines = content.split('\n');
    // The body is found by whole lines: the first line that is exactly ");" closes the header and
    // the last that is exactly "endmodule" ends the module. The content must therefore be as
    // generated, with plain line feeds and no indentation on these two lines.
    const int headerEnd = lines.indexOf(");");
    const int moduleEnd = lines.lastIndexOf("endmodule");
    for (int i = headerEnd + 1; i < moduleEnd; ++i)
    {
        // Empty lines stay empty, as a formatter leaves them.
        if (!lines.at(i).isEmpty())
        {
            lines[i] = indent + lines.at(i);
        }
    }
    // The warning line lies below the header and has been indented by the loop above, so it is
    // looked up with its indentation. It must be present, as the index is used without a check.
    const int warningAt = lines.indexOf(indent + warning);
    if (warningEdit == "trailing blanks")
    {
        lines[warningAt] += " \t ";
    }
    else if (warningEdit == "doubled")
    {
        // Inserting at the index of "endmodule" puts the copy directly above it, and so below code
        // that the user added at the end of the body.
        lines.insert(moduleEnd, indent + warning);
    }
    else if (warningEdit == "removed")
    {
        lines.removeAt(warningAt);
    }
    // The line ends change in the whole file, the header comments included, not just in the body.
    return lines.join(crlf ? "\r\n" : "\n");
}

// Counts the warning lines whatever stands around them: trimming removes an indentation, trailing
// blanks, and the carriage return that splitting at line feeds leaves in a CR LF file.
int warningLineCount(const QString& content)
{
    int count = 0;
    for (const QString& line : content.split('\n'))
    {
        count += line.trimmed() == "// " + VerilogSyntax::overwriteWarningLine ? 1 : 0;
    }
    return count;
}

// Lists the symbols that the file defines for the dynamic linker, with C++ names made readable. If
// nm cannot be started or fails, its output and so the list are empty, which the caller has to
// check for.
QStringList definedDynamicSymbols(const QString& file)
{
    QProcess nm;
    nm.start("nm", {"-DC", "--defined-only", file});
    nm.waitForFinished(60000);
    return QString::fromLocal8Bit(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}
}

class tst_VerilogWriterPlugin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void moduleMetadataAndIds();
    void loadedByThePluginManager();
    void getters();
    void checkGeneratorSupport_data();
    void checkGeneratorSupport();
    void onlyQtEntryPointsExported_data();
    void onlyQtEntryPointsExported();
    void nullComponent();
    // This test expects chip without a file set at its start and leaves the set "generated" in the
    // shared library. Qt Test runs the slots in the order of their declaration, so a test that
    // records a file set in chip has to stay below it.
    void runsRememberTheirChoice();
    void cancelWritesNothing();
    void verilogFileSetAfterAVhdlRun();
    void refusedRunSaysWhy();
    void unreadableFileIsNamedAndKept_data();
    void unreadableFileIsNamedAndKept();
    void componentThatCannotBeSavedSaysWhy();
    void designsInstantiatingEachOtherWriteNothing();
    void generatingAgainKeepsTheUsersCode_data();
    void generatingAgainKeepsTheUsersCode();
    void generatingAgainOverEditedFiles_data();
    void generatingAgainOverEditedFiles();
    void keptTextComesBackByteForByte_data();
    void keptTextComesBackByteForByte();

private:
    QSharedPointer<Component> chip();

    QTemporaryDir settings_;
    QTemporaryDir library_;
    // Declared after the two folders, and so destroyed before them: the handler is gone when the
    // folders are removed.
    QScopedPointer<LibraryHandler> handler_;
};

void tst_VerilogWriterPlugin::initTestCase()
{
    // The settings are redirected before the library locations are set, and the handler is made
    // after both.
    LibraryFixture::useTemporarySettings(settings_.path());
    QSharedPointer<Component> top = component("chip");
    addPort(top, "q", DirectionTypes::OUT);
    // Two views give the dialog a real choice. a_rtl is added first and is the one shown when
    // nothing has been chosen yet; b_rtl serves as the choice that has to be remembered.
    for (const QString& name : QStringList{"a_rtl", "b_rtl"})
    {
        auto view = QSharedPointer<View>::create(name);
        view->setComponentInstantiationRef(name + "_impl");
        top->getViews()->append(view);
        auto instantiation = QSharedPointer<ComponentInstantiation>::create(name + "_impl");
        instantiation->setLanguage("verilog");
        top->getComponentInstantiations()->append(instantiation);
    }
    // The component goes to disk first and is found by the scan below, so the tests work on models
    // that the library has read and can save again.
    LibraryFolder(library_.path() + "/chip").write(top);
    LibraryFixture::setActiveLocations({library_.path()});
    handler_.reset(new LibraryHandler);
    handler_->rescanLibrary();
}

void tst_VerilogWriterPlugin::cleanup()
{
    // Runners capture local variables of the test by reference and must not outlast it. Qt Test
    // calls cleanup after each test function and data row, also when a failed check has left the
    // function early.
    ModalHooks::setDialogRunner(nullptr);
}

// Asks the handler anew on each call, so that a test sees what the last run saved. The result is
// null if the library does not know the component.
QSharedPointer<Component> tst_VerilogWriterPlugin::chip()
{
    return handler_->getModel(vlnv(VLNV::COMPONENT, "chip")).dynamicCast<Component>();
}

void tst_VerilogWriterPlugin::moduleMetadataAndIds()
{
    QPluginLoader loader(VERILOG_PLUGIN_MODULE);
    // Qt reads the metadata from the file without loading the module, so a host can judge a
    // plug-in by it before running code of the module. The values must hold before instance() is
    // called.
    const QJsonObject metaData = loader.metaData();
    QCOMPARE(metaData.value("IID").toString(), QString("corvena.plugins.verilogwriterplugin"));
    QCOMPARE(metaData.value("className").toString(), QString("VerilogWriterPlugin"));
    QCOMPARE(metaData.value("MetaData").toObject().value("Keys").toArray(),
             QJsonArray({"Verilog Generator Plugin"}));

    QObject* instance = loader.instance();
    QVERIFY2(instance, qPrintable(loader.errorString()));
    // Two class names and two interface ids. qobject_cast to an interface asks the object for the
    // id and not for the C++ type, so a changed id would make the cast return null although the
    // class still implements the interface.
    for (const char* id : {"VerilogWriterPlugin", "IGeneratorPlugin", "com.xal.Corvena.IPlugin/1.0",
             "com.xal.Corvena.IGeneratorPlugin/1.0"})
    {
        QVERIFY2(instance->qt_metacast(id), id);
    }
    IGeneratorPlugin* generator = qobject_cast<IGeneratorPlugin*>(instance);
    QVERIFY(generator);
    QCOMPARE(generator->getName(), QString("Verilog Generator"));
    QVERIFY(!generator->getIcon().isNull());
}

void tst_VerilogWriterPlugin::loadedByThePluginManager()
{
    PluginManager manager;
    manager.loadPlugins({QFileInfo(VERILOG_PLUGIN_MODULE).absolutePath()});
    QStringList loaded;
    for (IPlugin* plugin : manager.getAllPlugins())
    {
        loaded.append(plugin->getName() + " " + plugin->getVersion());
        // The first cast depends on type information that both sides share, which a separately
        // built module need not give. The second goes through the Qt interface id, and either one
        // will do for the host.
        QVERIFY(dynamic_cast<IGeneratorPlugin*>(plugin) || qobject_cast<IGeneratorPlugin*>(dynamic_cast<QObject*>(plugin)));
    }
    // The manager is given the whole folder of the module, so the comparison also requires that no
    // further plug-in is loaded from there.
    QCOMPARE(loaded, QStringList{"Verilog Generator 2.0d"});
}

void tst_VerilogWriterPlugin::getters()
{
    VerilogWriterPlugin plugin;
    QCOMPARE(plugin.getVersion(), QString("2.0d"));
    QCOMPARE(plugin.getDescription(),
             QString("Generates a Verilog module for a HW component or a hierarchy of modules for a HW design."));
    QCOMPARE(plugin.getVendor(), QString("XAL"));
    QCOMPARE(plugin.getLicence(), QString("GPL2"));
    QCOMPARE(plugin.getLicenceHolder(), QString("Public"));
    QScopedPointer<QWidget> widget(plugin.getSettingsWidget());
    // The widget has no parent, so the caller owns it, and the scoped pointer deletes it here.
    QVERIFY(widget && !widget->parent() && widget->children().isEmpty());
    QVERIFY(!plugin.getSettingsModel());
    QVERIFY(plugin.getProgramRequirements().isEmpty());
    QVERIFY(!plugin.getIcon().isNull());
}

// The rows fix which document decides: a design goes before a configuration, and a configuration
// before the component. With a component of HW and a configuration of SYS the answer is false, as
// the configuration is asked first; with a design of SW it is false although component and
// configuration both say HW.
void tst_VerilogWriterPlugin::checkGeneratorSupport_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("configuration");
    QTest::addColumn<bool>("offered");

    // "-" is no document, "" a document without the attribute.
    QTest::newRow("HW design decides over a SW component") << "SW" << "HW" << "-" << true;
    QTest::newRow("SW design decides over a HW configuration") << "HW" << "SW" << "HW" << false;
    QTest::newRow("component without attribute") << "" << "-" << "-" << true;
    QTest::newRow("SYS configuration, no design") << "HW" << "-" << "SYS" << false;
    QTest::newRow("HW configuration, SW component") << "SW" << "-" << "HW" << true;
    QTest::newRow("SW component alone") << "SW" << "-" << "-" << false;
    QTest::newRow("nothing") << "-" << "-" << "-" << false;
    QTest::newRow("design without component") << "-" << "" << "-" << true;
}

void tst_VerilogWriterPlugin::checkGeneratorSupport()
{
    QFETCH(QString, component);
    QFETCH(QString, design);
    QFETCH(QString, configuration);

    QPluginLoader loader(VERILOG_PLUGIN_MODULE);
    IGeneratorPlugin* generator = qobject_cast<IGeneratorPlugin*>(loader.instance());
    QVERIFY(generator);
    // Both branches have to give the same pointer type, which is why "-" makes a null pointer to a
    // plain Component; the conversion to const comes afterwards.
    QSharedPointer<const Component> givenComponent = component == "-" ? QSharedPointer<Component>()
        : withImplementation(ComponentFixture::component("chip"), component);
    QSharedPointer<const Design> givenDesign = design == "-" ? QSharedPointer<Design>()
        : withImplementation(QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, "d")), design);
    QSharedPointer<const DesignConfiguration> givenConfiguration = configuration == "-"
        ? QSharedPointer<DesignConfiguration>()
        : withImplementation(QSharedPointer<DesignConfiguration>::create(vlnv(VLNV::DESIGNCONFIGURATION, "c")),
                             configuration);
    QTEST(generator->checkGeneratorSupport(givenComponent, givenDesign, givenConfiguration), "offered");
}

void tst_VerilogWriterPlugin::onlyQtEntryPointsExported_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("module") << VERILOG_PLUGIN_MODULE;
    // The program is checked as well as the module: if both exported one of these classes, the
    // dynamic linker could bind the calls of one to the copy in the other.
    QTest::newRow("program") << CORVENA_PROGRAM;
}

void tst_VerilogWriterPlugin::onlyQtEntryPointsExported()
{
    QFETCH(QString, file);
    if (QStandardPaths::findExecutable("nm").isEmpty())
    {
        QSKIP("nm is not installed.");
    }
    const QStringList symbols = definedDynamicSymbols(file);
    // An empty list means that nm gave nothing. The search below would then find no offending
    // symbol and pass without having looked at one.
    QVERIFY(!symbols.isEmpty());
    // A member, vtable or type information of one of the classes; templates of Qt merely
    // instantiated on them are the users' own.
    const QRegularExpression copied("^\\S+ \\S (typeinfo (name )?for |vtable for |VTT for )?"
        "(ComponentParameterFinder|ExpressionParser|SystemVerilogExpressionParser|"
        "MessageConsole|LanguageHighlighter|SourceHighlightStyle|HighlightStyleDesc|MetaComponent|MetaInstance|"
        "MetaDesign|GenerationEngine|VerilogWriterFactory|VerilogDocument|ViewChoice|HDLGenerationDialog|"
        "VerilogWriterPlugin|ModalHooks)(::|$)");
    // The pattern is tied to the name column of nm's lines and wants "::" or the line's end after
    // the class name. MetaDesign::parseHierarchy(...) and "vtable for MetaDesign" match, while a
    // Qt container of MetaDesign does not, as its name begins with the container.
    QStringList offending = symbols.filter(copied);
    QVERIFY2(offending.isEmpty(), qPrintable(offending.mid(0, 20).join('\n')));
    // Hiding symbols must not go too far: Qt loads a plug-in through these two functions, and a
    // module that hides them cannot be loaded.
    if (file.endsWith(".so"))
    {
        QVERIFY(!symbols.filter("qt_plugin_instance").isEmpty());
        QVERIFY(!symbols.filter("qt_plugin_query_metadata").isEmpty());
    }
}

void tst_VerilogWriterPlugin::nullComponent()
{
    VerilogWriterPlugin plugin;
    FakeUtility utility(handler_.data());
    bool shown = false;
    // Rejects the dialog if it should appear, so that a failing run ends instead of waiting for
    // input.
    ModalHooks::setDialogRunner([&](QDialog&) { shown = true; return int(QDialog::Rejected); });
    plugin.runGenerator(&utility, QSharedPointer<Component>(), nullptr, nullptr);
    // The whole log is compared: the run stops at the error, and no line about an abort or a
    // completion follows it.
    QCOMPARE(utility.lines,
             QStringList({"info: Running Verilog Generator 2.0d.", "error: Null component given as a parameter."}));
    QVERIFY(!shown);
}

void tst_VerilogWriterPlugin::runsRememberTheirChoice()
{
    VerilogWriterPlugin plugin;
    FakeUtility utility(handler_.data());
    QStringList shownViews;
    QStringList shownFileSets;
    // The runner is called after choose() has returned, so it holds copies of the two texts, whose
    // parameters are gone by then. The lists belong to the test function and can be captured by
    // reference.
    auto choose = [&](const QString& view, const QString& fileSet) {
        ModalHooks::setDialogRunner([&, view, fileSet](QDialog& dialog) {
            const QList<QComboBox*> combos = dialog.findChildren<QComboBox*>();
            // What the dialog proposes is noted before it is changed; otherwise the test would
            // read back its own choice.
            shownViews.append(combos.first()->currentText());
            shownFileSets.append(combos.last()->currentText());
            combos.first()->setCurrentText(view);
            combos.last()->setEditText(fileSet);
            static_cast<HDLGenerationDialog&>(dialog).accept();
            return dialog.result();
        });
    };

    // The first run is shown a_rtl and no file set, and picks b_rtl and "generated". The second
    // dialog must then open with these two, which gives the lists compared below.
    choose("b_rtl", "generated");
    plugin.runGenerator(&utility, chip(), nullptr, nullptr);
    // The report says where each file went.
    QCOMPARE(utility.lines, QStringList({"info: Running Verilog Generator 2.0d.",
                                "info: Generation complete.\nWritten: "
                                    + QDir::toNativeSeparators(QDir(library_.path()).canonicalPath() + "/chip/chip.v")}));
    QVERIFY(QFile::exists(library_.path() + "/chip/chip.v"));
    // chip() fetches the component again, so this looks at the model the library holds after the
    // run, not at a copy kept by the test.
    QCOMPARE(chip()->getFileSets()->first()->name(), QString("generated"));

    choose("a_rtl", "generated");
    plugin.runGenerator(&utility, chip(), nullptr, nullptr);
    QCOMPARE(shownViews, QStringList({"a_rtl", "b_rtl"}));
    QCOMPARE(shownFileSets, QStringList({"", "generated"}));

    VerilogWriterPlugin restarted;
    choose("a_rtl", "generated");
    restarted.runGenerator(&utility, chip(), nullptr, nullptr);
    QCOMPARE(shownViews.last(), QString("a_rtl"));
}

void tst_VerilogWriterPlugin::cancelWritesNothing()
{
    VerilogWriterPlugin plugin;
    FakeUtility utility(handler_.data());
    // An earlier run may have left the file, and the check at the end would then say nothing about
    // this run.
    QFile::remove(library_.path() + "/chip/chip.v");
    ModalHooks::setDialogRunner([](QDialog& dialog) {
        dialog.reject();
        return dialog.result();
    });
    plugin.runGenerator(&utility, chip(), nullptr, nullptr);
    QCOMPARE(utility.lines.last(), QString("info: Generation aborted."));
    QVERIFY(!QFile::exists(library_.path() + "/chip/chip.v"));
}

// Mended: from the design's tab after a VHDL run, the dialog proposed the VHDL run's file set,
// and the Verilog file was recorded there; the header was signed by nobody, as the settings
// were never saved.
void tst_VerilogWriterPlugin::verilogFileSetAfterAVhdlRun()
{
    // The smallest hierarchy that both generators accept: soc has one view that refers to a design
    // with a configuration, the design holds one instance of leaf, and the port d of soc is joined
    // to the port d of that instance.
    QSharedPointer<Component> leaf = component("leaf");
    addPort(leaf, "d", DirectionTypes::IN);
    addRtlView(leaf, "leaf");
    QSharedPointer<Component> soc = component("soc");
    addPort(soc, "d", DirectionTypes::IN);
    addHierarchicalView(soc, "hierarchical", "soc_design", "soc_cfg");
    QSharedPointer<Design> socDesign = design("soc_design");
    addInstance(socDesign, "u_leaf", "leaf");
    addAdHoc(socDesign, "d_in", {"u_leaf.d"}, {"d"});
    const LibraryFolder folder(library_.path() + "/soc");
    for (const QSharedPointer<Document>& document : QList<QSharedPointer<Document>>{leaf, soc, socDesign,
             configuration("soc_cfg", "soc_design", {"u_leaf=rtl"})})
    {
        folder.write(document);
    }
    handler_->rescanLibrary();
    // Without a stored name the header has to be signed with the name that Utils::getCurrentUser
    // gives, which the last check compares.
    QSettings().remove("General/Username");

    ProposalTaken answers;
    VhdlGenerationRun vhdl(QSharedPointer<SystemVerilogExpressionParser>::create(), handler_.data(), &answers);
    const QSharedPointer<Component> generated = handler_->getModel(vlnv(VLNV::COMPONENT, "soc")).dynamicCast<Component>();
    QVERIFY(vhdl.run(generated, "hierarchical"));
    const QSharedPointer<Component> afterVhdl = handler_->getModel(vlnv(VLNV::COMPONENT, "soc")).dynamicCast<Component>();
    // The case depends on this file set: unless the VHDL run has recorded its own, there is
    // nothing that the Verilog dialog could wrongly propose.
    QVERIFY(afterVhdl->getFileSet("hierarchical_vhdlSource"));

    VerilogWriterPlugin plugin;
    FakeUtility utility(handler_.data());
    QString proposed;
    ModalHooks::setDialogRunner([&proposed](QDialog& dialog) {
        // The proposal is accepted as it stands, so the file set checked in the saved component is
        // the plug-in's own choice and not one typed by the test.
        proposed = dialog.findChildren<QComboBox*>().last()->currentText();
        static_cast<HDLGenerationDialog&>(dialog).accept();
        return dialog.result();
    });
    plugin.runGenerator(&utility, afterVhdl, handler_->getModel(vlnv(VLNV::DESIGN, "soc_design")).dynamicCast<Design>(),
                        handler_->getModel(vlnv(VLNV::DESIGNCONFIGURATION, "soc_cfg")).dynamicCast<DesignConfiguration>());
    QCOMPARE(proposed, QString("hierarchical_verilogSource"));
    QVERIFY2(utility.lines.last().startsWith("info: Generation complete."), qPrintable(utility.lines.join('\n')));

    const QSharedPointer<Component> saved = handler_->getModel(vlnv(VLNV::COMPONENT, "soc")).dynamicCast<Component>();
    // Both lists are compared whole: soc.v must not appear in the VHDL file set, and soc.vhd must
    // not have been carried over to the Verilog one.
    QCOMPARE(fileNames(saved->getFileSet("hierarchical_vhdlSource")), QStringList{"soc.vhd"});
    QCOMPARE(fileNames(saved->getFileSet("hierarchical_verilogSource")), QStringList{"soc.v"});
    const QString content = QString::fromUtf8(LibraryFixture::readFile(library_.path() + "/soc/soc.v"));
    QVERIFY2(content.contains("// Created by    : " + Utils::getCurrentUser() + "\n"), qPrintable(content));
}

// What the dialog showed goes to the host's log too, when the user gives up.
void tst_VerilogWriterPlugin::refusedRunSaysWhy()
{
    // A blank in a name is written as an underscore, so "a b" becomes a_b and meets the port that
    // already has this name. Both names are distinct in the component and clash in the module.
    QSharedPointer<Component> clash = component("clash");
    addPort(clash, "a b", DirectionTypes::IN);
    addPort(clash, "a_b", DirectionTypes::IN);
    LibraryFolder(library_.path() + "/clash").write(clash);
    handler_->rescanLibrary();

    VerilogWriterPlugin plugin;
    FakeUtility utility(handler_.data());
    QString shown;
    ModalHooks::setDialogRunner([&shown](QDialog& dialog) {
        dialog.findChildren<QComboBox*>().last()->setEditText("generated");
        static_cast<HDLGenerationDialog&>(dialog).accept();
        // The labels are read while the refused dialog is still open. Their texts are joined, so
        // the check does not depend on which label holds the refusal.
        for (QLabel* label : dialog.findChildren<QLabel*>())
        {
            shown += label->text();
        }
        dialog.reject();
        return dialog.result();
    });
    plugin.runGenerator(&utility, handler_->getModel(vlnv(VLNV::COMPONENT, "clash")).dynamicCast<Component>(), nullptr,
                        nullptr);

    const QString refusal = "Component corvena.org:ip:clash:1.0: The names a b and a_b are both written as a_b in "
                            "module clash.";
    QVERIFY2(shown.contains("<b>No file is written:</b><br>" + refusal), qPrintable(shown));
    // mid(1) leaves out the opening "Running" line. The reason must come before the line about the
    // abort, and nothing may follow that.
    QCOMPARE(utility.lines.mid(1), QStringList({"error: " + refusal, "info: Generation aborted."}));
    QVERIFY(!QFile::exists(library_.path() + "/clash/clash.v"));
}

void tst_VerilogWriterPlugin::unreadableFileIsNamedAndKept_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // Mended: a file the reader refuses gave no output, and the run wrote nothing and said
    // "Generation complete.".
    QTest::newRow("two modules") << "file" << "There was more than one module headers in the file!";
    // %1 stands for the path, which depends on the temporary folder and is filled in by the test.
    // The row with two modules has no such place, so arg() is applied to the other two only.
    const QString unopened = "The output file exists, but could not open it for reading. The path: %1: ";
    // Mended: the read of the kept text waited for a writer for good.
    QTest::newRow("a named pipe") << "pipe" << unopened + "Is a named pipe, not a regular file.";
    // Mended: the message gave no reason.
    QTest::newRow("a folder") << "folder" << unopened + "Is a directory.";
}

void tst_VerilogWriterPlugin::unreadableFileIsNamedAndKept()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // The plug-in reports canonical paths. The temporary folder may be reached through a symbolic
    // link, and the texts would then differ without this step.
    const QString path = QDir(library_.path()).canonicalPath() + "/chip/chip.v";
    const QByteArray handWritten = "module a(input x);\nendmodule\nmodule b(input y);\nendmodule\n";
    NamedPipe pipe;
    if (kind == "file")
    {
        LibraryFixture::writeFile(path, handWritten);
    }
    else if (kind == "pipe")
    {
        QVERIFY(pipe.make(path));
    }
    else
    {
        QVERIFY(QDir().mkpath(path));
    }
    VerilogWriterPlugin plugin;
    FakeUtility utility(handler_.data());
    acceptTheDialog();
    plugin.runGenerator(&utility, chip(), nullptr, nullptr);
    // The state after the run is taken first, then the obstacle is removed, and the comparisons
    // come last. A failed comparison returns at once and would leave the file or the folder in the
    // way of the following rows and tests.
    const bool file = QFileInfo(path).isFile();
    const QByteArray after = kind == "file" ? LibraryFixture::readFile(path) : QByteArray();
    if (kind == "folder")
    {
        QDir().rmdir(path);
    }
    else if (kind == "file")
    {
        QFile::remove(path);
    }

    QCOMPARE(utility.lines.mid(1), QStringList({"error: File " + path + " is not written: "
                                                + (kind == "file" ? reason : reason.arg(path)),
                                                "info: Generation aborted."}));
    // Also catches a run that put a regular file in the place of the pipe or the folder.
    QCOMPARE(file, kind == "file");
    QCOMPARE(after, kind == "file" ? handWritten : QByteArray());
    // Opening a pipe for reading blocks until a writer comes, so the plug-in has to tell from the
    // type of the file that it cannot be read, without opening it.
    QVERIFY(!pipe.wasOpened());
}

// Mended: the dialog's log gave no reason, which only the main window's console showed, behind
// the dialog.
void tst_VerilogWriterPlugin::componentThatCannotBeSavedSaysWhy()
{
    const VLNV chipVLNV = vlnv(VLNV::COMPONENT, "chip");
    const QString xml = handler_->getPath(chipVLNV);
    // Permission bits do not stop a privileged user, while the immutable flag does. Setting it
    // needs rights and a file system that supports it, so the test is skipped with the reason
    // where that fails.
    ImmutableFlag flag;
    if (!flag.set(xml))
    {
        QSKIP(qPrintable(flag.failure()));
    }
    VerilogWriterPlugin plugin;
    FakeUtility utility(handler_.data());
    QString log;
    ModalHooks::setDialogRunner([&log](QDialog& dialog) {
        dialog.findChildren<QComboBox*>().last()->setEditText("generated");
        static_cast<HDLGenerationDialog&>(dialog).accept();
        // The log is read after accept() has failed to save and before the dialog is closed, as
        // this is the moment at which the user has to see the reason.
        log = dialog.findChild<MessageConsole*>()->toPlainText();
        dialog.reject();
        return dialog.result();
    });
    plugin.runGenerator(&utility, chip(), nullptr, nullptr);
    // Clears away a Verilog file that the run may have written before the save failed. If there is
    // none, the call returns false and does no harm.
    QFile::remove(QDir(library_.path()).canonicalPath() + "/chip/chip.v");

    // Compared as a whole line of the log. "Operation not permitted" is the system's own text for
    // writing to an immutable file.
    const QString expected = "Could not write component " + chipVLNV.toString() + " to file " + xml
        + ". Operation not permitted.";
    QVERIFY2(log.split('\n').contains(expected), qPrintable(log));
    QCOMPARE(utility.lines.last(), QString("info: Generation aborted."));
}

// Mended: without design configurations the walk followed no instance's design, and ping's file
// was written instantiating pong, whose design instantiates ping: tools found no top module.
void tst_VerilogWriterPlugin::designsInstantiatingEachOtherWriteNothing()
{
    const QString folder = QDir(library_.path()).canonicalPath() + "/pingpong";
    const LibraryFolder library(folder);
    for (const QPair<QString, QString>& pair : QList<QPair<QString, QString>>{{"ping", "pong"}, {"pong", "ping"}})
    {
        QSharedPointer<Component> own = component(pair.first);
        addPort(own, "a", DirectionTypes::IN);
        // The empty last argument leaves the view without a design configuration, so the walk has
        // to find the design of an instance through the component's view alone.
        addHierarchicalView(own, "structure", pair.first + "_design", QString());
        library.write(own);
        QSharedPointer<Design> ownDesign = design(pair.first + "_design");
        addInstance(ownDesign, "u_" + pair.second, pair.second);
        library.write(ownDesign);
    }
    handler_->rescanLibrary();

    VerilogWriterPlugin plugin;
    FakeUtility utility(handler_.data());
    acceptTheDialog();
    plugin.runGenerator(&utility, handler_->getModel(vlnv(VLNV::COMPONENT, "ping")).dynamicCast<Component>(),
                        handler_->getModel(vlnv(VLNV::DESIGN, "ping_design")).dynamicCast<Design>(), nullptr);

    // The walk starts at ping_design, goes through u_pong to pong_design and meets ping there
    // again, while ping is still being worked on. The error therefore names pong_design as the
    // place and ping as the component that closes the circle.
    QCOMPARE(utility.lines.mid(1),
             QStringList({"error: Design corvena.org:ip:pong_design:1.0: Cyclic instantiation for vlnv "
                          "corvena.org:ip:ping:1.0 was found", "info: Generation aborted."}));
    // The folder holds both components, so neither ping.v nor pong.v may exist: the circle has to
    // be found before the first file is written.
    QCOMPARE(QDir(folder).entryList({"*.v"}), QStringList());
}

// Descriptions that a reader of the file could take for code or for the warning line, in the
// component and in its ports, generated as from the tab three times: the user's code is added
// after the first run and a port after the second.
void tst_VerilogWriterPlugin::generatingAgainKeepsTheUsersCode_data()
{
    QTest::addColumn<QString>("description");

    const QString warning = VerilogSyntax::overwriteWarningLine;
    QTest::newRow("a module named in prose") << "The top module uart (with its FIFO) of the subsystem.";
    QTest::newRow("a module header on a line of its own") << "Replaces\nmodule fifo (\n);\nendmodule";
    QTest::newRow("the warning line") << warning;
    QTest::newRow("the warning line after a line break") << "Generated.\n" + warning + "\nmodule m(";
    QTest::newRow("an end of the header and of the module") << "ends here); endmodule";
    QTest::newRow("comment and string openers") << "/* \" \\ // */";
    // A word without a blank gives a line wrapper no place to break, so it has to be cut inside.
    // With lines below 1100 characters, as checked in the test, 100,000 characters need at least
    // 91 lines.
    QTest::newRow("a word of 100,000 characters") << QString(100000, QLatin1Char('w'));
}

void tst_VerilogWriterPlugin::generatingAgainKeepsTheUsersCode()
{
    QFETCH(QString, description);

    const QString folder = QDir(library_.path()).canonicalPath() + "/regen";
    // The rows share the folder. A regen.v left by the row before would be read as an existing
    // file, and its user code would be kept in this one.
    QDir(folder).removeRecursively();
    QSharedPointer<Component> regen = component("regen");
    regen->setDescription(description);
    addPort(regen, "d", DirectionTypes::IN)->setDescription(description);
    addPort(regen, "q", DirectionTypes::OUT, "7", "0")->setDescription("feeds module fifo (depth 4)\n" + description);
    addInterface(regen, "data_if", {"q"});
    addRtlView(regen, "regen");
    LibraryFolder(folder).write(regen);
    handler_->rescanLibrary();
    const VLNV vlnv = regen->getVlnv();
    const QString path = folder + "/regen.v";

    VerilogWriterPlugin plugin;
    FakeUtility utility(handler_.data());
    const auto generate = [&]() {
        const QString last = runAccepted(plugin, utility, handler_->getModel(vlnv).dynamicCast<Component>());
        // A failed check returns from the lambda only: the test function goes on, and the row is
        // still reported as failed.
        QVERIFY2(last.startsWith("info: Generation complete."), qPrintable(utility.lines.join('\n')));
    };

    generate();
    const QString usersCode = "    // by hand\n    assign q = {8{d}};\n\n";
    const QString afterModule = "// after the module";
    QString content = QString::fromUtf8(LibraryFixture::readFile(path));
    // The last occurrence is the module's own end. The first one may lie in a description further
    // up, as in the rows that mention endmodule.
    content.insert(content.lastIndexOf("endmodule"), usersCode);
    LibraryFixture::writeFile(path, (content + afterModule + "\n").toUtf8());

    const QSharedPointer<Component> edited = handler_->getModel(vlnv).dynamicCast<Component>();
    // Changes the module header between the runs, so that the second run has to write a new
    // generated part around the kept text and cannot pass by leaving the file alone.
    addPort(edited, "e", DirectionTypes::IN)->setDescription(description);
    QVERIFY(handler_->writeModelToFile(edited));
    generate();
    const QString second = QString::fromUtf8(LibraryFixture::readFile(path));
    generate();
    const QString third = QString::fromUtf8(LibraryFixture::readFile(path));

    // Generating without a change must be stable: the third file equals the second from the first
    // "// Created by" on. What stands above that is left out of the comparison.
    QCOMPARE(third.section("// Created by", 1), second.section("// Created by", 1));
    QCOMPARE(codeCount(third, "\\bmodule\\b"), 1);
    QCOMPARE(codeCount(third, "\\bendmodule\\b"), 1);
    QCOMPARE(codeCount(third, "\\binput +e\\b"), 1);
    QCOMPARE(third.count(usersCode), 1);
    // Fixes the place as well as the text: the user's code starts on a line of its own, ends
    // directly before endmodule, and the comment follows on the next line.
    QVERIFY2(third.contains("\n" + usersCode + "endmodule\n" + afterModule), qPrintable(third.right(400)));
    for (const QString& line : third.split('\n'))
    {
        QVERIFY2(line.size() < 1100, qPrintable(line.left(200)));
    }

    // The checks above need no tools and have been made by now; just the compilation is skipped.
    if (!VerilogTools::available())
    {
        QSKIP("iverilog and verilator are not installed.");
    }
    const QString failure = VerilogTools::compileAndLint("regen", {path}, folder);
    QVERIFY2(failure.isEmpty(), qPrintable(failure.left(2000)));
}

// Mended: the reader found the warning line at the first column only. After a formatter indented
// the module's body, the next run took the whole body for the user's code: a second warning line
// came with every run, the remap define was written twice and the user's code saw the stale
// value, while the run said it was complete. Without its warning line a generated file cannot be
// told apart, and is left as it is. The file is generated, the user's code added and the file
// edited, then the remap state's value and the left bound of a parameter change and the file is
// generated twice more.
void tst_VerilogWriterPlugin::generatingAgainOverEditedFiles_data()
{
    QTest::addColumn<QString>("indent");
    QTest::addColumn<bool>("crlf");
    QTest::addColumn<QString>("warningEdit");
    QTest::addColumn<bool>("remapped");
    // The warning lines of the files written after the edit; 0 when the run refuses.
    QTest::addColumn<int>("warningLines");
    // The new remap value and bound, and what the file holds for them.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("written");

    QTest::newRow("indented by four blanks") << "    " << false << "" << true << 1 << "2" << "2";
    QTest::newRow("indented by a tab, blanks after the warning line") << "\t" << false << "trailing blanks" << true
        << 1 << "2" << "2";
    QTest::newRow("indented, with CR LF line ends") << "  " << true << "" << true << 1 << "2" << "2";
    // The first warning line ends the generated part, and the second, below the user's code, is
    // kept with that code. That makes two after every further run. If the last one counted, the
    // user's code above it would be replaced.
    QTest::newRow("the warning line doubled below the user's code") << "" << false << "doubled" << true << 2 << "2"
        << "2";
    // Here 0 is the mark for a refusal and not a count: the test then expects the file to be
    // unchanged.
    QTest::newRow("the warning line removed") << "" << false << "removed" << true << 0 << "2" << "2";
    // Nothing generated lies below the header, which ends the generated part.
    QTest::newRow("the warning line removed, no remap states") << "" << false << "removed" << false << 1 << "2"
        << "2";
    // Mended: both were written as they stood, so that verilator stopped with an internal error
    // over the parameter while the log said "Generation complete.".
    QTest::newRow("a remap value and a parameter bound that do not evaluate") << "    " << false << "" << true << 1
        << "1/0" << "0";
}

void tst_VerilogWriterPlugin::generatingAgainOverEditedFiles()
{
    QFETCH(QString, indent);
    QFETCH(bool, crlf);
    QFETCH(QString, warningEdit);
    QFETCH(bool, remapped);
    QFETCH(int, warningLines);
    QFETCH(QString, value);
    QFETCH(QString, written);

    const QString folder = QDir(library_.path()).canonicalPath() + "/edited";
    // An edited.v of the row before would otherwise take part in the first run.
    QDir(folder).removeRecursively();
    QSharedPointer<Component> edited = component("edited");
    QSharedPointer<Parameter> bounded = addParameter(edited, "P", "1", "user");
    bounded->setVectorLeft("1");
    bounded->setVectorRight("0");
    addPort(edited, "d", DirectionTypes::IN);
    addPort(edited, "mode", DirectionTypes::IN, "1", "0");
    addPort(edited, "q", DirectionTypes::OUT, "7", "0");
    addRtlView(edited, "edited");
    // Written as a macro S1 with the text (mode == 1). The user's code below asks for it with
    // `ifdef, so the define has to stand above that code in the file.
    auto state = QSharedPointer<RemapState>::create("S1");
    state->getRemapPorts()->append(QSharedPointer<RemapPort>::create("mode"));
    state->getRemapPorts()->first()->setValue("1");
    if (remapped)
    {
        edited->getRemapStates()->append(state);
    }
    LibraryFolder(folder).write(edited);
    handler_->rescanLibrary();
    const VLNV vlnv = edited->getVlnv();
    const QString path = folder + "/edited.v";

    VerilogWriterPlugin plugin;
    FakeUtility utility(handler_.data());
    QString shownLog;
    const auto generate = [&]() {
        return runAccepted(plugin, utility, handler_->getModel(vlnv).dynamicCast<Component>(), &shownLog);
    };

    QVERIFY(generate().startsWith("info: Generation complete."));
    QString content = QString::fromUtf8(LibraryFixture::readFile(path));
    // Eight copies of the one-bit d fill the eight bits of q, so the file stays free of width
    // warnings when it is linted.
    content.insert(content.lastIndexOf("endmodule"), "    // by hand\n`ifdef S1\n    assign q = {8{d}};\n`endif\n");
    const QByteArray before = editedText(content, indent, crlf, warningEdit).toUtf8();
    LibraryFixture::writeFile(path, before);
    // Fetched again because the first run saved the component with its new file set; writing the
    // model made at the start would lose that.
    const QSharedPointer<Component> changed = handler_->getModel(vlnv).dynamicCast<Component>();
    state->getRemapPorts()->first()->setValue(value);
    // The saved state is replaced by the test's own object with the new value; without the
    // clearing, S1 would be there twice. The row that began without remap states gets S1 here too,
    // so the checks on its define hold for that row as well.
    changed->getRemapStates()->clear();
    changed->getRemapStates()->append(state);
    changed->getParameters()->first()->setVectorLeft(value);
    QVERIFY(handler_->writeModelToFile(changed));

    if (warningLines == 0)
    {
        // The run starts from the edited file, from which the warning line has been taken out.
        QCOMPARE(generate(), QString("info: Generation aborted."));
        QCOMPARE(utility.lines.mid(1, 1),
                 QStringList("error: File " + path + " is not written: The file was generated, but its warning line "
                             "is missing: the generated code cannot be told from the hand-written code."));
        // Compared as bytes, so that even a change of line ends by a refused run would show.
        QCOMPARE(LibraryFixture::readFile(path), before);
        return;
    }
    QVERIFY2(generate().startsWith("info: Generation complete."), qPrintable(utility.lines.join('\n')));
    const QString second = QString::fromUtf8(LibraryFixture::readFile(path));
    QVERIFY2(generate().startsWith("info: Generation complete."), qPrintable(utility.lines.join('\n')));
    const QString third = QString::fromUtf8(LibraryFixture::readFile(path));

    QCOMPARE(third.section("// Created by", 1), second.section("// Created by", 1));
    // Trimmed lines are counted, so a leftover of the indented warning line beside the new one
    // would be found.
    QCOMPARE(warningLineCount(third), warningLines);
    // Counts the define whatever its value is, so a stale one left in the kept text is found; the
    // next check then fixes the value. For the value 1/0, written as 0, the line is `define S1
    // (mode == 0).
    QCOMPARE(codeCount(third, "`define S1 "), 1);
    QCOMPARE(codeCount(third, "`define S1 \\(mode == " + written + "\\)\n"), 1);
    // The bound follows the new value too: [2:0] for 2, and [0:0] for 1/0, which is replaced by 0.
    QCOMPARE(codeCount(third, "parameter\\s+\\[" + written + ":0\\]\\s+P\\s+= 1\\b"), 1);
    const QString owner = "Component corvena.org:ip:edited:1.0: ";
    const QStringList unevaluated = {
        owner + "The bound " + value + " of parameter P does not evaluate; 0 is used.",
        owner + "The value " + value + " of port mode in remap state S1 does not evaluate; 0 is used."};
    for (const QString& message : unevaluated)
    {
        // Works in both directions: where the value is written unchanged, as with 2, neither
        // message may appear, and where it is replaced, as with 1/0, both must.
        QVERIFY2(shownLog.contains(message) == (value != written), qPrintable(shownLog));
    }
    QCOMPARE(third.count("// by hand"), 1);
    QCOMPARE(codeCount(third, "assign q = \\{8\\{d\\}\\};"), 1);
    QCOMPARE(codeCount(third, "\\bendmodule\\b"), 1);

    if (!VerilogTools::available())
    {
        QSKIP("iverilog and verilator are not installed.");
    }
    const QString failure = VerilogTools::compileAndLint("edited", {path}, folder);
    QVERIFY2(failure.isEmpty(), qPrintable(failure.left(2000)));
}

// Mended: the kept body ended at the first endmodule of its code, so that the text after an
// endmodule the user typed in it, in a macro or a branch left out, came back as the text after the
// module, without its blank lines and its indentation; the file was read with its carriage returns
// dropped; and the text after the module lost its blank lines and indentation. The user's text is
// put before the module's end and after it, then the file is generated twice: each file holds the
// body byte for byte between the warning line and the module's end, and the text after the module
// with its lines as they were, but for the white space at the very end of the file.
void tst_VerilogWriterPlugin::keptTextComesBackByteForByte_data()
{
    QTest::addColumn<QString>("body");
    // What the user put after the module's end, and what comes back after "endmodule\n": the
    // same, where it holds more than blank lines.
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("keptAfter");

    const QString assignment = "\tassign q = d;\n";
    // The word stands in the text of a macro and does not end the module. The blank lines and the
    // tab after it show whether the rest was kept in the body or moved behind the module.
    QTest::newRow("endmodule in a macro, blank lines and tabs after it")
        << "`define CLOSE endmodule\n\n" + assignment + "\t\n\n" << "" << "";
    // The branch is not compiled, so this endmodule ends nothing, and the assignment below it
    // still belongs to the body.
    QTest::newRow("endmodule in a branch left out")
        << "`ifdef CORVENA_NEVER_DEFINED\nendmodule\n`endif\n\n    " + assignment << "" << "";
    QTest::newRow("endmodule in a string and in comments")
        << "\tinitial $display(\"endmodule\");\n\n\t// endmodule\n\t/* endmodule */\n" + assignment << "" << "";
    QTest::newRow("CR LF line ends") << "\t// by hand\r\n\r\n\tassign q = d;\r\n  \r\n" << "" << "";
    // Mended: the text after the module lost the line breaks and blanks at its end, and the file
    // its last line break.
    QTest::newRow("mended: all of it with CR LF")
        << "`define CLOSE endmodule\r\n\r\n\tinitial $display(\"endmodule\");\r\n`ifdef CORVENA_NEVER_DEFINED\r\n"
           "endmodule\r\n`endif\r\n\t\r\n\tassign q = d;\r\n"
        << "\r\n\r\n\t// after the module\r\n" << "\r\n\r\n\t// after the module\r\n";
    QTest::newRow("mended: blank lines and tabs after the module") << assignment
        << "\n\n\t// after the module\n\n    `define AFTER 1\n\n\n" << "\n\n\t// after the module\n\n    `define AFTER 1\n\n\n";
    QTest::newRow("mended: endmodule in a macro after the module") << assignment
        << "\n`define CLOSE endmodule\n\n\t// after the macro\n" << "\n`define CLOSE endmodule\n\n\t// after the macro\n";
    QTest::newRow("mended: text after the module ending in a line break") << assignment
        << "// after the module\n" << "// after the module\n";
    QTest::newRow("mended: text after the module ending in three line breaks") << assignment
        << "// after the module\n\n\n" << "// after the module\n\n\n";
    QTest::newRow("mended: text after the module ending in CR LF") << assignment
        << "// after the module\r\n" << "// after the module\r\n";
    QTest::newRow("mended: text after the module ending in blanks after its line break") << assignment
        << "// after the module\n  \t" << "// after the module\n  \t";
    QTest::newRow("text after the module ending without a line break") << assignment
        << "// after the module" << "// after the module";
    // The one kind of text that is not brought back: with nothing but white space after the
    // module, the new file ends with "endmodule" and its line break.
    QTest::newRow("blank lines alone after the module") << assignment << "\n\t\n  \r\n\n" << "";
}

void tst_VerilogWriterPlugin::keptTextComesBackByteForByte()
{
    QFETCH(QString, body);
    QFETCH(QString, after);
    QFETCH(QString, keptAfter);

    const QString folder = QDir(library_.path()).canonicalPath() + "/kept";
    QDir(folder).removeRecursively();
    QSharedPointer<Component> kept = component("kept");
    addPort(kept, "d", DirectionTypes::IN);
    addPort(kept, "q", DirectionTypes::OUT);
    addRtlView(kept, "kept");
    LibraryFolder(folder).write(kept);
    handler_->rescanLibrary();
    const QString path = folder + "/kept.v";

    VerilogWriterPlugin plugin;
    FakeUtility utility(handler_.data());
    const auto generate = [&]() {
        const QString last = runAccepted(plugin, utility, handler_->getModel(kept->getVlnv()).dynamicCast<Component>());
        QVERIFY2(last.startsWith("info: Generation complete."), qPrintable(utility.lines.join('\n')));
    };
    generate();
    // Handled as bytes from reading to comparing, so that no conversion of line ends or characters
    // by the test can hide a change.
    QByteArray content = LibraryFixture::readFile(path);
    const QByteArray moduleEnd = "\nendmodule\n";
    QVERIFY(content.endsWith(moduleEnd));
    // The end is 11 bytes long, and its first byte is the line break of the line before. Adding 1
    // puts the body behind that break and directly before "endmodule".
    content.insert(content.size() - moduleEnd.size() + 1, body.toUtf8());
    content += after.toUtf8();
    LibraryFixture::writeFile(path, content);

    // Starts with the warning line, so a line added or lost between it and the body shows, as does
    // one between the body and endmodule.
    const QByteArray expected = "// " + VerilogSyntax::overwriteWarningLine.toUtf8() + "\n" + body.toUtf8()
        + "endmodule\n" + keptAfter.toUtf8();
    // The first run reads the file as the user left it, the second what the generator itself has
    // written. A blank line gained or lost with each run would show in the second at the latest.
    for (int run = 0; run < 2; ++run)
    {
        generate();
        const QByteArray written = LibraryFixture::readFile(path);
        // Anchored at the end of the file, so that white space added or dropped there is found
        // too.
        QVERIFY2(written.endsWith(expected), written.right(400).constData());
        QCOMPARE(written.count(expected), 1);
        if (VerilogTools::available())
        {
            const QString failure = VerilogTools::compileAndLint("kept", {path}, folder);
            QVERIFY2(failure.isEmpty(), qPrintable(failure.left(2000)));
        }
    }
}

// The dialog and its widgets need a full application object, which the guiless variant of this
// macro does not create.
QTEST_MAIN(tst_VerilogWriterPlugin)
#include "tst_VerilogWriterPlugin.moc"
