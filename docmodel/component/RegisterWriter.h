/*
 * Provides one public entry point that writes a register data entry to an XML stream owned by the
 * caller. The private methods write either a complete element for one kind of object or a single
 * part that several kinds share. All output goes to the writer passed along, so the order of the
 * calls is the order in the document.
 */
#pragma once

#include "AlternateRegister.h"
#include "Register.h"
#include "RegisterFile.h"

#include <docmodel/common/CommonItemsWriter.h>
#include <docmodel/common/DocmodelExport.h>

#include <QSharedPointer>
#include <QXmlStreamWriter>

// Writes the register data entries of address blocks and register files.
class DOCMODEL_EXPORT RegisterWriter : public CommonItemsWriter
{
    Q_OBJECT

public:
    explicit RegisterWriter(QObject* parent = nullptr);
    ~RegisterWriter() override;

    // An ipxact:register for a Register, an ipxact:registerFile for a RegisterFile, and nothing
    // for any other entry or a null one.
    void writeRegisterData(QXmlStreamWriter& writer, QSharedPointer<RegisterBase> registerData) const;

private:
    // Opens and closes its own element, so the stream is back at the caller's level afterwards.
    void writeRegister(QXmlStreamWriter& writer, QSharedPointer<Register> target) const;
    void writeRegisterFile(QXmlStreamWriter& writer, QSharedPointer<RegisterFile> target) const;
    void writeRegisterFileRegisterData(QXmlStreamWriter& writer,
                                       QSharedPointer<RegisterFile> target) const;
    void writeAlternateRegisters(QXmlStreamWriter& writer, QSharedPointer<Register> target) const;
    void writeSingleAlternateRegister(QXmlStreamWriter& writer,
                                      QSharedPointer<AlternateRegister> alternate) const;
    void writeAlternateGroups(QXmlStreamWriter& writer,
                              QSharedPointer<AlternateRegister> alternate) const;
    // Takes a RegisterDefinition so that registers and alternate registers can both use it.
    void writeFields(QXmlStreamWriter& writer, QSharedPointer<RegisterDefinition> target) const;
    void writeNameGroup(QXmlStreamWriter& writer, QSharedPointer<RegisterBase> target) const;
    void writeTypeIdentifier(QXmlStreamWriter& writer, QSharedPointer<RegisterBase> target) const;
    void writeVolatile(QXmlStreamWriter& writer, QSharedPointer<RegisterDefinition> target) const;
    void writeAccess(QXmlStreamWriter& writer, QSharedPointer<RegisterDefinition> target) const;
    // Takes the values instead of a target object, which lets registers and register files share
    // it.
    void writeDimension(QXmlStreamWriter& writer, const QString& dimension,
                        const RetainedElements& retained) const;
    void writeAddressOffset(QXmlStreamWriter& writer, const QString& offset) const;
};
