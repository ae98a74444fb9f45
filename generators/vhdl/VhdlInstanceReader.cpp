/*
 * Turns the component instances of the design into the instance, declaration and resolver tables
 * that the generator writes from. Each instance passes a library check, gets a declaration shared
 * by all instances of the same VLNV, then a resolver for its own values, a check of its port
 * ranges and finally its generic map. Results and failure flags go straight into the generator, so
 * its design, library, top resolver and top generics have to be in place before read is called.
 */
#include "VhdlInstanceReader.h"

#include "VhdlComponentDeclaration.h"
#include "VhdlComponentInstance.h"
#include "VhdlDeclarationBuilder.h"
#include "VhdlDeclarativeRegion.h"
#include "VhdlGeneral.h"
#include "VhdlGenerator2.h"
#include "VhdlGeneric.h"
#include "VhdlPort.h"
#include "VhdlValueResolver.h"

#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/Model.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <expressions/ComponentInstanceParameterFinder.h>
#include <expressions/ComponentParameterFinder.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/ExpressionFormatterFactoryImplementation.h>
#include <expressions/MultipleParameterFinder.h>

#include <algorithm>
#include <memory>

// Holds a reference and no copy, so the generator must outlive the reader.
VhdlInstanceReader::VhdlInstanceReader(VhdlGenerator2& generator) : generator_(generator)
{
}

// An instance that cannot be read is skipped with no entry in the tables, and the loop goes on, so
// one run reports the problems of all instances.
void VhdlInstanceReader::read()
{
    for (const QSharedPointer<ComponentInstance>& componentInstance : *generator_.design->getComponentInstances())
    {
        const QSharedPointer<ConfigurableVLNVReference> reference = componentInstance->getComponentRef();
        // An instance without a component reference gets an empty VLNV, which takes the same
        // library check instead of dereferencing null.
        const VLNV vlnv = reference ? VLNV(*reference) : VLNV();
        const VLNV::IPXactType type = generator_.library->getDocumentType(vlnv);
        if (type == VLNV::INVALID)
        {
            emit generator_.errorMessage(VhdlGenerator2::tr("Component %1 referenced in design %2 was not found in "
                "library.").arg(vlnv.toString(), generator_.design->getVlnv().toString()));
            continue;
        }
        if (type != VLNV::COMPONENT)
        {
            emit generator_.errorMessage(
                VhdlGenerator2::tr("VLNV %1 does not belong to a component.").arg(vlnv.toString()));
            continue;
        }

        const QSharedPointer<DesignConfiguration> configuration = generator_.designConfiguration;
        // Without a design configuration the view name is empty; it is still handed on to the
        // declaration, the instance and the search for an instantiation.
        const QString activeView =
            configuration ? configuration->getActiveView(componentInstance->getInstanceName()) : QString();
        const QSharedPointer<VhdlComponentDeclaration> declaration = declarationFor(vlnv, activeView);
        if (!declaration)
        {
            continue;
        }
        const QSharedPointer<Component> component = declaration->getComponent();

        // The instance receives a plain pointer to the declaration; the entry in
        // componentDeclarations is what keeps that object alive after this pass of the loop.
        QSharedPointer<VhdlComponentInstance> instance = QSharedPointer<VhdlComponentInstance>::create(&generator_,
            declaration.data(), componentInstance->getInstanceName(), activeView, componentInstance->getDescription());
        QObject::connect(instance.data(), &VhdlComponentInstance::noticeMessage, &generator_,
            &VhdlGenerator2::noticeMessage, Qt::UniqueConnection);
        QObject::connect(instance.data(), &VhdlComponentInstance::errorMessage, &generator_,
            &VhdlGenerator2::errorMessage, Qt::UniqueConnection);

        const QSharedPointer<ComponentInstantiation> instantiation =
            component->getModel()->findComponentInstantiation(activeView);
        // A view without a component instantiation adds no libraries. Names are appended as they
        // come, so two instances that use one file set add its libraries twice.
        if (instantiation)
        {
            for (const QString& fileSetName : *instantiation->getFileSetReferences())
            {
                const QSharedPointer<FileSet> fileSet = component->getFileSet(fileSetName);
                if (fileSet)
                {
                    generator_.libraries.append(fileSet->getVhdlLibraryNames());
                }
            }
        }

        // The ranges are judged by the values the design gives, so that one that no VHDL holds
        // ends the run.
        const QSharedPointer<VhdlValueResolver> resolver = resolverFor(componentInstance, component);
        // Has to be stored before configureGenerics runs, because that method and its helpers
        // fetch the resolver through resolverOf rather than take it as an argument.
        generator_.instanceResolvers_.insert(componentInstance->getInstanceName(), resolver);
        if (!hasIndexableRanges(instance, *resolver))
        {
            generator_.unwritable_ = true;
        }

        // The widths of the instance's ports and signals are those of the values the file gives
        // it: where a value is left out, the component's own stands.
        const QStringList unwritten = configureGenerics(instance, componentInstance);
        if (!unwritten.isEmpty())
        {
            // Replaces the entry stored above. If a setting of 16 yields no writable value and the
            // generic's default is 8, the file leaves the generic at 8, so widths must be worked
            // out without the 16.
            generator_.instanceResolvers_.insert(componentInstance->getInstanceName(),
                resolverFor(componentInstance, component, unwritten));
        }
        declaration->addInstantiation(instance);
        generator_.instances.insert(componentInstance->getInstanceName(), instance);
    }
}

