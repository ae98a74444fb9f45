#pragma once

#include <docmodel/common/VLNV.h>

#include <QSharedPointer>
#include <QString>
#include <QStringList>

class Component;
class Document;
class LibraryInterface;

// What the design tabs share when they save their design under a new component: the names of the
// design documents, the files the component carries along and the view that points at the design.
class DesignSaveAs
{
public:
    // The new component's name without any ".comp", then ".design"; vendor, library and version kept.
    static VLNV designVLNV(const VLNV& componentVLNV);
    // The same stem with ".designcfg".
    static VLNV configurationVLNV(const VLNV& componentVLNV);

    // Copies every file of the component's file sets from the source folder to the same place
    // below the target folder. A name reaching outside the component's folder ("../") is not
    // copied but re-pointed at its absolute source path; absolute names and URLs stay as they
    // are. Answers a message for every file that could not be copied, also when the target
    // exists already.
    static QStringList copyComponentFiles(const QSharedPointer<Component>& component, const QString& sourceDirectory,
        const QString& targetDirectory);

    // Points the instantiation that the component's view of that name uses at the new documents:
    // its design configuration instantiations at the configuration when it is valid, else its
    // design instantiations at the design. False when the component has no such view.
    static bool repointView(const QSharedPointer<Component>& component, const QString& viewName,
        const VLNV& designVLNV, const VLNV& configurationVLNV);

    // Writes the configuration (when there is one), the design and the component into the folder
    // in one batch of the library, attempting every write. True only when all of them succeeded.
    static bool writeDocuments(LibraryInterface* library, const QString& directory,
        const QSharedPointer<Document>& configuration, const QSharedPointer<Document>& design,
        const QSharedPointer<Document>& component);
};
