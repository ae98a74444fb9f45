/*
 * Holds the transfer types and properties of a COM definition in two lists behind shared pointers.
 * The getters hand out the live lists, so a caller's edits change the document directly. The set
 * methods and the assignment install new lists instead, and a pointer fetched earlier then keeps
 * showing the old one. Copies and clones get their own lists and property objects.
 */
#include "ComDefinition.h"

#include "ComProperty.h"

ComDefinition::ComDefinition(const VLNV& vlnv) :
    Document(vlnv),
    transferTypes_(new QStringList()),
    properties_(new PropertyList())
{
}

ComDefinition::ComDefinition(const ComDefinition& other) :
    Document(other),
    transferTypes_(new QStringList()),
    properties_(new PropertyList())
{
    copyLists(other);
}

ComDefinition& ComDefinition::operator=(const ComDefinition& other)
{
    // Assigning an object to itself would otherwise replace its lists with empty ones before
    // copying from them.
    if (this != &other)
    {
        Document::operator=(other);
        transferTypes_.reset(new QStringList());
        properties_.reset(new PropertyList());
        copyLists(other);
    }
    return *this;
}

ComDefinition::~ComDefinition() = default;

void ComDefinition::copyLists(const ComDefinition& other)
{
    *transferTypes_ = *other.transferTypes_;
    for (const QSharedPointer<ComProperty>& property : *other.properties_)
    {
        // Copies the object, not the pointer, so that editing a property in one document leaves
        // the other unchanged.
        properties_->append(QSharedPointer<ComProperty>(new ComProperty(*property)));
    }
}

QSharedPointer<Document> ComDefinition::clone() const
{
    return QSharedPointer<Document>(new ComDefinition(*this));
}

QStringList ComDefinition::getDependentFiles() const { return QStringList(); }

QList<VLNV> ComDefinition::getDependentVLNVs() const { return QList<VLNV>(); }

QSharedPointer<QStringList> ComDefinition::getTransferTypes() const { return transferTypes_; }

void ComDefinition::setTransferTypes(const QStringList& types)
{
    transferTypes_.reset(new QStringList(types));
}

void ComDefinition::addTransferType(const QString& type)
{
    if (!transferTypes_->contains(type))
    {
        transferTypes_->append(type);
    }
}

void ComDefinition::removeTransferType(const QString& type)
{
    // Removes every occurrence, since setTransferTypes() doesn't filter duplicates as
    // addTransferType() does.
    transferTypes_->removeAll(type);
}

QSharedPointer<ComDefinition::PropertyList> ComDefinition::getProperties() const { return properties_; }

void ComDefinition::setProperties(const PropertyList& properties)
{
    // Copies only the pointers: the property objects stay shared with the caller's list.
    properties_.reset(new PropertyList(properties));
}

void ComDefinition::addProperty(QSharedPointer<ComProperty> property)
{
    properties_->append(property);
}

void ComDefinition::removeProperty(const QString& name)
{
    for (int i = 0; i < properties_->size(); ++i)
    {
        if (properties_->at(i)->name() == name)
        {
            properties_->removeAt(i);
            // Only the first property of that name goes; addProperty() doesn't prevent duplicates.
            // An unknown name changes nothing.
            return;
        }
    }
}
