#pragma once

#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/VLNV.h>

#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QStringList>

class Document;

// An in-memory library for tests. It knows the identifiers it was given and holds whole
// documents where a test adds them; lookups ignore letter case and type, as VLNV compares.
class FakeLibrary : public LibraryInterface
{
public:
    explicit FakeLibrary(const QList<VLNV>& known = QList<VLNV>());

    // Known, without a document.
    void add(const VLNV& vlnv);
    void add(QSharedPointer<Document> document);

    bool contains(const VLNV& vlnv) const override;
    QSharedPointer<Document> getModel(const VLNV& vlnv) override;
    QSharedPointer<const Document> getModelReadOnly(const VLNV& vlnv) override;
    QSharedPointer<Design> getDesign(const VLNV& vlnv) override;

    // How often a copy was asked for.
    int copiesMade() const;
    // The error messages the library would have shown.
    QStringList errors() const;

private:
    QList<VLNV> known_;
    QMap<VLNV, QSharedPointer<Document>> documents_;
    int copiesMade_ = 0;
    QStringList errors_;
};
