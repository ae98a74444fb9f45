/*
 * Stores a language with its strictness, a reference to a design configuration and a list of
 * parameters. Copies get their own reference object and parameter list, so editing a copy leaves
 * the source alone. The getters and setters, by contrast, pass shared pointers: caller and object
 * then work on the same reference or list.
 */
#include "DesignConfigurationInstantiation.h"

#include "ListCopy.h"

namespace
{
// Copies the object behind the pointer, not just the pointer; a null reference gives a null copy.
QSharedPointer<ConfigurableVLNVReference> copyReference(const QSharedPointer<ConfigurableVLNVReference>& reference)
{
    return reference ? QSharedPointer<ConfigurableVLNVReference>::create(*reference)
                     : QSharedPointer<ConfigurableVLNVReference>();
}
}

DesignConfigurationInstantiation::DesignConfigurationInstantiation(const QString& name,
                                                                   const QString& displayName,
                                                                   const QString& description) :
    NameGroup(name, displayName, description),
    Extendable()
{
}

// The parameter list is absent from the initializers because its default in the class already
// creates an empty one, which the body then fills.
DesignConfigurationInstantiation::DesignConfigurationInstantiation(const DesignConfigurationInstantiation& other) :
    NameGroup(other),
    Extendable(other),
    language_(other.language_),
    languageStrict_(other.languageStrict_),
    languageStrictStated_(other.languageStrictStated_),
    designConfigurationReference_(copyReference(other.designConfigurationReference_))
{
    ListCopy::copyInto(other.parameters_, parameters_);
}

DesignConfigurationInstantiation& DesignConfigurationInstantiation::operator=(
    const DesignConfigurationInstantiation& other)
{
    if (this != &other)
    {
        NameGroup::operator=(other);
        Extendable::operator=(other);
        language_ = other.language_;
        languageStrict_ = other.languageStrict_;
        languageStrictStated_ = other.languageStrictStated_;
        // Puts a new object in place of the old, so a pointer fetched before the assignment still
        // shows the former reference and no longer belongs to this instantiation.
        designConfigurationReference_ = copyReference(other.designConfigurationReference_);
        ListCopy::replaceWithCopies(other.parameters_, parameters_);
    }
    return *this;
}

QString DesignConfigurationInstantiation::getLanguage() const
{
    return language_;
}

void DesignConfigurationInstantiation::setLanguage(const QString& language)
{
    language_ = language;
}

bool DesignConfigurationInstantiation::isLangugageStrict() const
{
    return languageStrict_;
}

// Leaves the stated flag as it is; the two are set independently.
void DesignConfigurationInstantiation::setLanguageStrict(bool strict)
{
    languageStrict_ = strict;
}

QSharedPointer<ConfigurableVLNVReference> DesignConfigurationInstantiation::getDesignConfigurationReference() const
{
    return designConfigurationReference_;
}

// Shares the given object without copying it. Null is accepted and is then what the getter
// returns, so callers of the getter must be ready for it.
void DesignConfigurationInstantiation::setDesignConfigurationReference(
    QSharedPointer<ConfigurableVLNVReference> reference)
{
    designConfigurationReference_ = reference;
}

QSharedPointer<QList<QSharedPointer<Parameter>>> DesignConfigurationInstantiation::getParameters() const
{
    return parameters_;
}

// Null becomes a new empty list, so the getter can be dereferenced afterwards. The list held
// before is let go with its contents untouched, and anyone still holding it is cut off from this
// object.
void DesignConfigurationInstantiation::setParameters(QSharedPointer<QList<QSharedPointer<Parameter>>> parameters)
{
    parameters_ = parameters ? parameters : QSharedPointer<QList<QSharedPointer<Parameter>>>::create();
}

bool DesignConfigurationInstantiation::isLanguageStrictnessStated() const { return languageStrictStated_; }

void DesignConfigurationInstantiation::setLanguageStrictnessStated(bool stated) { languageStrictStated_ = stated; }
