#pragma once

#include <QSharedPointer>
#include <QString>

struct GenerationOutput;
class MetaComponent;
class MetaDesign;

// Makes the output documents of one language for the generation engine.
class IWriterFactory
{
public:
    virtual ~IWriterFactory() = default;

    // Null when the document cannot be made; the factory has reported why.
    virtual QSharedPointer<GenerationOutput> createComponentOutput(const QString& outputPath,
                                                                   QSharedPointer<MetaComponent> component) = 0;
    virtual QSharedPointer<GenerationOutput> createDesignOutput(QSharedPointer<MetaDesign> design) = 0;
    virtual QString getLanguageName() const = 0;
};
