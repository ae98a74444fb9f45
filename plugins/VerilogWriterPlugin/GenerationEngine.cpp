/*
 * Runs a generation from the choice of a view to the saved component. The constructor decides
 * between hierarchy and single component and gathers the views on offer; parseDocuments then fills
 * the shared output list for the current view, and has to run again when the view changes.
 * Refusals come from the hierarchy and from the single outputs, and any of them stops validate and
 * writeFiles. Writing replaces the files, records them in a file set of the component and saves
 * the component last.
 */
#include "GenerationEngine.h"

#include "GeneratorSettings.h"
#include "IWriterFactory.h"
#include "MessagePasser.h"
#include "MetaComponent.h"
#include "MetaDesign.h"
#include "OutputFileList.h"
#include "ViewChoice.h"

#include <common/SafeFileWriter.h>
#include <docmodel/common/General.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/View.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QTextStream>

namespace
{
QString timeStamp()
{
    return QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
}

// The standard's type for a written file whose extension no file type setting covers: a file
// without a type leaves the component invalid. What is written is Verilog whatever its name.
QString standardFileType(const QString& suffix)
{
    // Letter case does not matter: "SV" gives systemVerilogSource, while "txt" or no extension at
    // all falls through to verilogSource.
    const QString extension = suffix.toLower();
    if (extension == QLatin1String("sv"))
    {
        return QStringLiteral("systemVerilogSource");
    }
    if (extension == QLatin1String("vhd") || extension == QLatin1String("vhdl"))
    {
        return QStringLiteral("vhdlSource");
    }
    return QStringLiteral("verilogSource");
}
}

// The library, factory and settings are plain pointers that the engine does not delete, so they
// must outlive it. No output exists until parseDocuments is called.
GenerationEngine::GenerationEngine(LibraryInterface* library, IWriterFactory* factory, GenerationInput input,
                                   GeneratorSettings* settings)
    : library(library), factory(factory), input(input), settings(settings),
      designGeneration(!input.design.isNull()), outputList(QSharedPointer<OutputFileList>::create())
{
    QList<QSharedPointer<View>> offered = designGeneration ? designViews() : flatViews();
    // A component whose views are all hierarchical is generated with the design of the chosen
    // view, as from the design's tab; a module of its ports alone would overwrite that file.
    if (!designGeneration && offered.isEmpty())
    {
        offered = viewsOfFoundDesigns();
        // Stays false when no design was found; the run then goes through parseComponent.
        designGeneration = !offered.isEmpty();
    }
    auto views = QSharedPointer<QList<QSharedPointer<View>>>::create(offered);
    viewChoice = QSharedPointer<ViewChoice>::create(factory->getLanguageName(), settings->lastViewName,
        settings->lastFileSetName, views, input.component->getComponentInstantiations(),
        input.component->getFileSets());

    const QString xmlPath = library->getPath(input.component->getVlnv());
    const QFileInfo xmlFile(xmlPath);
    // The default folder is the one that holds the component's own file. A component without a
    // file on disk leaves the path as the list set it up.
    if (!xmlPath.isEmpty() && xmlFile.exists())
    {
        outputList->outputPath = xmlFile.absoluteDir().canonicalPath();
    }
}

bool GenerationEngine::isDesignGeneration() const
{
    return designGeneration;
}

QSharedPointer<ViewChoice> GenerationEngine::getViewChoice() const
{
    return viewChoice;
}

QSharedPointer<OutputFileList> GenerationEngine::getOutputFileList() const
{
    return outputList;
}

void GenerationEngine::parseDocuments()
{
    // Emptied in place, not replaced, so that everyone who holds the list sees the new outputs.
    // The hierarchy refusals belong to the former view and go with them.
    outputList->getOutputs()->clear();
    hierarchyRefusals.clear();
    if (designGeneration)
    {
        parseDesign();
    }
    else
    {
        parseComponent();
    }
}

