/*
 * Declares the instantiation that ties a named entry of a component to a design configuration,
 * with a language and parameters beside it. The reference and the parameter list are created
 * together with the object, so a fresh instantiation can be filled through its getters without
 * calling a setter first. Copy and assignment are written by hand because the generated ones would
 * share both objects between source and copy.
 */
#pragma once

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Extendable.h>
#include <docmodel/common/NameGroup.h>
#include <docmodel/common/Parameter.h>

#include <QList>
#include <QSharedPointer>
#include <QString>

// Refers to the design configuration document of a hierarchical component.
class DOCMODEL_EXPORT DesignConfigurationInstantiation : public NameGroup, public Extendable
{
public:
    // With defaults on all three arguments this also serves as the default constructor; explicit
    // stops a lone QString from turning into an instantiation.
    explicit DesignConfigurationInstantiation(const QString& name = QString(),
                                              const QString& displayName = QString(),
                                              const QString& description = QString());
    DesignConfigurationInstantiation(const DesignConfigurationInstantiation& other);
    DesignConfigurationInstantiation& operator=(const DesignConfigurationInstantiation& other);
    ~DesignConfigurationInstantiation() override = default;

    QString getLanguage() const;
    void setLanguage(const QString& language);
    bool isLangugageStrict() const;
    void setLanguageStrict(bool strict);
    // Whether the file stated the flag false: it is written back as stated while it stays false.
    bool isLanguageStrictnessStated() const;
    void setLanguageStrictnessStated(bool stated);

    // The pointer is shared with the object, so changes made through it take effect here.
    QSharedPointer<ConfigurableVLNVReference> getDesignConfigurationReference() const;
    void setDesignConfigurationReference(QSharedPointer<ConfigurableVLNVReference> reference);

    QSharedPointer<QList<QSharedPointer<Parameter>>> getParameters() const;
    void setParameters(QSharedPointer<QList<QSharedPointer<Parameter>>> parameters);


private:
    QString language_;
    bool languageStrict_ = false;
    bool languageStrictStated_ = false;
    QSharedPointer<ConfigurableVLNVReference> designConfigurationReference_ =
        QSharedPointer<ConfigurableVLNVReference>::create();
    // Runs before the body of any constructor that does not initialize the list itself; the copy
    // constructor relies on it.
    QSharedPointer<QList<QSharedPointer<Parameter>>> parameters_ =
        QSharedPointer<QList<QSharedPointer<Parameter>>>::create();
};
