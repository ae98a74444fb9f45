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

    // Null when the index is out of range or the name is unchanged.
    QSharedPointer<GenerationOutput> changeFileName(int index, const QString& name);

    // Only a bare name keeps a written file inside the chosen folder.
    static bool isPlainFileName(const QString& name);

    QString outputPath;

private:
    QSharedPointer<QList<QSharedPointer<GenerationOutput>>> outputs_ =
        QSharedPointer<QList<QSharedPointer<GenerationOutput>>>::create();
};