bool GenerationEngine::validate(QString& message) const
{
    // The first check that fails supplies the message, so a wrong view choice hides refusals and
    // problems with file names until it is put right.
    if (!viewChoice->validate(message))
    {
        return false;
    }
    const QStringList refusals = getRefusals();
    if (!refusals.isEmpty())
    {
        QStringList reasons;
        for (const QString& refusal : refusals)
        {
            // The message is rich text, so a name such as "a<b" must become "a&lt;b" to be shown
            // as it is.
            reasons.append(refusal.toHtmlEscaped());
        }
        message = QStringLiteral("<b>No file is written:</b><br>") + reasons.join(QStringLiteral("<br>"));
        return false;
    }
    return outputList->validate(message);
}

// An output's refusals follow the folder and the file name it is written under.
QStringList GenerationEngine::getRefusals() const
{
    // Hierarchy refusals come first, and a reason shared by several outputs is listed once.
    QStringList refusals = hierarchyRefusals;
    for (const QSharedPointer<GenerationOutput>& output : *outputList->getOutputs())
    {
        for (const QString& refusal : output->refusals)
        {
            if (!refusals.contains(refusal))
            {
                refusals.append(refusal);
            }
        }
    }
    return refusals;
}

bool GenerationEngine::writeFiles()
{
    // Asked again here, so that a call without validate writes nothing either. It comes before
    // chosenFileSet, which may add a file set to the component.
    if (!getRefusals().isEmpty())
    {
        return false;
    }
    settings->lastFileSetName = viewChoice->getFileSetName();
    // Without a view, the name remembered from an earlier run is kept.
    if (viewChoice->getView())
    {
        settings->lastViewName = viewChoice->getViewName();
    }

    QSharedPointer<FileSet> fileSet = chosenFileSet();
    if (QSharedPointer<ComponentInstantiation> instantiation = viewChoice->getInstantiation())
    {
        // Checked first, so that repeated runs do not list the same file set twice.
        if (!instantiation->getFileSetReferences()->contains(fileSet->name()))
        {
            instantiation->getFileSetReferences()->append(fileSet->name());
        }
    }

    bool allWritten = true;
    for (const QSharedPointer<GenerationOutput>& output : *outputList->getOutputs())
    {
        // The call stands to the left of the &&, so the remaining files are still tried after one
        // has failed. With the operands swapped, the first failure would skip the rest.
        allWritten = writeOutput(*output, fileSet) && allWritten;
    }
    if (!allWritten)
    {
        // The component is saved only when every file was written.
        return false;
    }

    if (!library->writeModelToFile(input.component))
    {
        const QString reason = library->lastWriteFailure();
        error(QStringLiteral("Could not write component %1 to file %2.")
                  .arg(input.component->getVlnv().toString(), library->getPath(input.component->getVlnv()))
            + (reason.isEmpty() ? QString() : QLatin1Char(' ') + reason));
        return false;
    }
    return true;
}

QString GenerationEngine::stampedDescription(const QString& description, const QDateTime& time)
{
    QString rest = description;
    // The greedy match runs to the last closing phrase on the line, so several stamps in a row go
    // together. It also takes the blanks after them, so none pile up over repeated runs. An old
    // stamp followed by "Core" leaves "Core", which then follows the new stamp.
    const QRegularExpressionMatch match = QRegularExpression("(Generated at).+(by Corvena. *)").match(rest);
    if (match.hasMatch())
    {
        rest.remove(match.capturedStart(), match.capturedLength());
    }
    return QStringLiteral("Generated at ") + time.toString("hh:mm:ss") + QStringLiteral(" on ")
        + time.toString("dd.MM.yyyy") + QStringLiteral(" by Corvena. ") + rest;
}

