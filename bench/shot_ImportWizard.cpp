// The pictures of the import wizard for CI: its import page with the source highlighted by an
// importer, and its summary with the difference tree. Ends with 1 when a picture could not be
// written, the source shows no highlight or the tree is empty.
//   shot_ImportWizard <pictures folder>

#include "ShotSettle.h"

#include "support/TestLibrary.h"

#include <common/FileSelector.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/Port.h>
#include <library/LibraryHandler.h>
#include <pluginhost/HighlightSource.h>
#include <pluginhost/Highlighter.h>
#include <pluginhost/ImportPlugin.h>
#include <pluginhost/PluginManager.h>
#include <wizards/ImportWizard.h>
#include <wizards/comparators/ComponentDiffWidget.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

static void initResources()
{
    // Qt requires this macro to be used outside any namespace, hence the separate function.
    Q_INIT_RESOURCE(corvena);
}

namespace
{
// The importer searches for pieces of this text and main() checks its opening words, so an edit
// here must be matched in both. The text begins directly after the bracket, so no empty line comes
// first.
const char* const source = R"(// A small serial transmitter.
module uart_tx #(
    parameter WIDTH = 8
) (
    input  wire             clk,
    input  wire             rst_n,
    input  wire [WIDTH-1:0] data,
    output reg              tx
);

    always @(posedge clk) begin
        if (!rst_n)
            tx <= 1'b1;
    end

endmodule
)";

// Reads the ports of the module above by their fixed texts, marking each as it goes.
class ShotImporter : public ImportPlugin, public HighlightSource
{
public:
    QString getName() const override { return QStringLiteral("Shot Importer"); }
    QString getVersion() const override { return QStringLiteral("1.0"); }
    QString getDescription() const override { return QString(); }
    QString getVendor() const override { return QStringLiteral("corvena.org"); }
    QString getLicence() const override { return QString(); }
    QString getLicenceHolder() const override { return QString(); }
    QWidget* getSettingsWidget() override { return nullptr; }
    PluginSettingsModel* getSettingsModel() override { return nullptr; }
    QList<ExternalProgramRequirement> getProgramRequirements() override { return {}; }
    // The same type name is given to the file in main() and tied there to the extension "v".
    QStringList getSupportedFileTypes() const override { return {QStringLiteral("verilogSource")}; }
    QString getCompatibilityWarnings() const override
    {
        return QStringLiteral("The always block was not read.");
    }

    // The file's path and text are ignored; the ports come from a fixed list. The component's
    // former ports are replaced, while the marks are only made when a highlighter has been set.
    void import(const QString&, QSharedPointer<Component> component) override
    {
        if (highlighter_)
        {
            highlighter_->applyFontColor(QStringLiteral("module uart_tx"), Qt::black);
            highlighter_->applyHighlight(QStringLiteral("module uart_tx"), QColor(200, 220, 255));
            highlighter_->applyHighlight(QStringLiteral("parameter WIDTH = 8"), QColor(255, 230, 170));
        }
        // Clearing first keeps a repeated import from adding the ports twice.
        component->getPorts()->clear();
        const QList<QPair<QString, DirectionTypes::Direction>> ports = {{"clk", DirectionTypes::IN},
            {"rst_n", DirectionTypes::IN}, {"data", DirectionTypes::IN}, {"tx", DirectionTypes::OUT}};
        for (const auto& entry : ports)
        {
            // The last port has no comma after it, so "tx" is searched with its line break. The
            // "uart_tx" in the module line is followed by a space and therefore does not match.
            if (highlighter_)
            {
                // The name with what follows it, so that a longer name holding it is not met first.
                highlighter_->applyHighlight(entry.first + (entry.first == "tx" ? "\n" : ","), QColor(190, 240, 190));
            }
            auto port = QSharedPointer<Port>::create(entry.first, entry.second);
            // The bounds are the module's [WIDTH-1:0] worked out for the default WIDTH = 8, that
            // is 7 down to 0.
            if (entry.first == "data")
            {
                port->setLeftBound(QStringLiteral("7"));
                port->setRightBound(QStringLiteral("0"));
            }
            component->getPorts()->append(port);
        }
    }

    void setHighlighter(Highlighter* highlighter) override { highlighter_ = highlighter; }

private:
    // The pointer is borrowed and never deleted here; while it is null, import() still sets the
    // ports but marks nothing.
    Highlighter* highlighter_ = nullptr;
};

}

