#pragma once

// Documents for the tests of the configuration dock, the active views and the view overrides,
// written into a TestLibrary: a top component acme:ip:core:1.0 whose views A and B lead through
// configurations to the design core.design and whose view C leads to another design, and leaf
// components with one view (reg) and with two (alu).

#include "support/TestLibrary.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/View.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/ViewConfiguration.h>
#include <library/LibraryHandler.h>

#include <QPair>

namespace ConfigurationFixture
{
inline VLNV component(const QString& name)
{
    return VLNV(VLNV::COMPONENT, "acme", "ip", name, "1.0");
}

inline VLNV design(const QString& name)
{
    return VLNV(VLNV::DESIGN, "acme", "ip", name, "1.0");
}

inline VLNV configuration(const QString& name)
{
    return VLNV(VLNV::DESIGNCONFIGURATION, "acme", "ip", name, "1.0");
}

// Plain views, and hierarchical ones given as view name to configuration (or design) VLNV.
inline QSharedPointer<Component> makeComponent(const QString& name, const QStringList& plainViews,
    const QList<QPair<QString, VLNV>>& hierarchicalViews = {})
{
    auto result = QSharedPointer<Component>::create(component(name));
    for (const QString& viewName : plainViews)
    {
        result->getViews()->append(QSharedPointer<View>::create(viewName));
    }
    for (const auto& hierarchical : hierarchicalViews)
    {
        auto view = QSharedPointer<View>::create(hierarchical.first);
        const QString instantiationName = hierarchical.first + "_inst";
        if (hierarchical.second.getType() == VLNV::DESIGN)
        {
            view->setDesignInstantiationRef(instantiationName);
            auto instantiation = QSharedPointer<DesignInstantiation>::create(instantiationName);
            instantiation->setDesignReference(QSharedPointer<ConfigurableVLNVReference>::create(hierarchical.second));
            result->getDesignInstantiations()->append(instantiation);
        }
        else
        {
            view->setDesignConfigurationInstantiationRef(instantiationName);
            auto instantiation = QSharedPointer<DesignConfigurationInstantiation>::create(instantiationName);
            instantiation->setDesignConfigurationReference(
                QSharedPointer<ConfigurableVLNVReference>::create(hierarchical.second));
            result->getDesignConfigurationInstantiations()->append(instantiation);
        }
        result->getViews()->append(view);
    }
    return result;
}

struct Instance
{
    QString name;
    QString componentName;
    QString uuid;
    bool draft = false;
};

inline QSharedPointer<Design> makeDesign(const QString& name, const QList<Instance>& instances)
{
    auto result = QSharedPointer<Design>::create(design(name));
    for (const Instance& instance : instances)
    {
        auto componentInstance = QSharedPointer<ComponentInstance>::create(instance.name,
            QSharedPointer<ConfigurableVLNVReference>::create(component(instance.componentName)));
        componentInstance->setUuid(instance.uuid);
        componentInstance->setDraft(instance.draft);
        result->getComponentInstances()->append(componentInstance);
    }
    return result;
}

// Active views given as instance name to view name.
inline QSharedPointer<DesignConfiguration> makeConfiguration(const QString& name, const QString& designName,
    const QList<QPair<QString, QString>>& activeViews = {})
{
    auto result = QSharedPointer<DesignConfiguration>::create(configuration(name));
    result->setDesignRef(design(designName));
    for (const auto& active : activeViews)
    {
        result->addViewConfiguration(active.first, active.second);
    }
    return result;
}

// The component core with views A, B (both to core.design) and C (to other.design); A gives
// alu_0 the view "rtl", reg_0 none, and names the instance gone_9 that the design lacks; the
// library lacks the component of ghost_0.
inline void writeCore(TestLibrary& library)
{
    library.add(makeComponent("alu", {"rtl", "sim"}));
    library.add(makeComponent("reg", {"rtl"}));
    library.add(makeDesign("core.design",
        {{"alu_0", "alu", "uuid-alu"}, {"reg_0", "reg", "uuid-reg"}, {"ghost_0", "ghost", "uuid-ghost"}}));
    library.add(makeDesign("other.design", {{"reg_9", "reg", "uuid-other"}}));
    library.add(makeConfiguration("core.A.designcfg", "core.design", {{"alu_0", "rtl"}, {"gone_9", "rtl"}}));
    library.add(makeConfiguration("core.B.designcfg", "core.design"));
    library.add(makeConfiguration("core.C.designcfg", "other.design"));
    library.add(makeComponent("core", {}, {{"A", configuration("core.A.designcfg")},
        {"B", configuration("core.B.designcfg")}, {"C", configuration("core.C.designcfg")}}));
}

// The library's current copy of a document.
template <typename T>
QSharedPointer<T> stored(TestLibrary& library, const VLNV& vlnv)
{
    return library.handler()->getModel(vlnv).template dynamicCast<T>();
}
}
