/*
 * Builds document-model objects in memory and offers test doubles for drawing pictures and asking
 * the user. The add functions append what they build to the component or design passed in, and
 * many return it so that the caller can set more on it. Nothing is written to disk here: a test
 * completes its models first and then writes them through the library. The two doubles record what
 * they were asked, and the test reads those lists afterwards.
 */
#pragma once

// Library folders for the documentation tests, written with the document model's writers
// through the real library, and the stand-ins for the pictures and the question.

#include <generators/documentation/DocumentPictureSource.h>
#include <generators/documentation/DocumentationQuestion.h>

#include <library/LibraryHandler.h>

#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/FileBuilder.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/Field.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/component/Register.h>
#include <docmodel/component/RegisterFile.h>
#include <docmodel/component/View.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>

#include <QColor>
#include <QSettings>
#include <QSet>

namespace DocumentationFixture
{
// Library and version are fixed, so two of these differ by name and, where given, by vendor.
inline VLNV componentVlnv(const QString& name, const QString& vendor = QStringLiteral("acme"))
{
    return VLNV(VLNV::COMPONENT, vendor, QStringLiteral("lib"), name, QStringLiteral("1.0"));
}

// The type is taken from the argument and not from the VLNV, so a reference of type DESIGN can
// carry the VLNV of a component. The view error tests depend on this.
inline QSharedPointer<ConfigurableVLNVReference> reference(VLNV::IPXactType type, const VLNV& vlnv)
{
    return QSharedPointer<ConfigurableVLNVReference>::create(type, vlnv.getVendor(), vlnv.getLibrary(),
        vlnv.getName(), vlnv.getVersion());
}

// Expressions refer to a parameter by its id, not its name: a value such as uuid_width * 2 finds
// the parameter whose id is uuid_width.
inline QSharedPointer<Parameter> parameter(const QString& name, const QString& id, const QString& value)
{
    auto result = QSharedPointer<Parameter>::create();
    result->setName(name);
    result->setValueId(id);
    result->setValue(value);
    return result;
}

inline QSharedPointer<View> addView(Component& component, const QString& name)
{
    auto view = QSharedPointer<View>::create(name);
    component.getViews()->append(view);
    return view;
}

// A view whose design configuration instantiation refers to the configuration.
inline void addConfigurationView(Component& component, const QString& viewName, const VLNV& configuration)
{
    // View and instantiation are tied by this name alone, so both must get the same string: the
    // view structural refers to structural_configuration.
    const QString instantiationName = viewName + QStringLiteral("_configuration");
    auto instantiation = QSharedPointer<DesignConfigurationInstantiation>::create(instantiationName);
    instantiation->setDesignConfigurationReference(reference(VLNV::DESIGNCONFIGURATION, configuration));
    component.getDesignConfigurationInstantiations()->append(instantiation);
    addView(component, viewName)->setDesignConfigurationInstantiationRef(instantiationName);
}

inline void addDesignView(Component& component, const QString& viewName, const VLNV& design)
{
    // Same tie by name as for configurations, with another suffix, so the view direct would refer
    // to direct_design.
    const QString instantiationName = viewName + QStringLiteral("_design");
    auto instantiation = QSharedPointer<DesignInstantiation>::create(instantiationName);
    instantiation->setDesignReference(reference(VLNV::DESIGN, design));
    component.getDesignInstantiations()->append(instantiation);
    addView(component, viewName)->setDesignInstantiationRef(instantiationName);
}

// Each pair in values holds a parameter id first and the value for it second.
inline QSharedPointer<ComponentInstance> addInstance(Design& design, const QString& name, const VLNV& component,
    const QList<QPair<QString, QString>>& values = {})
{
    auto instance = QSharedPointer<ComponentInstance>::create(name, reference(VLNV::COMPONENT, component));
    for (const auto& value : values)
    {
        // The element takes the value before the id, so the pair is turned round here.
        instance->getConfigurableElementValues()->append(
            QSharedPointer<ConfigurableElementValue>::create(value.second, value.first));
    }
    design.getComponentInstances()->append(instance);
    return instance;
}

// The bounds are set together and only when a left one is given; a right bound on its own is
// ignored.
inline QSharedPointer<Port> addPort(Component& component, const QString& name, DirectionTypes::Direction direction,
    const QString& left = QString(), const QString& right = QString())
{
    auto port = QSharedPointer<Port>::create(name, direction);
    if (!left.isEmpty())
    {
        port->setLeftBound(left);
        port->setRightBound(right);
    }
    component.getPorts()->append(port);
    return port;
}

// The ports are named, not created, so the caller adds them with addPort(). Each is mapped to a
// logical port with the upper-case name, clk to CLK.
inline void addInterface(Component& component, const QString& name, const QStringList& physicalPorts)
{
    auto busInterface = QSharedPointer<BusInterface>::create();
    busInterface->setName(name);
    busInterface->setInterfaceMode(General::SLAVE);
    auto abstraction = QSharedPointer<AbstractionType>::create();
    for (const QString& portName : physicalPorts)
    {
        auto portMap = QSharedPointer<PortMap>::create();
        portMap->setLogicalPort(QSharedPointer<PortMap::LogicalPort>::create(portName.toUpper()));
        portMap->setPhysicalPort(QSharedPointer<PortMap::PhysicalPort>::create(portName));
        abstraction->getPortMaps()->append(portMap);
    }
    busInterface->getAbstractionTypes()->append(abstraction);
    component.getBusInterfaces()->append(busInterface);
}

inline QSharedPointer<Register> makeRegister(const QString& name, const QString& offset, const QStringList& fields)
{
    auto reg = QSharedPointer<Register>::create(name, offset, QStringLiteral("32"));
    int bit = 0;
    for (const QString& fieldName : fields)
    {
        auto field = QSharedPointer<Field>::create(fieldName);
        // Fields are packed from bit 0 upwards, one bit each: enable and 1st mode get the offsets
        // 0 and 1.
        field->setBitOffset(QString::number(bit++));
        field->setBitWidth(QStringLiteral("1"));
        reg->getFields()->append(field);
    }
    return reg;
}

// Pictures of one colour, or none for the drawings named to fail.
class FakePictureSource : public DocumentPictureSource
{
public:
    // Logs the whole VLNV but asks for the picture by the bare name, so the entry solo in
    // undrawable is enough to make that component's picture fail.
    QImage componentPicture(QSharedPointer<const Component> component) override
    {
        drawn.append(component->getVlnv().toString(":"));
        return picture(component->getVlnv().getName());
    }

    // Here the view name decides whether drawing fails, not the component's name.
    QImage designPicture(const VLNV& componentVlnv, const QString& viewName) override
    {
        drawn.append(componentVlnv.toString(":") + QLatin1Char('/') + viewName);
        return picture(viewName);
    }

    QImage picture(const QString& name) const
    {
        if (undrawable.contains(name))
        {
            // A null image is how a drawing that failed is reported to the caller.
            return QImage();
        }
        // The picture test reads this size of 6 by 4 back from the saved file, so the two must
        // change together.
        QImage image(6, 4, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

    QColor colour = Qt::red;
    // Names of components or views, both looked up in this one set.
    QSet<QString> undrawable;
    QStringList drawn;
};

// Gives the same answer to each question and keeps the questions in the order they were asked.
class ScriptedQuestion : public DocumentationQuestion
{
public:
    explicit ScriptedQuestion(bool answer) : answer(answer) {}

    bool askYesNo(const QString& title, const QString& text) override
    {
        // Title and text are joined by a bar so that one comparison covers both.
        asked.append(title + QLatin1Char('|') + text);
        return answer;
    }

    bool answer;
    QStringList asked;
};
}
