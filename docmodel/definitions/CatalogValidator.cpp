/*
 * Checks the identifier of a catalog and the entries in all its groups. validate() stops at the
 * first fault, while findErrorsIn() goes on and collects messages. Both take the groups from
 * groupsWithContexts(), so a list added there is covered by the two alike. An entry needs a valid
 * identifier and a non-empty file name.
 */
#include "CatalogValidator.h"

#include <QObject>

namespace
{
// Each group with the text that names it in messages, in the fixed group order.
QList<QPair<Catalog::FileList, QString>> groupsWithContexts(QSharedPointer<Catalog> catalog)
{
    // The %1 is still open in these texts and is filled with the catalog's identifier in
    // findErrorsIn(); validate() uses just the lists.
    return {
        {catalog->getCatalogs(), QObject::tr("catalog within catalog %1")},
        {catalog->getBusDefinitions(), QObject::tr("bus definition within catalog %1")},
        {catalog->getAbstractionDefinitions(), QObject::tr("abstraction definition within catalog %1")},
        {catalog->getComponents(), QObject::tr("component within catalog %1")},
        {catalog->getAbstractors(), QObject::tr("abstractor within catalog %1")},
        {catalog->getDesigns(), QObject::tr("design within catalog %1")},
        {catalog->getDesignConfigurations(), QObject::tr("design configuration within catalog %1")},
        {catalog->getGeneratorChains(), QObject::tr("generator chain within catalog %1")}};
}
}

bool CatalogValidator::validate(QSharedPointer<Catalog> catalog) const
{
    if (!catalog->getVlnv().isValid())
    {
        return false;
    }
    for (const auto& group : groupsWithContexts(catalog))
    {
        if (!validateFiles(group.first))
        {
            return false;
        }
    }
    return true;
}

void CatalogValidator::findErrorsIn(QVector<QString>& errors, QSharedPointer<Catalog> catalog) const
{
    const QString vlnvText = catalog->getVlnv().toString(QStringLiteral(":"));
    if (!catalog->getVlnv().isValid())
    {
        errors.append(QObject::tr("The VLNV %1 is invalid.").arg(vlnvText));
    }
    for (const auto& group : groupsWithContexts(catalog))
    {
        // For the component list of a catalog X the context becomes "component within catalog X",
        // and an entry without a name then gives "File name must not be empty for component within
        // catalog X."
        findErrorsInFiles(errors, group.first, group.second.arg(vlnvText));
    }
}

bool CatalogValidator::validateFile(QSharedPointer<IpxactFile> file) const
{
    return file->getVlnv().isValid() && !file->getName().isEmpty();
}

bool CatalogValidator::validateFiles(Catalog::FileList files) const
{
    for (const QSharedPointer<IpxactFile>& file : *files)
    {
        if (!validateFile(file))
        {
            return false;
        }
    }
    // An empty list passes, so a catalog needs no entries to be valid.
    return true;
}

void CatalogValidator::findErrorsInFiles(QVector<QString>& errors, Catalog::FileList files,
    const QString& context) const
{
    for (const QSharedPointer<IpxactFile>& file : *files)
    {
        // Called for the messages it adds, so its result is not used and the name is checked even
        // when the identifier is invalid.
        file->getVlnv().isValid(errors, context);
        if (file->getName().isEmpty())
        {
            errors.append(QObject::tr("File name must not be empty for %1.").arg(context));
        }
    }
}