// Returns the stored declaration of the VLNV or builds it on first use. Null means that the
// component could not be read or cannot be written as VHDL; null is not stored, so the next
// instance of that VLNV goes through the checks again.
QSharedPointer<VhdlComponentDeclaration> VhdlInstanceReader::declarationFor(const VLNV& vlnv, const QString& activeView)
{
    QSharedPointer<VhdlComponentDeclaration> declaration = generator_.componentDeclarations.value(vlnv);
    if (declaration)
    {
        return declaration;
    }
    const QSharedPointer<Component> component = generator_.library->getModel(vlnv).dynamicCast<Component>();
    if (!component)
    {
        emit generator_.errorMessage(VhdlGenerator2::tr("Component %1 referenced in design %2 could not be read.")
            .arg(vlnv.toString(), generator_.design->getVlnv().toString()));
        return declaration;
    }
    if (!generator_.isWritableAsVhdl(*component))
    {
        generator_.unwritable_ = true;
        return declaration;
    }
    // The first instance's view chooses the generics that the declaration declares.
    declaration = QSharedPointer<VhdlComponentDeclaration>::create(component, activeView);
    // This resolver sees the component's own parameters and no instance's settings, because one
    // declaration serves instances with different values.
    VhdlValueResolver resolver(QSharedPointer<ComponentParameterFinder>::create(component));
    QObject::connect(&resolver, &VhdlValueResolver::errorMessage, &generator_, &VhdlGenerator2::errorMessage);
    VhdlDeclarativeRegion names(vlnv.toString());
    QObject::connect(&names, &VhdlDeclarativeRegion::noticeMessage, &generator_, &VhdlGenerator2::noticeMessage);
    QObject::connect(&names, &VhdlDeclarativeRegion::errorMessage, &generator_, &VhdlGenerator2::errorMessage);
    VhdlDeclarationBuilder builder(resolver, vlnv.toString(), names);
    QObject::connect(&builder, &VhdlDeclarationBuilder::errorMessage, &generator_, &VhdlGenerator2::errorMessage);
    // A failed declaration is still stored and returned, so its instances are read like the
    // others; unwritable_ stops the file, and the set lets hasIndexableRanges reject those
    // instances.
    if (!builder.declare(declaration->generics(), declaration->ports()))
    {
        generator_.unwritable_ = true;
        unheldDeclarations_.insert(declaration.data());
    }
    // The flag can fall but never rise again here: one declaration with an unwritable name decides
    // for the whole run, whatever later ones give.
    generator_.declarationNamesWritable_ = names.isWritable() && generator_.declarationNamesWritable_;
    generator_.addTypeDefinitions(*component, vhdlViewNames(*component, activeView));
    generator_.componentDeclarations.insert(vlnv, declaration);
    return declaration;
}

// What the instance takes from the top component's parameters resolves through the top.
QSharedPointer<VhdlValueResolver> VhdlInstanceReader::resolverFor(QSharedPointer<ComponentInstance> componentInstance,
    QSharedPointer<Component> component, const QStringList& leftOut)
{
    QSharedPointer<ComponentInstance> given = componentInstance;
    if (!leftOut.isEmpty())
    {
        // The settings are taken out of a new instance object, and the finder below reads that one
        // in place of the instance passed in.
        given = QSharedPointer<ComponentInstance>::create(*componentInstance);
        QList<QSharedPointer<ConfigurableElementValue>>& values = *given->getConfigurableElementValues();
        // remove_if only moves the kept values to the front, and erase then cuts off the rest:
        // with A left out, the settings A, B, C become B, C.
        values.erase(std::remove_if(values.begin(), values.end(),
                         [&leftOut](const QSharedPointer<ConfigurableElementValue>& value) {
                             return leftOut.contains(value->getReferenceId());
                         }),
            values.end());
    }
    QSharedPointer<MultipleParameterFinder> finder = QSharedPointer<MultipleParameterFinder>::create();
    finder->addFinder(QSharedPointer<ComponentInstanceParameterFinder>::create(given, component));
    finder->addFinder(generator_.topResolver_->finder());
    const QSharedPointer<VhdlValueResolver> resolver = QSharedPointer<VhdlValueResolver>::create(finder);
    QObject::connect(resolver.data(), &VhdlValueResolver::errorMessage, &generator_, &VhdlGenerator2::errorMessage);
    return resolver;
}

