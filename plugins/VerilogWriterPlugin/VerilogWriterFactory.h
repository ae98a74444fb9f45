#pragma once

#include "IWriterFactory.h"

#include <QSet>
#include <QStringList>
#include <QSharedPointer>
#include <QString>

class CommentWriter;
class LibraryInterface;
class MessagePasser;
class MetaInstance;
class ModuleNets;
class PortSorter;
struct VerilogDocument;

// Makes one Verilog document per component or design level, with the writers in the order the
// module shows them.
class VerilogWriterFactory : public IWriterFactory
{
public:
    VerilogWriterFactory(LibraryInterface* library, MessagePasser* messages, bool* writerFlag,
                         const QString& toolVersion, const QString& generatorVersion);
    ~VerilogWriterFactory() override = default;

    QSharedPointer<GenerationOutput> createComponentOutput(const QString& outputPath,
                                                           QSharedPointer<MetaComponent> component) override;
    QSharedPointer<GenerationOutput> createDesignOutput(QSharedPointer<MetaDesign> design) override;
    QString getLanguageName() const override;

private:
    QSharedPointer<VerilogDocument> initializeDocument(QSharedPointer<MetaComponent> component);
    void initializeDesignWriters(QSharedPointer<MetaDesign> design, QSharedPointer<VerilogDocument> document,
                                 const ModuleNets& nets);
    void addWritersToTopInDesiredOrder(QSharedPointer<VerilogDocument> document) const;
    QSharedPointer<CommentWriter> createHeaderWriterForInstance(QSharedPointer<MetaInstance> instance) const;

    // Each name that is written in another form than it stands is noticed once a run for its
    // component. A name without a form, and two names of the module's scope written as one, are
    // reported, and the document is not written.
    void reportNames(const QSharedPointer<MetaComponent>& component, const QStringList& instanceNames,
                     VerilogDocument& document, bool reportSameIdentifiers = true);
    // A remap state's macro takes a legal name, noticed; a port in its condition whose name no
    // define can hold keeps the document from being written.
    void reportRemapStates(const QSharedPointer<MetaComponent>& component, VerilogDocument& document);
    // The document is not written; the refusal is reported once a run for its key.
    void refuse(VerilogDocument& document, const QString& key, const QString& refusal);
    // Once a run for each component, however many instances it has.
    void reportRefusedModuleName(const QSharedPointer<MetaComponent>& component);

    LibraryInterface* library;
    MessagePasser* messages;
    bool* writerFlag;
    QString generatorVersion;
    QString toolVersion;
    QSharedPointer<PortSorter> sorter;
    QSet<QString> reportedModuleNames;
    QSet<QString> reportedNames;
    QSet<QString> reportedRefusals;
};
