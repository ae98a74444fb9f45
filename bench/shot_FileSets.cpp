// The pictures of the File sets page (the summary over the dependency editor, after its first
// scan) and of a File page, for CI. Ends with 1 when a page lacks what it must show.
//   shot_FileSets <file-sets.png> <file-page.png>

#include "ShotFiles.h"
#include "ShotSettle.h"
#include "support/FakeLibrary.h"

#include <componenteditor/dependencies/FileDependencyEditor.h>
#include <componenteditor/fileSet/FileEditor.h>
#include <componenteditor/fileSet/FileSetsEditor.h>
#include <componenteditor/fileSet/FileSetsModel.h>
#include <docmodel/common/FileBuilder.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/component/BuildCommand.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ParameterCache.h>
#include <pluginhost/PluginManager.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

// Builds a small UART component in memory over a scratch folder, shows two editor pages on it one
// after the other and saves a picture of each. The summary page comes first and has to finish its
// dependency scan before it is checked and grabbed; the page of a single file follows. Both work
// on the same component, library and parameter finder, which therefore are set up completely
// before the first page is made. Each check ends the program with its own message, so a later
// picture is missing when an earlier step fails.
static void initResources()
{
    // Links in the icons of the static library; the macro must stand outside any namespace.
    Q_INIT_RESOURCE(corvena);
}

namespace
{
// Gives the pages a real folder to resolve relative file names against. Both methods ignore the
// identity they are asked for, which is enough here because one component is added.
class FolderLibrary : public FakeLibrary
{
public:
    explicit FolderLibrary(const QString& folder) : folder_(folder) {}
    QString getPath(const VLNV&) override { return folder_ + QStringLiteral("/uart.xml"); }
    QString getDirectoryPath(const VLNV&) override { return folder_; }

private:
    QString folder_;
};

}