QList<QSharedPointer<View>> GenerationEngine::designViews() const
{
    QList<QSharedPointer<View>> offered;
    QSharedPointer<Model> model = input.component->getModel();
    for (const QSharedPointer<View>& view : *input.component->getViews())
    {
        QSharedPointer<DesignInstantiation> designInstantiation =
            model->findDesignInstantiation(view->getDesignInstantiationRef());
        if (designInstantiation && *designInstantiation->getDesignReference() == input.design->getVlnv())
        {
            offered.append(view);
            // The view is already offered; going on would add it a second time when its
            // configuration matches too.
            continue;
        }

        // Without a configuration in the input, only a direct reference to the design counts.
        if (input.designConfiguration.isNull())
        {
            continue;
        }
        QSharedPointer<DesignConfigurationInstantiation> configurationInstantiation =
            model->findDesignConfigurationInstantiation(view->getDesignConfigurationInstantiationRef());
        if (configurationInstantiation
            && *configurationInstantiation->getDesignConfigurationReference()
                == input.designConfiguration->getVlnv())
        {
            offered.append(view);
        }
    }
    return offered;
}

QList<QSharedPointer<View>> GenerationEngine::flatViews() const
{
    QList<QSharedPointer<View>> offered;
    for (const QSharedPointer<View>& view : *input.component->getViews())
    {
        if (!view->isHierarchical())
        {
            offered.append(view);
        }
    }
    return offered;
}

QList<QSharedPointer<View>> GenerationEngine::viewsOfFoundDesigns()
{
    // Called when no view is flat.
    onlyHierarchicalViews = !input.component->getViews()->isEmpty();
    QList<QSharedPointer<View>> offered;
    QSharedPointer<Model> model = input.component->getModel();
    for (const QSharedPointer<View>& view : *input.component->getViews())
    {
        QSharedPointer<Design> design;
        QSharedPointer<DesignConfiguration> configuration;
        QSharedPointer<DesignConfigurationInstantiation> configurationInstantiation =
            model->findDesignConfigurationInstantiation(view->getDesignConfigurationInstantiationRef());
        if (configurationInstantiation && configurationInstantiation->getDesignConfigurationReference())
        {
            // The cast gives null for a document of another type, which then counts as no
            // configuration.
            configuration = library->getModel(*configurationInstantiation->getDesignConfigurationReference())
                                .dynamicCast<DesignConfiguration>();
        }
        QSharedPointer<DesignInstantiation> designInstantiation =
            model->findDesignInstantiation(view->getDesignInstantiationRef());
        // The view's own design reference comes first; the design named by the configuration is
        // asked for only when there is no such reference.
        if (designInstantiation && designInstantiation->getDesignReference())
        {
            design = library->getModel(*designInstantiation->getDesignReference()).dynamicCast<Design>();
        }
        else if (configuration)
        {
            design = library->getModel(configuration->getDesignRef()).dynamicCast<Design>();
        }

        if (design)
        {
            // Stored under the view's name, which is the key parseDesign looks up for the chosen
            // view.
            viewDesigns.insert(view->name(), qMakePair(design, configuration));
            offered.append(view);
        }
    }
    return offered;
}

void GenerationEngine::parseDesign()
{
    // Works on a copy, so the input stays as it was given and each parse can take the design of
    // the view chosen at that time.
    GenerationInput levelInput = input;
    if (!viewDesigns.isEmpty())
    {
        // A name that is not in the table yields a pair of null pointers.
        const auto found = viewDesigns.value(viewChoice->getViewName());
        levelInput.design = found.first;
        levelInput.designConfiguration = found.second;
    }

    notice(QStringLiteral("Parsing hierarchy %1.").arg(timeStamp()));
    // Refusals found while the hierarchy is read are added to the member list, which
    // parseDocuments has just emptied.
    const QList<QSharedPointer<MetaDesign>> levels =
        MetaDesign::parseHierarchy(library, levelInput, viewChoice->getView(), &hierarchyRefusals);

    notice(QStringLiteral("Writing content %1.").arg(timeStamp()));
    for (const QSharedPointer<MetaDesign>& level : levels)
    {
        // The factory may return null for a level, which then gets no file.
        if (QSharedPointer<GenerationOutput> output = factory->createDesignOutput(level))
        {
            output->writeContent();
            outputList->getOutputs()->append(output);
        }
    }
}

