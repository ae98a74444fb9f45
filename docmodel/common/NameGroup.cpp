/*
 * Stores three independent strings without trimming or checking them; the default constructor
 * leaves all three empty. NameGroupReader fills them and NameGroupWriter writes them out, and both
 * treat an empty display name or description as absent.
 */
#include "NameGroup.h"

NameGroup::NameGroup() = default;

NameGroup::NameGroup(const QString& name, const QString& displayName, const QString& description) :
    name_(name),
    displayName_(displayName),
    description_(description)
{
}

NameGroup::~NameGroup() = default;

QString NameGroup::name() const { return name_; }
void NameGroup::setName(const QString& name) { name_ = name; }

QString NameGroup::displayName() const { return displayName_; }
void NameGroup::setDisplayName(const QString& displayName) { displayName_ = displayName; }

QString NameGroup::description() const { return description_; }
void NameGroup::setDescription(const QString& description) { description_ = description; }
