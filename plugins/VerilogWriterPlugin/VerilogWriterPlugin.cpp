/*
 * Connects the host program to Verilog generation: it answers the host's questions about the
 * plugin, decides from the documents' implementation attribute whether generation applies, and
 * runs one modal dialog per call. A run bundles the documents into an input, gives it with a
 * writer factory to an engine, and opens the dialog on that engine. The outcome is read back from
 * the engine, as output files or as refusals, and printed through the host's utility. The settings
 * are a member, so successive runs share them.
 */
#include "VerilogWriterPlugin.h"

#include "GenerationEngine.h"
#include "GenerationInput.h"
#include "HDLGenerationDialog.h"
#include "MessagePasser.h"
#include "ModalHooks.h"
#include "OutputFileList.h"
#include "VerilogSourceHighlight.h"
#include "VerilogWriterFactory.h"

#include <mainwindow/shared/LanguageHighlighter.h>
#include <pluginhost/IPluginUtility.h>

#include <docmodel/component/Component.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>

#include <QDir>
#include <QScopedPointer>
#include <QWidget>

namespace
{
const QString pluginVersion = QStringLiteral("2.0d");

bool isHardware(const Document& document)
{
    return document.getImplementation() == CorvenaAttribute::HW;
}
}

QString VerilogWriterPlugin::getName() const
{
    return tr("Verilog Generator");
}

QString VerilogWriterPlugin::getVersion() const
{
    return pluginVersion;
}

QString VerilogWriterPlugin::getDescription() const
{
    return tr("Generates a Verilog module for a HW component or a hierarchy of modules for a HW design.");
}

QString VerilogWriterPlugin::getVendor() const
{
    return tr("XAL");
}

QString VerilogWriterPlugin::getLicence() const
{
    return tr("GPL2");
}

QString VerilogWriterPlugin::getLicenceHolder() const
{
    return tr("Public");
}

QWidget* VerilogWriterPlugin::getSettingsWidget()
{
    // Each call makes a new widget without a parent and keeps no pointer to it, so the caller has
    // to take ownership.
    return new QWidget();
}

PluginSettingsModel* VerilogWriterPlugin::getSettingsModel()
{
    return nullptr;
}

QList<IPlugin::ExternalProgramRequirement> VerilogWriterPlugin::getProgramRequirements()
{
    return QList<ExternalProgramRequirement>();
}

QIcon VerilogWriterPlugin::getIcon() const
{
    return QIcon(QStringLiteral(":icons/verilogGenerator.png"));
}

bool VerilogWriterPlugin::checkGeneratorSupport(QSharedPointer<Component const> component,
                                                QSharedPointer<Design const> design,
                                                QSharedPointer<DesignConfiguration const> designConfiguration) const
{
    // The most specific document decides alone: a design goes before a design configuration, and
    // that before the component. A hardware component given with a design that is not hardware
    // therefore yields false, and three null pointers yield false too.
    if (design)
    {
        return isHardware(*design);
    }
    if (designConfiguration)
    {
        return isHardware(*designConfiguration);
    }
    return component && isHardware(*component);
}

void VerilogWriterPlugin::runGenerator(IPluginUtility* utility, QSharedPointer<Component> component,
                                       QSharedPointer<Design> design,
                                       QSharedPointer<DesignConfiguration> designConfiguration)
{
    utility->printInfo(tr("Running %1 %2.").arg(getName(), getVersion()));
    // A component is required even when a design is given; the check comes before anything is
    // built from it.
    if (component.isNull())
    {
        utility->printError(tr("Null component given as a parameter."));
        return;
    }

    // The engine and factory get raw pointers to these locals, which must therefore be declared
    // before the engine and the dialog: destruction runs in reverse order.
    MessagePasser messages;
    GenerationInput input;
    input.component = component;
    input.design = design;
    input.designConfiguration = designConfiguration;
    input.messages = &messages;

    LibraryInterface* library = utility->getLibraryInterface();
    // The flag's address lies inside the same settings object the engine receives, so a change
    // made there is seen by the factory without being passed on.
    VerilogWriterFactory factory(library, &messages, &settings.writerFlag, utility->getProgramVersion(),
                                 pluginVersion);
    auto engine = QSharedPointer<GenerationEngine>::create(library, &factory, input, &settings);

    HDLGenerationDialog dialog(engine, utility->getParentWidget());
    // Made without a parent, so the scoped pointer is its owner and deletes it when the run ends.
    QScopedPointer<LanguageHighlighter> highlighter(new LanguageHighlighter(nullptr));
    VerilogSourceHighlight().applyLanguageRules(*highlighter);
    dialog.setPreviewHighlighter(highlighter.data());

    // Connected before the first onViewChanged call, so that messages emitted during it already
    // reach the dialog.
    connect(&messages, &MessagePasser::errorMessage, &dialog, &HDLGenerationDialog::onErrorMessage);
    connect(&messages, &MessagePasser::noticeMessage, &dialog, &HDLGenerationDialog::onNoticeMessage);
    dialog.onViewChanged();

    if (ModalHooks::runDialog(dialog) == QDialog::Accepted)
    {
        // Each file written, where it went.
        QString report = tr("Generation complete.");
        const QSharedPointer<OutputFileList> files = engine->getOutputFileList();
        for (const QSharedPointer<GenerationOutput>& output : *files->getOutputs())
        {
            // With output path "/work/hdl" and file name "top.v" the line shows "/work/hdl/top.v",
            // with backslashes on Windows.
            report += QLatin1Char('\n') +
                tr("Written: %1").arg(QDir::toNativeSeparators(files->outputPath + QLatin1Char('/') + output->fileName));
        }
        utility->printInfo(report);
    }
    else
    {
        // The host's console says why nothing could be written.
        for (const QString& refusal : engine->getRefusals())
        {
            utility->printError(refusal);
        }
        utility->printInfo(tr("Generation aborted."));
    }
}
