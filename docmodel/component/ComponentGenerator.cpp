/*
 * Holds one generator entry as plain values plus a shared list of parameters, where an empty text,
 * an empty list or a NO_ enum value stands for a part that was not given. ComponentGeneratorReader
 * fills it through the setters and by appending to the live parameter list,
 * ComponentGeneratorValidator checks it, and ComponentGeneratorWriter turns it back into XML.
 * Copying takes the plain members directly and leaves the parameters to ListCopy, so that two
 * generators do not end up holding one list.
 */
#include "ComponentGenerator.h"

#include "ListCopy.h"

#include <docmodel/common/Parameter.h>

ComponentGenerator::ComponentGenerator()
    : NameGroup(), Extendable(), parameters_(new QList<QSharedPointer<Parameter>>())
{
}

ComponentGenerator::ComponentGenerator(const ComponentGenerator& other)
    : NameGroup(other),
      Extendable(other),
      hidden_(other.hidden_),
      scope_(other.scope_),
      phase_(other.phase_),
      parameters_(new QList<QSharedPointer<Parameter>>()),
      apiType_(other.apiType_),
      transportMethods_(other.transportMethods_),
      generatorExe_(other.generatorExe_),
      groups_(other.groups_)
{
    // The initialiser list has already created an empty list of its own. Copying the pointer
    // instead would make both generators share one list, and an append through either would show
    // up in both.
    ListCopy::copyInto(other.parameters_, parameters_);
}

ComponentGenerator& ComponentGenerator::operator=(const ComponentGenerator& other)
{
    // On self-assignment other.parameters_ and parameters_ are one list, which would then be both
    // source and target of the refill below.
    if (this != &other)
    {
        NameGroup::operator=(other);
        Extendable::operator=(other);
        hidden_ = other.hidden_;
        scope_ = other.scope_;
        phase_ = other.phase_;
        apiType_ = other.apiType_;
        transportMethods_ = other.transportMethods_;
        generatorExe_ = other.generatorExe_;
        groups_ = other.groups_;
        ListCopy::replaceWithCopies(other.parameters_, parameters_);
    }
    return *this;
}

ComponentGenerator::~ComponentGenerator() = default;

BooleanValue ComponentGenerator::getHidden() const
{
    return hidden_;
}

void ComponentGenerator::setHidden(bool hidden)
{
    hidden_.setValue(hidden);
}

ComponentGenerator::Scope ComponentGenerator::getScope() const
{
    return scope_;
}

void ComponentGenerator::setScope(Scope scope)
{
    scope_ = scope;
}

QString ComponentGenerator::getPhase() const
{
    return phase_;
}

void ComponentGenerator::setPhase(const QString& phase)
{
    phase_ = phase;
}

QSharedPointer<QList<QSharedPointer<Parameter>>> ComponentGenerator::getParameters() const
{
    // The const covers the pointer, not the list: a caller can still append through it, which is
    // how the reader adds parameters.
    return parameters_;
}

ComponentGenerator::ApiType ComponentGenerator::getApiType() const
{
    return apiType_;
}

void ComponentGenerator::setApiType(ApiType apiType)
{
    apiType_ = apiType;
}

QStringList ComponentGenerator::getTransportMethods() const
{
    return transportMethods_;
}

void ComponentGenerator::setTransportMethods(const QStringList& transportMethods)
{
    transportMethods_ = transportMethods;
}

QString ComponentGenerator::getGeneratorExe() const
{
    return generatorExe_;
}

void ComponentGenerator::setGeneratorExe(const QString& generatorExe)
{
    generatorExe_ = generatorExe;
}

QStringList ComponentGenerator::getGroups() const
{
    return groups_;
}

void ComponentGenerator::setGroups(const QStringList& groups)
{
    groups_ = groups;
}
