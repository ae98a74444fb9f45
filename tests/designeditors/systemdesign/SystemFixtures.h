/*
 * Makes small components, instances and SW interfaces in memory, and supplies a column and a
 * top-level endpoint simple enough for item tests to create directly. The instance makers take a
 * component but keep only its VLNV, so a test passes the component itself along where it is
 * needed. Interfaces made without a type share a default one, which lets a test vary a single
 * property and leave the rest equal.
 */
#pragma once

#include <designeditors/framework/GraphicsColumn.h>
#include <designeditors/systemdesign/HWMappingItem.h>
#include <designeditors/systemdesign/SWComponentItem.h>
#include <designeditors/systemdesign/SWConnectionEndpoint.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Cpu.h>
#include <docmodel/component/View.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/designconfiguration/ApiInterface.h>
#include <docmodel/designconfiguration/ColumnDesc.h>
#include <docmodel/designconfiguration/ComInterface.h>
#include <docmodel/designconfiguration/SWInstance.h>

#include <QSharedPointer>

// Small models and stand-ins of the system item tests.
namespace SystemFixtures
{
// The default name gives API interfaces one common type; a test that needs differing types passes
// another name.
inline VLNV apiType(const QString& name = QStringLiteral("uart.api"))
{
    return VLNV(VLNV::APIDEFINITION, "corvena.org", "sw", name, "1.0");
}

// Even with the same name this never equals an apiType, because the VLNV's document type differs.
inline VLNV comType(const QString& name = QStringLiteral("stream.com"))
{
    return VLNV(VLNV::COMDEFINITION, "corvena.org", "sw", name, "1.0");
}

// The direction has no default, so each test states which side provides and which requires.
inline QSharedPointer<ApiInterface> api(const QString& name, DependencyDirection direction,
    const VLNV& type = apiType())
{
    auto result = QSharedPointer<ApiInterface>::create();
    result->setName(name);
    result->setDependencyDirection(direction);
    result->setApiType(type);
    return result;
}

// Transfer type and COM type are separate arguments, so a test can make two interfaces differ in
// one and agree in the other.
inline QSharedPointer<ComInterface> com(const QString& name, DirectionTypes::Direction direction,
    const QString& transferType = QStringLiteral("int"), const VLNV& type = comType())
{
    auto result = QSharedPointer<ComInterface>::create();
    result->setName(name);
    result->setDirection(direction);
    result->setTransferType(transferType);
    result->setComType(type);
    return result;
}

// A component of the name; an empty name gives a draft component without a valid VLNV.
inline QSharedPointer<Component> component(const QString& name = QStringLiteral("driver"))
{
    if (name.isEmpty())
    {
        return QSharedPointer<Component>::create();
    }
    return QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "sw", name, "1.0"));
}

// Adds one CPU to what component() makes and sets nothing else: the implementation is left as
// created, unlike the "core" of the design fixtures. An empty name gives a draft with a CPU.
inline QSharedPointer<Component> cpu(const QString& name = QStringLiteral("core"))
{
    auto result = component(name);
    result->getCpus()->append(QSharedPointer<Cpu>::create(QStringLiteral("cpu0")));
    return result;
}

// The reference is built from the VLNV alone, so a draft component yields an instance with an
// invalid reference.
inline QSharedPointer<SWInstance> swInstance(const QSharedPointer<Component>& of, const QString& name = "sw0")
{
    auto result = QSharedPointer<SWInstance>::create();
    result->setInstanceName(name);
    result->setComponentRef(QSharedPointer<ConfigurableVLNVReference>::create(of->getVlnv()));
    return result;
}

// Sets no UUID, unlike addHW; a test that maps SW onto this instance has to see to that itself.
inline QSharedPointer<ComponentInstance> hwInstance(const QSharedPointer<Component>& of, const QString& name = "hw0")
{
    return QSharedPointer<ComponentInstance>::create(name,
        QSharedPointer<ConfigurableVLNVReference>::create(of->getVlnv()));
}

// The column of a system design as far as the boxes need one: it takes SW and mapping boxes.
class BoxColumn : public GraphicsColumn
{
public:
    // The description allows COMPONENT items, the same flag that isItemAllowed tests, and is 300
    // wide.
    BoxColumn(const QString& name, GraphicsColumnLayout* layout)
        : GraphicsColumn(QSharedPointer<ColumnDesc>::create(name, ColumnTypes::COMPONENTS, ColumnTypes::COMPONENT, 300),
              layout, true)
    {
    }

    // Both conditions have to hold: allowedItems is a set of flags, and without the COMPONENT flag
    // even an SW box is refused. Overriding one overload hides the base class's others, which the
    // using declaration below brings back.
    bool isItemAllowed(QGraphicsItem* item, unsigned int allowedItems) const override
    {
        return (allowedItems & ColumnTypes::COMPONENT) &&
            (item->type() == HWMappingItem::TYPE || item->type() == SWComponentItem::TYPE);
    }
    using GraphicsColumn::isItemAllowed;
};

// A top-level interface of a design: hierarchical, typed by the interface it is given.
class TopInterface : public SWConnectionEndpoint
{
public:
    // The constructor chosen decides the endpoint type and which interface getter has a value; the
    // other getter returns null.
    explicit TopInterface(QSharedPointer<ApiInterface> apiInterface) : apiInterface_(apiInterface)
    {
        setType(ENDPOINT_TYPE_API);
    }
    explicit TopInterface(QSharedPointer<ComInterface> comInterface) : comInterface_(comInterface)
    {
        setType(ENDPOINT_TYPE_COM);
    }

    // Accepts any endpoint without comparing types or directions, so a refusal seen in a test
    // comes from the other side.
    bool onConnect(const ConnectionEndpoint*) override { return true; }
    void onDisconnect(const ConnectionEndpoint*) override {}
    bool isExclusive() const override { return false; }
    QString name() const override { return QStringLiteral("top"); }
    void setName(const QString&) override {}
    QString description() const override { return QString(); }
    void setDescription(const QString&) override {}
    // There is no owner, as a top-level interface belongs to no box; code that asks for the owner
    // has to cope with null.
    ComponentItem* getOwnerItem() const override { return nullptr; }
    QSharedPointer<Component> getOwnerComponent() const override { return QSharedPointer<Component>(); }
    QSharedPointer<ComInterface> getComInterface() const override { return comInterface_; }
    QSharedPointer<ApiInterface> getApiInterface() const override { return apiInterface_; }
    bool isHierarchical() const override { return true; }
    void setTypeDefinition(const VLNV&) override {}
    // Returns an empty VLNV even when the interface has a type, and the setter above has no
    // effect. The type is to be read from the interface itself.
    VLNV getTypeDefinition() const override { return VLNV(); }
    void showConnectionStub() override {}
    void hideConnectionStub() override {}

private:
    // At most one of the two is set, matching the endpoint type given in the constructor.
    QSharedPointer<ApiInterface> apiInterface_;
    QSharedPointer<ComInterface> comInterface_;
};
}