void GenerationEngine::parseComponent()
{
    if (onlyHierarchicalViews)
    {
        // Reported as an error, yet the output is still made and can be written.
        error(QStringLiteral("Component %1 has only hierarchical views, and the library holds none of their "
                             "designs: the module holds the ports alone. Open the design to generate the "
                             "hierarchy.").arg(input.component->getVlnv().toString()));
    }
    notice(QStringLiteral("Formatting component %1.").arg(timeStamp()));
    auto model = QSharedPointer<MetaComponent>::create(input.messages, input.component, viewChoice->getView());
    // Formatted before the factory gets the model, so the output is built on the finished one.
    model->formatComponent();

    QSharedPointer<GenerationOutput> output = factory->createComponentOutput(outputList->outputPath, model);
    if (output)
    {
        notice(QStringLiteral("Writing content %1.").arg(timeStamp()));
        output->writeContent();
        outputList->getOutputs()->append(output);
    }
}

// Looks for the file set in three steps: the chosen one, then an existing one of the chosen name,
// then a new one. The middle step keeps a typed name from creating a second file set of the same
// name. Though const, the method may add to the component, which it reaches through a shared
// pointer.
QSharedPointer<FileSet> GenerationEngine::chosenFileSet() const
{
    if (QSharedPointer<FileSet> chosen = viewChoice->getFileSet())
    {
        return chosen;
    }

    const QString name = viewChoice->getFileSetName();
    for (const QSharedPointer<FileSet>& existing : *input.component->getFileSets())
    {
        if (existing->name() == name)
        {
            return existing;
        }
    }

    auto created = QSharedPointer<FileSet>::create(name);
    input.component->getFileSets()->append(created);
    return created;
}

// Records the file in the file set only after the write has succeeded, so a failed output adds no
// entry. Both failures are reported through error and return false, and the caller goes on with
// the next output.
bool GenerationEngine::writeOutput(GenerationOutput& output, const QSharedPointer<FileSet>& fileSet)
{
    const QString path = outputList->outputPath + "/" + output.fileName;

    // The hand-written text comes from the very file that is replaced, as it is now; one that
    // cannot be read is left alone rather than overwritten without its text.
    QString readError;
    // May render the output anew, so the content must not be taken before this call.
    if (!output.readKeptText(outputList->outputPath, readError))
    {
        error(readError);
        return false;
    }

    // A write that fails halfway must not cost the hand-written body of the file it replaces.
    // Encoded as a text stream on the file would encode it.
    QByteArray content;
    QTextStream stream(&content, QIODevice::WriteOnly);
    stream << output.content;
    // The stream buffers its text; without the flush, the bytes written below could lack their
    // end.
    stream.flush();
    SafeFileWriter file(path);
    // A step that fails skips the ones after it, so commit is reached only when all the bytes were
    // accepted.
    if (!file.open(QIODevice::Text) || !file.write(content) || !file.commit())
    {
        error(QStringLiteral("Could not open output file for writing: %1. %2").arg(path, file.reason()));
        return false;
    }

    // The entry's path is relative to the component's own file, not to the output folder.
    const QString relativePath = General::getRelativePath(library->getPath(input.component->getVlnv()), path);
    QSettings programSettings;
    QSharedPointer<File> entry = fileSet->addFile(relativePath, programSettings);
    // An entry that already has a type keeps it; the standard type only fills the gap.
    if (entry->getFileTypes()->isEmpty())
    {
        entry->addFileType(standardFileType(QFileInfo(path).suffix()));
    }
    entry->setDescription(stampedDescription(entry->getDescription(), QDateTime::currentDateTime()));
    return true;
}

void GenerationEngine::notice(const QString& text) const
{
    // Without a message receiver the text is dropped and the run goes on.
    if (input.messages)
    {
        emit input.messages->noticeMessage(text);
    }
}

void GenerationEngine::error(const QString& text) const
{
    // The caller still learns of a failure from the return value where there is one, as in
    // writeOutput.
    if (input.messages)
    {
        emit input.messages->errorMessage(text);
    }
}
