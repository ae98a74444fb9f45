/*
 * Keeps a register definition together with a list of group names that is held by shared pointer
 * and is never null.
 */
#include "AlternateRegister.h"

AlternateRegister::AlternateRegister(const QString& name, const QString& alternateGroup)
    : RegisterDefinition(name),
      alternateGroups_(new QStringList())
{
    if (!alternateGroup.isEmpty())
        alternateGroups_->append(alternateGroup);
}

// Copies the list itself, so that later changes to one register's groups do not show in the other.
AlternateRegister::AlternateRegister(const AlternateRegister& other)
    : RegisterDefinition(other),
      alternateGroups_(new QStringList(*other.alternateGroups_))
{
}

AlternateRegister& AlternateRegister::operator=(const AlternateRegister& other)
{
    if (this != &other)
    {
        RegisterDefinition::operator=(other);
        *alternateGroups_ = *other.alternateGroups_;
    }
    return *this;
}

AlternateRegister::~AlternateRegister() = default;

QSharedPointer<RegisterBase> AlternateRegister::clone()
{
    return QSharedPointer<RegisterBase>(new AlternateRegister(*this));
}

QSharedPointer<QStringList> AlternateRegister::getAlternateGroups() const
{
    return alternateGroups_;
}

void AlternateRegister::setAlternateGroups(QSharedPointer<QStringList> groups)
{
    // Without this test, passing in the held list would empty it.
    if (groups == alternateGroups_)
        return;
    alternateGroups_->clear();
    // Null stands for no groups and becomes a new empty list.
    alternateGroups_ = groups ? groups : QSharedPointer<QStringList>(new QStringList());
}
