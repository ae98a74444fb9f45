#pragma once

#include "GenerationInput.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class Design;
class DesignConfiguration;
class FileSet;
struct GeneratorSettings;
class IWriterFactory;
class LibraryInterface;
class OutputFileList;
class View;
class ViewChoice;
struct GenerationOutput;

// One generation run between the dialog and the writers of one language: the views that may be
// chosen, the output documents, the checks of the user's choices and the writing of the files.
class GenerationEngine
{
public:
    GenerationEngine(LibraryInterface* library, IWriterFactory* factory, GenerationInput input,
                     GeneratorSettings* settings);

    bool isDesignGeneration() const;
    QSharedPointer<ViewChoice> getViewChoice() const;
    QSharedPointer<OutputFileList> getOutputFileList() const;

    // Builds the outputs anew for the current view.
    void parseDocuments();
    bool validate(QString& message) const;
    // True when every file was written and the component saved. Nothing is written, and the
    // component keeps its file sets, while the outputs are refused.
    bool writeFiles();

    // Why the outputs of the current view would not be taken by their tools, or may not be
    // written: a cyclic hierarchy, names without a legal form, a file in the folder whose
    // hand-written text cannot be read. Empty when they may be written.
    QStringList getRefusals() const;

    // The description with its older stamp replaced by one of the given moment.
    static QString stampedDescription(const QString& description, const QDateTime& time);

private:
    QList<QSharedPointer<View>> designViews() const;
    QList<QSharedPointer<View>> flatViews() const;
    // Views whose design the library holds, each with its design and configuration.
    QList<QSharedPointer<View>> viewsOfFoundDesigns();
    void parseDesign();
    void parseComponent();
    QSharedPointer<FileSet> chosenFileSet() const;
    bool writeOutput(GenerationOutput& output, const QSharedPointer<FileSet>& fileSet);
    void notice(const QString& text) const;
    void error(const QString& text) const;

    LibraryInterface* library;
    IWriterFactory* factory;
    GenerationInput input;
    GeneratorSettings* settings;
    bool designGeneration;
    QSharedPointer<OutputFileList> outputList;
    QSharedPointer<ViewChoice> viewChoice;
    // Without a design in the input, the design of each hierarchical view, found in the library.
    QHash<QString, QPair<QSharedPointer<Design>, QSharedPointer<DesignConfiguration>>> viewDesigns;
    bool onlyHierarchicalViews = false;
    QStringList hierarchyRefusals;
};
