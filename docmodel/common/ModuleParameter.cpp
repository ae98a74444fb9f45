/*
 * Keeps the data type and usage type in the attribute map inherited from Parameter, so the base
 * class copies them and an empty text removes them, while the presence sits in a member of its
 * own. Assignment therefore needs both steps: the base operator, then isPresent_.
 */
#include "ModuleParameter.h"

ModuleParameter::ModuleParameter() = default;

ModuleParameter& ModuleParameter::operator=(const ModuleParameter& other)
{
    if (this != &other)
    {
        Parameter::operator=(other);
        isPresent_ = other.isPresent_;
    }
    return *this;
}

ModuleParameter::~ModuleParameter() = default;

QString ModuleParameter::getDataType() const { return getAttribute(QStringLiteral("dataType")); }
void ModuleParameter::setDataType(const QString& dataType) { setAttribute(QStringLiteral("dataType"), dataType); }
QString ModuleParameter::getUsageType() const { return getAttribute(QStringLiteral("usageType")); }
void ModuleParameter::setUsageType(const QString& usageType) { setAttribute(QStringLiteral("usageType"), usageType); }

QString ModuleParameter::getIsPresent() const { return isPresent_; }
void ModuleParameter::setIsPresent(const QString& isPresent) { isPresent_ = isPresent; }
