#pragma once

// A component whose parameters cover what the instance dock tells apart: a configurable one, an
// immediate one, one with a choice, an array with a choice, and a view whose instantiation has a
// parameter and a module parameter; an instance "u0" of it that configures its own parameter and
// an id the component lacks, and a view configuration that configures the module parameter.

#include <docmodel/common/Choice.h>
#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/Enumeration.h>
#include <docmodel/common/ModuleParameter.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/View.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/ViewConfiguration.h>

#include <QMap>

namespace InstanceFixture
{
using Values = QMap<QString, QString>;

template <typename T = Parameter>
QSharedPointer<T> parameter(const QString& name, const QString& id, const QString& value,
    const QString& resolve = QStringLiteral("user"))
{
    auto result = QSharedPointer<T>::create();
    result->setName(name);
    result->setValueId(id);
    result->setValue(value);
    result->setValueResolve(resolve);
    return result;
}

inline QSharedPointer<Component> component()
{
    auto result = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "leaf", "1.0"));
    result->getParameters()->append(parameter("width", "uuid_w", "8"));
    result->getParameters()->append(parameter("depth", "uuid_d", "4", "immediate"));
    auto mode = parameter("mode", "uuid_m", "1");
    mode->setChoiceRef("modes");
    result->getParameters()->append(mode);
    auto table = parameter("table", "uuid_t", "{1,2}");
    table->setChoiceRef("modes");
    table->setAttribute("corvena:arrayLeft", "1");
    table->setAttribute("corvena:arrayRight", "0");
    result->getParameters()->append(table);

    auto choice = QSharedPointer<Choice>::create();
    choice->setName("modes");
    auto fast = QSharedPointer<Enumeration>::create();
    fast->setValue("1");
    fast->setText("fast");
    auto plain = QSharedPointer<Enumeration>::create();
    plain->setValue("2");
    choice->enumerations()->append(fast);
    choice->enumerations()->append(plain);
    result->getChoices()->append(choice);

    auto view = QSharedPointer<View>::create("rtl");
    view->setComponentInstantiationRef("rtl_inst");
    result->getViews()->append(view);
    auto instantiation = QSharedPointer<ComponentInstantiation>::create("rtl_inst");
    instantiation->getParameters()->append(parameter("vp", "uuid_vp", "3"));
    instantiation->getModuleParameters()->append(parameter<ModuleParameter>("mp", "uuid_mp", "5"));
    result->getComponentInstantiations()->append(instantiation);
    return result;
}

inline QSharedPointer<ComponentInstance> instance(const QMap<QString, QString>& values)
{
    auto result = QSharedPointer<ComponentInstance>::create("u0",
        QSharedPointer<ConfigurableVLNVReference>::create(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "leaf", "1.0")));
    for (auto value = values.cbegin(); value != values.cend(); ++value)
    {
        result->getConfigurableElementValues()->append(
            QSharedPointer<ConfigurableElementValue>::create(value.value(), value.key()));
    }
    return result;
}

inline QMap<QString, QString> valuesOf(const QList<QSharedPointer<ConfigurableElementValue>>& values)
{
    QMap<QString, QString> result;
    for (const QSharedPointer<ConfigurableElementValue>& value : values)
    {
        result.insert(value->getReferenceId(), value->getConfigurableValue());
    }
    return result;
}

// A configuration that gives "u0" the view "rtl" and a value for the module parameter.
inline QSharedPointer<DesignConfiguration> configuration()
{
    auto result = QSharedPointer<DesignConfiguration>::create();
    result->addViewConfiguration("u0", "rtl");
    result->getViewConfiguration("u0")->getViewConfigurableElements()->append(
        QSharedPointer<ConfigurableElementValue>::create("9", "uuid_mp"));
    return result;
}
}
