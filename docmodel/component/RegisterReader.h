/*
 * Turns IP-XACT register and register file elements of a QDom tree into model objects held by
 * shared pointers. The two public methods take one node each and return the object built for it.
 * Helpers that return void write into the target they are given, and the type of that target says
 * which kinds of object they can serve. The class declares no data members of its own.
 */
#pragma once

#include "AlternateRegister.h"
#include "Register.h"
#include "RegisterFile.h"

#include <docmodel/common/CommonItemsReader.h>
#include <docmodel/common/DocmodelExport.h>

#include <QDomElement>
#include <QDomNode>
#include <QSharedPointer>

// Reads ipxact:register and ipxact:registerFile elements with everything inside them.
class DOCMODEL_EXPORT RegisterReader : public CommonItemsReader
{
    Q_OBJECT

public:
    explicit RegisterReader(QObject* parent = nullptr);
    ~RegisterReader() override;

    QSharedPointer<Register> createRegisterfrom(const QDomNode& registerNode) const;
    QSharedPointer<RegisterFile> createRegisterFileFrom(const QDomNode& registerFileNode) const;

private:
    // Typed on RegisterBase, so these four can serve registers, register files and alternate
    // registers alike.
    void parseNameGroup(const QDomNode& node, QSharedPointer<RegisterBase> element) const;
    void parsePresence(const QDomElement& element, QSharedPointer<RegisterBase> target) const;
    void parseTypeIdentifier(const QDomElement& element, QSharedPointer<RegisterBase> target) const;
    void parseParameters(const QDomElement& element, QSharedPointer<RegisterBase> target) const;

    // RegisterDefinition is the type through which registers and alternate registers share
    // volatile, access and fields.
    void parseVolatile(const QDomElement& element, QSharedPointer<RegisterDefinition> target) const;
    void parseAccess(const QDomElement& element, QSharedPointer<RegisterDefinition> target) const;
    void parseFields(const QDomElement& element, QSharedPointer<RegisterDefinition> target) const;

    void parseRegisterDimension(const QDomElement& element, QSharedPointer<Register> target) const;
    void parseRegisterSize(const QDomElement& element, QSharedPointer<Register> target) const;
    void parseAlternateRegisters(const QDomElement& element, QSharedPointer<Register> target) const;

    QSharedPointer<AlternateRegister> parseSingleAlternateRegister(const QDomElement& element) const;
    void parseAlternateGroups(const QDomElement& element,
                              QSharedPointer<AlternateRegister> target) const;

    void parseRegisterFileDimension(const QDomElement& element,
                                    QSharedPointer<RegisterFile> target) const;
    void parseRegisterFileRange(const QDomElement& element,
                                QSharedPointer<RegisterFile> target) const;
    void parseRegisterFileRegisterData(const QDomElement& element,
                                       QSharedPointer<RegisterFile> target) const;

    // Returns text and takes no target, so the caller has to store the result on the register or
    // register file.
    QString createAddressOffsetFrom(const QDomNode& node) const;
};
