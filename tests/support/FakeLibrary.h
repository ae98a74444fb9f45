#pragma once

#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/VLNV.h>

#include <QMap>
#include <QSharedPointer>
#include <QStringList>

class Document;

// An in-memory library for tests: documents are added whole and looked up by identifier,
// ignoring letter case and type as the real library does.
class FakeLibrary : public LibraryInterface
{
public:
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
    QMap<VLNV, QSharedPointer<Document>> documents_;
    int copiesMade_ = 0;
    QStringList errors_;
};
