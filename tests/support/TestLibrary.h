#pragma once

#include <docmodel/common/CorvenaAttribute.h>
#include <docmodel/common/VLNV.h>

#include <QScopedPointer>
#include <QStringList>
#include <QTemporaryDir>

class Document;
class LibraryHandler;

// A small library written to a temporary folder and scanned by the real library handler:
// every document kind, drafts and releases, buses with one and with two abstraction
// definitions, and HW, SW and system components with their designs and configurations.
// The folder goes into the test's private settings as the only active location.
class TestLibrary
{
public:
    TestLibrary();
    ~TestLibrary();

    LibraryHandler* handler() const;
    // The library folder, cleaned and absolute.
    QString path() const;
    // Messages the handler reported.
    const QStringList& errors() const;

    // Writes one more document into a folder below the library and registers it.
    bool add(const QSharedPointer<Document>& document, const QString& folder = QString());

    // Identifiers of the documents written, "vendor:library:name:version".
    static VLNV busDefinition(const QString& name, const QString& version = QStringLiteral("1.0"));
    static VLNV abstractionDefinition(const QString& name, const QString& version = QStringLiteral("1.0"));
    static VLNV component(const QString& text);
    static VLNV design(const QString& text);
    static VLNV designConfiguration(const QString& text);

private:
    void writeDefinitions();
    void writeComponents();
    void writeHierarchy(const VLNV& componentVLNV, const QString& viewName, const QString& designSuffix,
        const QString& configurationSuffix, CorvenaAttribute::Implementation implementation);

    QTemporaryDir folder_;
    QScopedPointer<LibraryHandler> handler_;
    QStringList errors_;
};