int main(int argc, char* argv[])
{
    initResources();
    QApplication application(argc, argv);
    QTextStream err(stderr);
    if (argc < 2)
    {
        err << "usage: shot_ImportWizard <pictures folder>\n";
        return 2;
    }
    const QDir pictures(QString::fromLocal8Bit(argv[1]));

    QTemporaryDir scratch;
    QCoreApplication::setOrganizationName(QStringLiteral("XAL"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvena"));
    // Format and path are set before the first QSettings object is made, because objects that
    // already exist do not follow a later change. The settings thus go into the temporary folder
    // and not into the user's own.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, scratch.filePath("settings"));
    QSettings().setValue(QStringLiteral("FileTypes/verilogSource/Extensions"), QStringLiteral("v"));

    TestLibrary library;
    auto component = QSharedPointer<Component>::create(
        VLNV(VLNV::COMPONENT, QStringLiteral("corvena.org"), QStringLiteral("ip"), QStringLiteral("uart_tx"),
            QStringLiteral("1.0")));
    // Only "clk" is also among the imported ports. "rst" and "enable" disappear while "rst_n",
    // "data" and "tx" are new, which gives the summary something to show.
    for (const QString& name : {"clk", "rst", "enable"})
    {
        component->getPorts()->append(QSharedPointer<Port>::create(name));
    }
    auto fileSet = QSharedPointer<FileSet>::create(QStringLiteral("rtl"));
    // The path is relative to the component's folder; the same text is used to write the file and
    // to find it in the selector.
    auto file = QSharedPointer<File>::create(QStringLiteral("rtl/uart_tx.v"));
    file->getFileTypes()->append(QStringLiteral("verilogSource"));
    fileSet->getFiles()->append(file);
    component->getFileSets()->append(fileSet);
    if (!library.add(component, QStringLiteral("uart_tx")))
    {
        err << "Could not write the component.\n";
        return 1;
    }
    // The folder is known only after the component has been added, as the library supplies its
    // path.
    const QString folder = QFileInfo(library.handler()->getPath(component->getVlnv())).absolutePath();
    QDir().mkpath(folder + QStringLiteral("/rtl"));
    QFile sourceFile(folder + QStringLiteral("/rtl/uart_tx.v"));
    if (!sourceFile.open(QIODevice::WriteOnly) || sourceFile.write(source) < 0)
    {
        err << "Could not write the source file.\n";
        return 1;
    }
    // Closing flushes the text to disk before the wizard reads it.
    sourceFile.close();

    // The importer is registered by address. Being declared before the manager and the wizard, it
    // is destroyed after both.
    ShotImporter importer;
    PluginManager plugins;
    plugins.registerPluginForTests(&importer);

    ImportWizard wizard(component, plugins, library.handler(), nullptr);
    wizard.resize(900, 900);
    wizard.show();
    wizard.next();
    auto* selector = wizard.findChild<FileSelector*>();
    // An entry that is not found gives index -1, so no file is selected and the check below
    // reports the missing source. The event loop is not run in between, so text and marks must be
    // in place when this call returns.
    selector->setCurrentIndex(selector->findText(QStringLiteral("rtl/uart_tx.v")));
    auto* display = wizard.findChild<QPlainTextEdit*>();
    // The cursor is created before the display is checked, so it accepts a missing one; it is not
    // used until that check has passed.
    QTextCursor cursor(display ? display->document() : nullptr);
    if (!display || !display->toPlainText().startsWith(QStringLiteral("// A small")))
    {
        err << "The import page shows no source.\n";
        return 1;
    }
    // A cursor reports the format of the character before it, hence the + 1. The first "uart_tx"
    // starts at index 38, so position 39 reads the "u", which lies within the marked "module
    // uart_tx".
    cursor.setPosition(display->toPlainText().indexOf(QStringLiteral("uart_tx")) + 1);
    if (!cursor.charFormat().hasProperty(QTextFormat::BackgroundBrush))
    {
        err << "The source shows no highlight.\n";
        return 1;
    }
    // The picture has to be taken before the wizard moves on and this page is hidden.
    if (!grabShot(wizard, pictures, QStringLiteral("import-wizard-source.png"), err))
    {
        return 1;
    }

    wizard.next();
    // The search is limited to the current page, so a tree elsewhere in the wizard cannot satisfy
    // the check.
    auto* tree = wizard.currentPage()->findChild<ComponentDiffWidget*>();
    if (!tree || tree->topLevelItemCount() == 0)
    {
        err << "The summary shows no difference.\n";
        return 1;
    }
    // Expanding the tree brings the nested differences into the picture as well.
    tree->expandAll();
    return grabShot(wizard, pictures, QStringLiteral("import-wizard-summary.png"), err) ? 0 : 1;
}
