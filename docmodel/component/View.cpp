/*
 * Gives a view value semantics: a copied view gets its own identifier objects, while its other
 * fields are copied one by one. The identifier list is created together with the view and handed
 * out as a shared pointer, so a caller that edits the list edits the view. Instantiation
 * references are plain names that are not looked up here, and an empty string stands for no
 * reference.
 */
#include "View.h"

// Empty parts keep their place: a language of "VHDL" with no tool or vendor part gives "VHDL::".
QString View::EnvironmentIdentifier::toString() const
{
    return language + QLatin1Char(':') + tool + QLatin1Char(':') + vendorSpecific;
}

View::View(const QString& name, const QString& displayName, const QString& description) :
    NameGroup(name, displayName, description)
{
}

// envIdentifiers_ is left out of the initializer list on purpose of its default initializer, which
// creates a fresh list before the body fills it.
View::View(const View& other) :
    NameGroup(other),
    isPresent_(other.isPresent_),
    componentInstantiationRef_(other.componentInstantiationRef_),
    designInstantiationRef_(other.designInstantiationRef_),
    designConfigurationInstantiationRef_(other.designConfigurationInstantiationRef_),
    retained_(other.retained_)
{
    copyIdentifiers(other);
}

View& View::operator=(const View& other)
{
    // Without this test a self-assignment would clear the identifiers before they could be copied.
    if (this != &other)
    {
        NameGroup::operator=(other);
        isPresent_ = other.isPresent_;
        componentInstantiationRef_ = other.componentInstantiationRef_;
        designInstantiationRef_ = other.designInstantiationRef_;
        designConfigurationInstantiationRef_ = other.designConfigurationInstantiationRef_;
        retained_ = other.retained_;
        // The list is emptied and refilled in place, so holders of the pointer from
        // getEnvIdentifiers see the new content.
        envIdentifiers_->clear();
        copyIdentifiers(other);
    }
    return *this;
}

// Appends to the present list, so an assignment has to clear it first. Null entries are dropped.
void View::copyIdentifiers(const View& other)
{
    for (const auto& identifier : *other.envIdentifiers_)
    {
        if (identifier)
            envIdentifiers_->append(QSharedPointer<EnvironmentIdentifier>::create(*identifier));
    }
}

QString View::getIsPresent() const
{
    return isPresent_;
}

void View::setIsPresent(const QString& isPresent)
{
    isPresent_ = isPresent;
}

QSharedPointer<QList<QSharedPointer<View::EnvironmentIdentifier>>> View::getEnvIdentifiers() const
{
    return envIdentifiers_;
}

void View::addEnvIdentifier(QSharedPointer<EnvironmentIdentifier> identifier)
{
    envIdentifiers_->append(identifier);
}

// A null identifier is never found, even when the list holds a null entry.
bool View::hasEnvIdentifier(QSharedPointer<EnvironmentIdentifier> identifier) const
{
    if (!identifier)
        return false;

    for (const auto& listed : *envIdentifiers_)
    {
        if (listed && listed->language == identifier->language && listed->tool == identifier->tool &&
            listed->vendorSpecific == identifier->vendorSpecific)
            return true;
    }
    return false;
}

QString View::getComponentInstantiationRef() const
{
    return componentInstantiationRef_;
}

void View::setComponentInstantiationRef(const QString& reference)
{
    componentInstantiationRef_ = reference;
}

QString View::getDesignInstantiationRef() const
{
    return designInstantiationRef_;
}

void View::setDesignInstantiationRef(const QString& reference)
{
    designInstantiationRef_ = reference;
}

QString View::getDesignConfigurationInstantiationRef() const
{
    return designConfigurationInstantiationRef_;
}

void View::setDesignConfigurationInstantiationRef(const QString& reference)
{
    designConfigurationInstantiationRef_ = reference;
}

// The component instantiation reference does not count here.
bool View::isHierarchical() const
{
    return !designInstantiationRef_.isEmpty() || !designConfigurationInstantiationRef_.isEmpty();
}

RetainedElements& View::getRetainedElements() { return retained_; }

const RetainedElements& View::getRetainedElements() const { return retained_; }