int main(int argc, char* argv[])
{
    QTemporaryDir scratch;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, scratch.filePath(QStringLiteral("settings")));
    QApplication application(argc, argv);
    initResources();
    if (argc < 3)
    {
        return shotFailed(QStringLiteral("usage: shot_FileSets <file-sets.png> <file-page.png>"));
    }
    QSettings settings;
    settings.setValue(QStringLiteral("FileTypes/vhdlSource/Extensions"), QStringLiteral("vhd;vhdl"));
    settings.setValue(QStringLiteral("FileTypes/verilogSource/Extensions"), QStringLiteral("v"));

    // This folder and the name uart.xml must match what FolderLibrary answers, since file names
    // such as rtl/uart_top.vhd are relative to it.
    const QString folder = scratch.filePath(QStringLiteral("uart"));
    writeShotFile(folder + QStringLiteral("/uart.xml"), "<component/>");
    writeShotFile(folder + QStringLiteral("/rtl/uart_top.vhd"), "entity uart_top is end;\n");
    writeShotFile(folder + QStringLiteral("/rtl/uart_tx.vhd"), "entity uart_tx is end;\n");
    writeShotFile(folder + QStringLiteral("/tb/uart_tb.v"), "module uart_tb; endmodule\n");

    QSharedPointer<Component> component(new Component(VLNV(VLNV::COMPONENT, QStringLiteral("corvena.org"),
        QStringLiteral("ip"), QStringLiteral("uart"), QStringLiteral("1.0"))));
    // The pages receive a plain pointer to this local object, so it has to be declared before them
    // and outlive them.
    FolderLibrary library(folder);
    library.add(component);
    QSharedPointer<Parameter> width(new Parameter());
    width->setName(QStringLiteral("DATA_WIDTH"));
    // The id is what expressions refer to, not the name DATA_WIDTH. The build command below uses
    // the same id.
    width->setValueId(QStringLiteral("uuid_data_width"));
    width->setValue(QStringLiteral("8"));
    component->getParameters()->append(width);

    QSharedPointer<FileSet> rtl(new FileSet(QStringLiteral("rtl_files"), QStringLiteral("sourceFiles")));
    rtl->setDescription(QStringLiteral("Synthesisable sources of the UART.\nChecked with the lint rules."));
    QSharedPointer<File> top(new File(QStringLiteral("rtl/uart_top.vhd"), QStringLiteral("vhdlSource")));
    top->setLogicalName(QStringLiteral("uart_lib"));
    top->setDescription(QStringLiteral("Top level of the UART"));
    QSharedPointer<BuildCommand> command(new BuildCommand());
    command->setCommand(QStringLiteral("vcom"));
    command->setFlags(QStringLiteral("-2008"));
    // An expression instead of a plain value: the id stands for the parameter with the value 8, so
    // the condition reads 8 > 4 and is true.
    command->setReplaceDefaultFlags(QStringLiteral("uuid_data_width > 4"));
    command->setTargetName(QStringLiteral("work/uart_top.o"));
    top->setBuildcommand(command);
    rtl->addFile(top);
    rtl->addFile(QSharedPointer<File>(new File(QStringLiteral("rtl/uart_tx.vhd"), QStringLiteral("vhdlSource"))));
    // No file of this name was written above, so the set holds two files that exist and one that
    // does not.
    rtl->addFile(QSharedPointer<File>(new File(QStringLiteral("rtl/uart_rx.vhd"), QStringLiteral("vhdlSource"))));
    rtl->getDefaultFileBuilders()->append(QSharedPointer<FileBuilder>(new FileBuilder(QStringLiteral("vhdlSource"))));
    component->getFileSets()->append(rtl);
    QSharedPointer<FileSet> sim(new FileSet(QStringLiteral("sim_files"), QStringLiteral("simulation")));
    sim->addFile(QSharedPointer<File>(new File(QStringLiteral("tb/uart_tb.v"), QStringLiteral("verilogSource"))));
    component->getFileSets()->append(sim);

    // Made from the component after its parameter was added. The same finder serves the summary
    // page, the file page and the parser, so an id means the same parameter in all of them.
    QSharedPointer<ParameterFinder> finder(new ParameterCache(component));
    QSharedPointer<ExpressionParser> parser(new IPXactSystemVerilogParser(finder));
    PluginManager plugins;

    FileSetsEditor fileSets(component, &library, plugins, finder);
    fileSets.setProtection(false);
    fileSets.resize(1000, 700);
    fileSets.show();
    QElapsedTimer waited;
    waited.start();
    // Nothing here starts the scan; the page does that itself and the loop waits for its end, for
    // 20 seconds at most. A timeout is not reported until after the row count has been checked.
    while (fileSets.dependencyEditor()->isScanning() && waited.elapsed() < 20000)
    {
        settle(50);
    }
    settle(500);
    // One row for each of rtl_files and sim_files.
    if (fileSets.model()->rowCount() != 2)
    {
        return shotFailed(QStringLiteral("the summary does not list the two file sets"));
    }
    if (fileSets.dependencyEditor()->isScanning())
    {
        return shotFailed(QStringLiteral("the dependency scan did not end"));
    }
    // Grabbed after the checks, so this picture exists only when the summary was complete and the
    // scan had ended.
    if (!fileSets.grab().toImage().save(QString::fromLocal8Bit(argv[1]), "PNG"))
    {
        return shotFailed(QStringLiteral("cannot write the file sets picture"));
    }

    // The page gets the same File object that the file set holds, so it shows the logical name,
    // description and build command set above.
    FileEditor filePage(&library, component, top, finder, parser);
    filePage.setProtection(false);
    filePage.refresh();
    filePage.resize(1000, 760);
    filePage.show();
    settle(800);
    bool pathShown = false;
    // Searches the labels at any depth inside the page, without depending on its layout. The text
    // must equal the file's name exactly, here rtl/uart_top.vhd; a label with extra words around
    // it does not count.
    for (QLabel* label : filePage.findChildren<QLabel*>())
    {
        pathShown = pathShown || label->text() == top->name();
    }
    if (!pathShown)
    {
        return shotFailed(QStringLiteral("the file page does not show the file's path"));
    }
    if (!filePage.grab().toImage().save(QString::fromLocal8Bit(argv[2]), "PNG"))
    {
        return shotFailed(QStringLiteral("cannot write the file page picture"));
    }
    return 0;
}
