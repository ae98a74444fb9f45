/*
 * Stores the entries of a catalog in eight lists, one for each kind of document. groups() puts
 * these lists in one fixed order, and the copying, the file names and the identifiers all run
 * through it, so a new list must be added there as well as in both constructors. The getters hand
 * out the shared lists themselves, which means that a caller who appends to one changes the
 * catalog.
 */
#include "Catalog.h"

#include <docmodel/component/ListCopy.h>

namespace
{
Catalog::FileList newFileList()
{
    return Catalog::FileList(new QList<QSharedPointer<IpxactFile>>());
}
}

Catalog::Catalog(const VLNV& vlnv):
    Document(vlnv),
    catalogs_(newFileList()),
    busDefinitions_(newFileList()),
    abstractionDefinitions_(newFileList()),
    components_(newFileList()),
    abstractors_(newFileList()),
    designs_(newFileList()),
    designConfigurations_(newFileList()),
    generatorChains_(newFileList())
{
}

// The lists have to exist before copyIpxactFiles() runs, since it reaches them through their
// pointers. Copying the pointers from the other catalog would make both catalogs share the same
// lists.
Catalog::Catalog(const Catalog& other):
    Document(other),
    catalogs_(newFileList()),
    busDefinitions_(newFileList()),
    abstractionDefinitions_(newFileList()),
    components_(newFileList()),
    abstractors_(newFileList()),
    designs_(newFileList()),
    designConfigurations_(newFileList()),
    generatorChains_(newFileList())
{
    copyIpxactFiles(other);
}

Catalog& Catalog::operator=(const Catalog& other)
{
    if (this != &other)
    {
        Document::operator=(other);
        // The list objects of this catalog stay in place, so a FileList taken from it earlier
        // still belongs to it.
        copyIpxactFiles(other);
    }
    return *this;
}

QSharedPointer<Document> Catalog::clone() const
{
    return QSharedPointer<Document>(new Catalog(*this));
}

void Catalog::setVlnv(const VLNV& vlnv)
{
    VLNV typed(vlnv);
    typed.setType(VLNV::CATALOG);
    Document::setVlnv(typed);
}

QStringList Catalog::getDependentFiles() const
{
    QStringList files;
    // This and getDependentVLNVs() both walk getAllFiles(), so position i in one result matches
    // position i in the other. Two bus definitions and one component give three names, the bus
    // definitions at 0 and 1 and the component at 2.
    for (const QSharedPointer<IpxactFile>& file : getAllFiles())
    {
        files.append(file->getName());
    }
    return files;
}

QList<VLNV> Catalog::getDependentVLNVs() const
{
    QList<VLNV> vlnvs;
    for (const QSharedPointer<IpxactFile>& file : getAllFiles())
    {
        vlnvs.append(file->getVlnv());
    }
    return vlnvs;
}

Catalog::FileList Catalog::getCatalogs() const
{
    return catalogs_;
}

Catalog::FileList Catalog::getBusDefinitions() const
{
    return busDefinitions_;
}

Catalog::FileList Catalog::getAbstractionDefinitions() const
{
    return abstractionDefinitions_;
}

Catalog::FileList Catalog::getComponents() const
{
    return components_;
}

Catalog::FileList Catalog::getAbstractors() const
{
    return abstractors_;
}

Catalog::FileList Catalog::getDesigns() const
{
    return designs_;
}

Catalog::FileList Catalog::getDesignConfigurations() const
{
    return designConfigurations_;
}

Catalog::FileList Catalog::getGeneratorChains() const
{
    return generatorChains_;
}

QList<Catalog::FileList> Catalog::groups() const
{
    return {catalogs_, busDefinitions_, abstractionDefinitions_, components_, abstractors_, designs_,
        designConfigurations_, generatorChains_};
}

void Catalog::copyIpxactFiles(const Catalog& other)
{
    const QList<FileList> targets = groups();
    const QList<FileList> sources = other.groups();
    // Both lists come from groups(), so they have the same length and index i means the same kind
    // in both.
    for (int i = 0; i < targets.size(); ++i)
    {
        ListCopy::replaceWithCopies(sources.at(i), targets.at(i));
    }
}

QList<QSharedPointer<IpxactFile>> Catalog::getAllFiles() const
{
    QList<QSharedPointer<IpxactFile>> files;
    for (const FileList& group : groups())
    {
        files.append(*group);
    }
    return files;
}
