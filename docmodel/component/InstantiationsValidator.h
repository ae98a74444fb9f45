/*
 * Declares one validator for three kinds of instantiation, with a bool check and a
 * message-collecting check for each. It keeps the services it consults between calls;
 * componentChange is the one method that alters this state, and the checks are const. The finer
 * predicates for names, references and file builders are public too, so a single rule can be
 * tested without running a whole check.
 */
#pragma once

#include "ComponentInstantiation.h"
#include "DesignConfigurationInstantiation.h"
#include "DesignInstantiation.h"

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/ParameterValidator2014.h>

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

// Forward declarations are enough here, as only pointers to these two types appear; the source
// file includes the definitions it needs to call into them.
class FileSet;
class LibraryInterface;

// Judges the component, design and design configuration instantiations of a component.
// A null file set list counts as empty; without a library the document references fail.
class DOCMODEL_EXPORT InstantiationsValidator
{
public:
    InstantiationsValidator(QSharedPointer<ExpressionParser> expressionParser,
                            QSharedPointer<QList<QSharedPointer<FileSet>>> availableFileSets,
                            QSharedPointer<ParameterValidator2014> parameterValidator,
                            LibraryInterface* library);
    virtual ~InstantiationsValidator() = default;

    // Needed when the component's file sets move to another list object; until then, references
    // are judged against the old one.
    void componentChange(QSharedPointer<QList<QSharedPointer<FileSet>>> newFileSets);

    bool validateComponentInstantiation(QSharedPointer<ComponentInstantiation> instantiation) const;
    // The only check that is virtual. An override changes the messages but not the result of
    // validateComponentInstantiation, which doesn't call it.
    virtual void findErrorsInComponentInstantiation(QVector<QString>& errors,
                                                    QSharedPointer<ComponentInstantiation> instantiation,
                                                    const QString& context) const;

    bool validateDesignInstantiation(QSharedPointer<DesignInstantiation> instantiation) const;
    void findErrorsInDesignInstantiation(QVector<QString>& errors, QSharedPointer<DesignInstantiation> instantiation,
                                         const QString& context) const;

    bool validateDesignConfigurationInstantiation(QSharedPointer<DesignConfigurationInstantiation> instantiation) const;
    void findErrorsInDesignConfigurationInstantiation(QVector<QString>& errors,
                                                      QSharedPointer<DesignConfigurationInstantiation> instantiation,
                                                      const QString& context) const;

    bool hasValidName(const QString& name) const;
    bool hasValidDesignReference(QSharedPointer<DesignInstantiation> instantiation) const;
    bool hasValidDesignConfigurationReference(QSharedPointer<DesignConfigurationInstantiation> instantiation) const;
    bool componentInstantiationFileBuildersAreValid(QSharedPointer<ComponentInstantiation> instantiation) const;
    bool componentInstantiationFileSetReferencesAreValid(QSharedPointer<ComponentInstantiation> instantiation) const;
    bool fileBuilderReplaceDefaultFlagsIsValid(QSharedPointer<FileBuilder> builder) const;
    bool fileSetReferenceIsValid(const QString& fileSetReference) const;

private:
    // Covers uniqueness of names, the general parameter rules, presence and usage type.
    bool hasValidModuleParameters(QSharedPointer<ComponentInstantiation> instantiation) const;
    bool moduleParameterHasValidPresence(QSharedPointer<ModuleParameter> parameter) const;
    bool moduleParameterHasValidUsageType(QSharedPointer<ModuleParameter> parameter) const;
    bool hasValidParameters(QSharedPointer<QList<QSharedPointer<Parameter>>> parameters) const;

    // How a referenced document fails: the reference checks of both forms in one place.
    enum class ReferenceState { Missing, InvalidVlnv, NotFound, WrongType, Valid };
    // Returns the first state that applies, with type as the document type that the library must
    // give for the reference.
    ReferenceState referenceState(QSharedPointer<ConfigurableVLNVReference> reference, VLNV::IPXactType type) const;

    void findErrorsInModuleParameters(QVector<QString>& errors, QSharedPointer<ComponentInstantiation> instantiation,
                                      const QString& context) const;
    void findErrorsInFileBuilders(QVector<QString>& errors, QSharedPointer<ComponentInstantiation> instantiation) const;

    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<QList<QSharedPointer<FileSet>>> availableFileSets_;
    // Applied to module parameters as well as to ordinary ones.
    QSharedPointer<ParameterValidator2014> parameterValidator_;
    // Not owned: the defaulted destructor doesn't delete it, so a library that is passed in must
    // outlive the validator's use of it.
    LibraryInterface* library_;
};
