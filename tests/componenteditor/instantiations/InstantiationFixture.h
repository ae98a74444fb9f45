/*
 * Builds a small component with everything an instantiation model needs, in the order in which the
 * parts depend on each other. Tests add instantiations to it, hand its members to a model, and
 * then inspect the same shared objects to see what the model changed.
 */
#pragma once

#include "support/TestLibrary.h"

#include <componenteditor/referenceCounter/ParameterReferenceCounter.h>
#include <docmodel/common/ModuleParameter.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/common/ParameterValidator2014.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/InstantiationsValidator.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ParameterCache.h>

#include <library/LibraryHandler.h>

// A component in a test library with two parameters, one file set and the expression services
// and reference counter a component editor gives its pages.
struct InstantiationFixture
{
    TestLibrary library;
    QSharedPointer<Component> component{new Component(TestLibrary::component("acme.example:ip:timer:1.0"))};
    // Kept as members so that tests can raise and read the usage counts of the very objects stored
    // in the component.
    QSharedPointer<Parameter> width{new Parameter()};
    QSharedPointer<Parameter> depth{new Parameter()};
    QSharedPointer<ParameterFinder> finder;
    QSharedPointer<ExpressionParser> parser;
    QSharedPointer<ExpressionFormatter> formatter;
    QSharedPointer<ParameterReferenceCounter> counter;
    QSharedPointer<InstantiationsValidator> validator;

    // The order matters: the component is filled first, the finder is built over it, the parser,
    // formatter and counter take the finder, and the validator takes the parser. The component
    // enters the library last, when it is complete.
    InstantiationFixture()
    {
        width->setName(QStringLiteral("WIDTH"));
        // Expressions refer to a parameter by this id and not by its name, as in "uuid_width +
        // uuid_width".
        width->setValueId(QStringLiteral("uuid_width"));
        width->setValue(QStringLiteral("8"));
        depth->setName(QStringLiteral("DEPTH"));
        depth->setValueId(QStringLiteral("uuid_depth"));
        depth->setValue(QStringLiteral("4"));
        component->getParameters()->append({width, depth});
        component->getFileSets()->append(QSharedPointer<FileSet>::create(QStringLiteral("rtl")));
        finder.reset(new ParameterCache(component));
        parser.reset(new IPXactSystemVerilogParser(finder));
        formatter.reset(new ExpressionFormatter(finder));
        counter.reset(new ParameterReferenceCounter(finder));
        validator.reset(new InstantiationsValidator(parser, component->getFileSets(),
            QSharedPointer<ParameterValidator2014>(new ParameterValidator2014(parser, component->getChoices())),
            library.handler()));
        library.add(component);
    }

    // The returned pointer is the element in the component's list, so a test can see a model's
    // edits through it. Call it before building a model, since a model gets no notice of the new
    // row.
    QSharedPointer<ComponentInstantiation> addInstantiation(const QString& name)
    {
        auto instantiation = QSharedPointer<ComponentInstantiation>::create(name);
        component->getComponentInstantiations()->append(instantiation);
        return instantiation;
    }

    // The result belongs to no instantiation yet, and ids used in the value do not raise any usage
    // count; the caller has to do both.
    static QSharedPointer<ModuleParameter> moduleParameter(const QString& name, const QString& value)
    {
        auto parameter = QSharedPointer<ModuleParameter>::create();
        parameter->setName(name);
        parameter->setValue(value);
        return parameter;
    }
};
