/*
 * Drives one generation from the question for an output path to the stored component, passing the
 * generator's messages on through its own signals. The generator must parse before it can
 * generate, and the metadata is touched only after the file has been written. False therefore
 * covers a cancelled run, a failed one and also a written file that was not recorded.
 */
#include "VhdlGenerationRun.h"

#include "VhdlGenerationQuestions.h"
#include "VhdlGenerator2.h"

#include <docmodel/common/General.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>

#include <QFileInfo>

VhdlGenerationRun::VhdlGenerationRun(QSharedPointer<ExpressionParser> parser, LibraryInterface* library,
    VhdlGenerationQuestions* questions, QObject* parent) :
    QObject(parent), parser_(parser), library_(library), questions_(questions)
{
}

bool VhdlGenerationRun::run(QSharedPointer<Component> component, const QString& viewName)
{
    const QString xmlPath = library_->getPath(component->getVlnv());
    const QString proposal =
        QFileInfo(xmlPath).absolutePath() + QLatin1Char('/') + component->getVlnv().getName() + QStringLiteral(".vhd");
    const QString outputPath = questions_->outputFile(proposal);
    if (outputPath.isEmpty())
    {
        return false;
    }

    VhdlGenerator2 generator(parser_, library_, this);
    connect(&generator, &VhdlGenerator2::noticeMessage, this, &VhdlGenerationRun::noticeMessage,
        Qt::UniqueConnection);
    connect(&generator, &VhdlGenerator2::errorMessage, this, &VhdlGenerationRun::errorMessage,
        Qt::UniqueConnection);
    if (!generator.parse(component, viewName))
    {
        return false;
    }
    if (!generator.generate(outputPath))
    {
        return false;
    }

    const QString relativePath = General::getRelativePath(xmlPath, outputPath);
    // The list is tested first, so a file that the component already holds raises no question and
    // the component is not written back.
    if (component->hasFile(relativePath) || !questions_->recordInMetadata())
    {
        return false;
    }
    generator.addGeneratedFileToMetadata(outputPath);
    return library_->writeModelToFile(component);
}
