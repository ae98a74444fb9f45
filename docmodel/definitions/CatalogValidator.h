/*
 * Declares a stateless checker for catalogs: one call gives a plain verdict, the other takes a
 * vector for error texts. Both are virtual, so a subclass can replace them, while the per-file
 * helpers are private and fixed.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/definitions/Catalog.h>

#include <QSharedPointer>
#include <QString>
#include <QVector>

// Judges a catalog: its own identifier and every entry's identifier and file name.
class DOCMODEL_EXPORT CatalogValidator
{
public:
    CatalogValidator() = default;
    virtual ~CatalogValidator() = default;

    virtual bool validate(QSharedPointer<Catalog> catalog) const;

    virtual void findErrorsIn(QVector<QString>& errors, QSharedPointer<Catalog> catalog) const;

private:
    bool validateFile(QSharedPointer<IpxactFile> file) const;
    bool validateFiles(Catalog::FileList files) const;
    void findErrorsInFiles(QVector<QString>& errors, Catalog::FileList files, const QString& context) const;
};