bool VhdlInstanceReader::hasIndexableRanges(QSharedPointer<VhdlComponentInstance> instance,
    VhdlValueResolver& resolver)
{
    // The ports of such a declaration already failed as a whole, so they are not judged again for
    // each instance.
    if (unheldDeclarations_.contains(instance->declaration()))
    {
        return false;
    }
    bool indexable = true;
    for (const QSharedPointer<VhdlPort>& port : instance->declaration()->ports())
    {
        // The call stands left of && so that it runs for every port: with the second of three
        // ports failing, the third is still checked, and the result stays false. Swapping the
        // operands would end the checks at the first failure.
        indexable = resolver.isIndexable(port->getLeftBound(), port->getRightBound(),
            VhdlGenerator2::tr("port %1 of instance %2").arg(port->getName(), instance->getName())) && indexable;
    }
    return indexable;
}

// Fills the generic map from the instance's settings and returns the ids of those that the file
// leaves out in favour of defaults. A setting may name a generic itself, feed generics whose
// values are computed from it, or reach none; the three cases are handled in that order.
QStringList VhdlInstanceReader::configureGenerics(QSharedPointer<VhdlComponentInstance> instance,
    QSharedPointer<ComponentInstance> componentInstance)
{
    const QSharedPointer<Component> component = instance->componentModel();
    VhdlValueResolver& resolver = generator_.resolverOf(instance);
    const QMap<QString, QSharedPointer<VhdlGeneric>>& generics = instance->declaration()->generics();
    const QString owner = VhdlGenerator2::tr("instance %1").arg(instance->getName());
    ExpressionFormatterFactoryImplementation factory;
    // The factory hands over a plain pointer, which the unique_ptr deletes on return.
    const std::unique_ptr<ExpressionFormatter> formatter(factory.makeExpressionFormatter(component));
    QStringList unwritten;
    for (const QSharedPointer<ConfigurableElementValue>& value : *componentInstance->getConfigurableElementValues())
    {
        const QString id = value->getReferenceId();
        const QString direct = VhdlDeclarationBuilder::genericFor(id, generics, resolver);
        if (!direct.isEmpty())
        {
            const VhdlGeneric& generic = *generics.value(direct);
            const QString mapped = genericMapValue(value->getConfigurableValue(), generic, instance, owner);
            instance->addGenericMap(direct, mapped);
            // The empty association just added is removed by completeGenerics. The id is listed
            // only if a default exists to take over; otherwise a zero value may be written
            // instead.
            if (mapped.isEmpty() && !generic.getDefaultValue().isEmpty())
            {
                unwritten.append(id);
            }
            continue;
        }
        // A setting of a component parameter reaches the generics whose values use it.
        bool reachesGeneric = false;
        // Stays true only while every generic reached so far has no written value but has a
        // default. If one of two generics gets a value, the setting still shapes the file and must
        // stay in the resolver; a setting that reaches no generic counts as left out.
        bool leftToDefaults = true;
        for (const QSharedPointer<VhdlGeneric>& generic : generics)
        {
            if (!resolver.dependsOn(generic->getValueExpression(), id))
            {
                continue;
            }
            reachesGeneric = true;
            // The instance's resolver already knows the setting: for an integer generic whose
            // value is W * 2, an instance that sets W to 16 maps 32.
            const QString mapped = resolver.literal(generic->getValueExpression(), generic->getType(),
                VhdlDeclarationBuilder::typeWidth(*generic, generics, resolver), genericOwner(*generic, owner),
                generic->getDefaultValue());
            leftToDefaults = leftToDefaults && mapped.isEmpty() && !generic->getDefaultValue().isEmpty();
            // Two settings can reach the same generic, and both passes compute the same literal,
            // so the second adds nothing. A missing entry reads as empty, so an empty result adds
            // none either.
            if (instance->genericMap().value(generic->getName()) != mapped)
            {
                instance->addGenericMap(generic->getName(), mapped);
            }
        }
        if (!reachesGeneric)
        {
            // Stored under the parameter's readable name instead of its id, so that the message
            // about undeclared generics below can show it.
            instance->addGenericMap(formatter->replaceIdsWithNames(id), value->getConfigurableValue());
        }
        if (leftToDefaults)
        {
            unwritten.append(id);
        }
    }
    for (const QString& undeclared : instance->undeclaredGenerics())
    {
        emit generator_.errorMessage(VhdlGenerator2::tr("The instance %1 sets %2, which component %3 does not "
            "declare as a generic; the value is not written.")
            .arg(instance->getName(), undeclared, instance->componentModelVLNV().toString()));
    }
    // Must follow the loop over the settings, since a generic still empty at this point is taken
    // to have no value.
    completeGenerics(instance);
    return unwritten;
}

