#pragma once

#include "GenerationOutput.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

// The output files of a run and the folder they go to, shared by the engine and the dialog.
class OutputFileList
{
public:
    QSharedPointer<QList<QSharedPointer<GenerationOutput>>> getOutputs() const;

    bool validate(QString& message) const;

    // Null when the index is out of range or the name is unchanged. The output takes the
    // hand-written text of the file it now replaces.
    QSharedPointer<GenerationOutput> changeFileName(int index, const QString& name);

    // The outputs take the hand-written text of the files they replace in the new folder, so
    // that no file receives the text kept from another one.
    void setOutputPath(const QString& path);

    // Only a bare name keeps a written file inside the chosen folder.
    static bool isPlainFileName(const QString& name);

    QString outputPath;

private:
    QSharedPointer<QList<QSharedPointer<GenerationOutput>>> outputs_ =
        QSharedPointer<QList<QSharedPointer<GenerationOutput>>>::create();
};
