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
class VLNV;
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

    // Names are written as they stand, a keyword escaped: each keyword is noticed once a run for
    // its component, and with reportIllegal each other name that Verilog refuses is reported.
    void reportNames(const VLNV& owner, const QStringList& names, bool reportIllegal);
    // Once a run for each component, however many instances it has.
    void reportRefusedModuleName(const QSharedPointer<MetaComponent>& component);

    LibraryInterface* library;
    MessagePasser* messages;
    bool* writerFlag;
    QString generatorVersion;
    QString toolVersion;
    QSharedPointer<PortSorter> sorter;
    QSet<QString> reportedModuleNames;
    QSet<QString> reportedKeywords;
};