// Afterwards each declared generic has a value in the map, relies on its default, or has been
// reported as having neither. The loop walks the declaration's generics and changes only the
// instance's map, so removals do not disturb it.
void VhdlInstanceReader::completeGenerics(QSharedPointer<VhdlComponentInstance> instance)
{
    const QMap<QString, QSharedPointer<VhdlGeneric>>& generics = instance->declaration()->generics();
    for (const QSharedPointer<VhdlGeneric>& generic : generics)
    {
        // A generic that no setting touched also reads as empty here, so it is handled like one
        // whose setting gave no value.
        if (!instance->genericMap().value(generic->getName()).isEmpty())
        {
            continue;
        }
        // An empty association is no VHDL: the declaration's default stands in for it.
        instance->removeGenericMap(generic->getName());
        if (!generic->getDefaultValue().isEmpty())
        {
            continue;
        }
        const QString zero = vhdlZeroLiteral(generic->getType(),
            VhdlDeclarationBuilder::typeWidth(*generic, generics, generator_.resolverOf(instance)));
        // With no zero literal for the type, the generic is left without an association and only
        // the message tells of it.
        if (zero.isEmpty())
        {
            emit generator_.errorMessage(
                VhdlGenerator2::tr("Generic %1 of instance %2 has neither a value nor a default.")
                .arg(generic->getName(), instance->getName()));
            continue;
        }
        emit generator_.errorMessage(
            VhdlGenerator2::tr("Generic %1 of instance %2 has neither a value nor a default; it is given %3.")
            .arg(generic->getName(), instance->getName(), zero));
        instance->addGenericMap(generic->getName(), zero);
    }
}

// A value without one leaves the declaration's default, which the message names with the generic.
QString VhdlInstanceReader::genericOwner(const VhdlGeneric& generic, const QString& instanceOwner)
{
    // With the owner "instance cpu_0" and a generic WIDTH, the untranslated text is "generic WIDTH
    // of instance cpu_0".
    return VhdlGenerator2::tr("generic %1 of %2").arg(generic.getName(), instanceOwner);
}

// Prefers an expression over a fixed number: if the value is a top parameter plus 1 and that
// generic is declared as WIDTH, the map holds WIDTH + 1 and follows whatever the top entity is
// given. Other values are resolved to a literal.
QString VhdlInstanceReader::genericMapValue(const QString& value, const VhdlGeneric& generic,
    QSharedPointer<VhdlComponentInstance> instance, const QString& owner)
{
    static const QStringList numericTypes = {QStringLiteral("integer"), QStringLiteral("natural"),
        QStringLiteral("positive"), QStringLiteral("real")};
    VhdlValueResolver& resolver = generator_.resolverOf(instance);
    QMap<QString, QString> genericNames;
    for (const QSharedPointer<VhdlGeneric>& topGeneric : qAsConst(generator_.topGenerics))
    {
        // Values refer to parameters by id, while the file must use the name that the entity
        // declares, so the table leads from one to the other.
        genericNames.insert(topGeneric->getParameterId(), topGeneric->getVhdlLegalName());
    }
    // VHDL ignores case in type names, hence the comparison. A value that refers to the
    // instantiated component's own parameters cannot stay an expression, because those names are
    // not visible in the enclosing architecture.
    if (numericTypes.contains(vhdlTypeMark(generic.getType()), Qt::CaseInsensitive) &&
        VhdlValueResolver::idsIn(value, ComponentParameterFinder(instance->componentModel())).isEmpty())
    {
        // The entity's own generics are visible in the architecture by the names it declares.
        const QString named = VhdlValueResolver::vhdlExpression(value, genericNames);
        // An empty result means that no VHDL expression came out, and the value goes on to the
        // literal below.
        if (!named.isEmpty())
        {
            return named;
        }
    }
    const int width =
        VhdlDeclarationBuilder::typeWidth(generic, instance->declaration()->generics(), resolver);
    return resolver.literal(value, generic.getType(), width, genericOwner(generic, owner), generic.getDefaultValue());
}
