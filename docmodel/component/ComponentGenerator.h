/*
 * Carries the data of one generator between its reader, validator and writer, with enum values
 * that keep a missing setting apart from a given one.
 */
#pragma once

#include <docmodel/common/BooleanValue.h>
#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Extendable.h>
#include <docmodel/common/NameGroup.h>

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class Parameter;

// An outside generator program that belongs to a component.
class DOCMODEL_EXPORT ComponentGenerator : public NameGroup, public Extendable
{
public:
    enum Scope
    {
        INSTANCE = 0,
        ENTITY,
        // The default: the reader found neither known scope word, and the writer leaves the
        // attribute out.
        NO_SCOPE
    };

    enum ApiType
    {
        TGI_2014_BASE = 0,
        TGI_2014_EXTENDED,
        TGI_2009,
        // Stands for the stated text "none", which the writer puts back. NO_API_TYPE instead makes
        // it write no element.
        EMPTY_API_TYPE,
        NO_API_TYPE
    };

    ComponentGenerator();
    ComponentGenerator(const ComponentGenerator& other);
    // Keeps this generator's parameter list object, refilled with copies.
    ComponentGenerator& operator=(const ComponentGenerator& other);
    ~ComponentGenerator() override;

    BooleanValue getHidden() const;
    void setHidden(bool hidden);

    Scope getScope() const;
    void setScope(Scope scope);

    QString getPhase() const;
    void setPhase(const QString& phase);

    // The live list itself.
    QSharedPointer<QList<QSharedPointer<Parameter>>> getParameters() const;

    ApiType getApiType() const;
    void setApiType(ApiType apiType);

    QStringList getTransportMethods() const;
    void setTransportMethods(const QStringList& transportMethods);

    QString getGeneratorExe() const;
    void setGeneratorExe(const QString& generatorExe);

    QStringList getGroups() const;
    void setGroups(const QStringList& groups);

private:
    BooleanValue hidden_;
    Scope scope_ = NO_SCOPE;
    QString phase_;
    // The constructors create it and there is no setter, so a list fetched earlier through
    // getParameters() stays the one this generator uses.
    QSharedPointer<QList<QSharedPointer<Parameter>>> parameters_;
    ApiType apiType_ = NO_API_TYPE;
    QStringList transportMethods_;
    QString generatorExe_;
    QStringList groups_;
};
