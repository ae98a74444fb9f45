/*
 * Holds an API definition whose two lists are created in the constructors and handed out as live
 * shared pointers. ApiDefinitionReader fills them through the getters, which goes past the
 * duplicate check in addDataType. A copy gets its own lists, and clone relies on the copy
 * constructor for the same result.
 */
#include "ApiDefinition.h"

#include "ApiFunction.h"

ApiDefinition::ApiDefinition(const VLNV& vlnv) :
    Document(vlnv),
    dataTypes_(new QStringList()),
    functions_(new FunctionList())
{
}

ApiDefinition::ApiDefinition(const ApiDefinition& other) :
    Document(other),
    language_(other.language_),
    comDefinitionRef_(other.comDefinitionRef_),
    dataTypes_(new QStringList()),
    functions_(new FunctionList())
{
    copyLists(other);
}

ApiDefinition& ApiDefinition::operator=(const ApiDefinition& other)
{
    if (this != &other)
    {
        Document::operator=(other);
        language_ = other.language_;
        comDefinitionRef_ = other.comDefinitionRef_;
        // New lists instead of cleared ones: holders of the old lists keep their contents, and
        // copyLists finds an empty function list to append to.
        dataTypes_.reset(new QStringList());
        functions_.reset(new FunctionList());
        copyLists(other);
    }
    return *this;
}

ApiDefinition::~ApiDefinition() = default;

void ApiDefinition::copyLists(const ApiDefinition& other)
{
    *dataTypes_ = *other.dataTypes_;
    for (const QSharedPointer<ApiFunction>& function : *other.functions_)
    {
        // Copies the function itself, not the pointer, so an edit in the copy does not reach the
        // source. Entries have to be non-null, as they are dereferenced here.
        functions_->append(QSharedPointer<ApiFunction>(new ApiFunction(*function)));
    }
}

QSharedPointer<Document> ApiDefinition::clone() const
{
    return QSharedPointer<Document>(new ApiDefinition(*this));
}

QStringList ApiDefinition::getDependentFiles() const { return QStringList(); }

QList<VLNV> ApiDefinition::getDependentVLNVs() const
{
    QList<VLNV> dependencies;
    if (comDefinitionRef_.isValid())
    {
        dependencies.append(comDefinitionRef_);
    }
    return dependencies;
}

const QString& ApiDefinition::getLanguage() const { return language_; }
void ApiDefinition::setLanguage(const QString& language) { language_ = language; }
const VLNV& ApiDefinition::getComDefinitionRef() const { return comDefinitionRef_; }
void ApiDefinition::setComDefinitionRef(const VLNV& vlnv) { comDefinitionRef_ = vlnv; }

QSharedPointer<QStringList> ApiDefinition::getDataTypes() const { return dataTypes_; }

void ApiDefinition::setDataTypes(const QStringList& types)
{
    // Takes the texts as they are, duplicates included.
    dataTypes_.reset(new QStringList(types));
}

void ApiDefinition::addDataType(const QString& type)
{
    // The comparison is case-sensitive, so "Int" is added beside "int".
    if (!dataTypes_->contains(type))
    {
        dataTypes_->append(type);
    }
}

void ApiDefinition::removeDataType(const QString& type)
{
    dataTypes_->removeOne(type);
}

QSharedPointer<ApiDefinition::FunctionList> ApiDefinition::getFunctions() const { return functions_; }

// Empties the live list, so holders of the pointer from getFunctions see it emptied too, unlike
// setDataTypes, which puts in a new list.
void ApiDefinition::removeFunctions() { functions_->clear(); }
