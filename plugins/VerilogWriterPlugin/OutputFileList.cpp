/*
 * Holds the outputs to generate and their directory, and checks both on request. The kept text of
 * an output is read again whenever its name or the directory changes, so it follows the file that
 * the two point to.
 */
#include "OutputFileList.h"

#include <QDir>
#include <QFileInfo>

QSharedPointer<QList<QSharedPointer<GenerationOutput>>> OutputFileList::getOutputs() const
{
    return outputs_;
}

// Stops at the first problem and leaves the message untouched when there is none.
bool OutputFileList::validate(QString& message) const
{
    if (outputPath.isEmpty() || !QFileInfo(outputPath).isDir())
    {
        message = QStringLiteral("<b>The output directory must exist.</b>");
        return false;
    }

    for (int i = 0; i < outputs_->size(); ++i)
    {
        const QString name = outputs_->at(i)->fileName;
        if (!isPlainFileName(name))
        {
            message = QStringLiteral("<b>File name</b> %1 <b>is not a plain file name.</b>").arg(name);
            return false;
        }
        for (int j = 0; j < outputs_->size(); ++j)
        {
            if (j != i && outputs_->at(j)->fileName == name)
            {
                message = QStringLiteral("<b>File name</b> ") + name + QStringLiteral(" <b>is listed more than once.</b>");
                return false;
            }
        }
    }
    return true;
}

// Returns null when nothing changed, for an index out of range as well as for the name already
// set.
QSharedPointer<GenerationOutput> OutputFileList::changeFileName(int index, const QString& name)
{
    if (index < 0 || index >= outputs_->size() || outputs_->at(index)->fileName == name)
    {
        return QSharedPointer<GenerationOutput>();
    }

    QSharedPointer<GenerationOutput> output = outputs_->at(index);
    // Has to come first: readKeptText() is given only the directory, not the new name.
    output->fileName = name;
    // A file that cannot be read is reported when the files are written.
    QString error;
    output->readKeptText(outputPath, error);
    output->writeContent();
    return output;
}

void OutputFileList::setOutputPath(const QString& path)
{
    outputPath = path;
    for (const QSharedPointer<GenerationOutput>& output : *outputs_)
    {
        // A file that cannot be read is reported when the files are written.
        QString error;
        output->readKeptText(outputPath, error);
    }
}

bool OutputFileList::isPlainFileName(const QString& name)
{
    // Both separators are refused on every platform, so sub/a.v and sub\a.v fail alike.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains('/') && !name.contains('\\');
}
