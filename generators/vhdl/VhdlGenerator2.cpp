#include "VhdlGenerator2.h"

#include "VhdlComponentDeclaration.h"
#include "VhdlComponentInstance.h"
#include "VhdlGeneral.h"
#include "VhdlGeneric.h"
#include "VhdlPort.h"
#include "VhdlPortMap.h"
#include "VhdlSignal.h"

#include <common/Utils.h>
#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/ModuleParameter.h>
#include <docmodel/common/PartSelect.h>
#include <docmodel/common/PortAlignment.h>
#include <docmodel/common/Range.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/component/View.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/DesignValidator.h>
#include <docmodel/design/HierInterface.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/PortReference.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/DesignConfigurationValidator.h>
#include <expressions/ComponentInstanceParameterFinder.h>
#include <expressions/ComponentParameterFinder.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/ExpressionFormatterFactoryImplementation.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/MultipleParameterFinder.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QSettings>
#include <QTextCodec>
#include <QTextStream>

#include <algorithm>
#include <memory>

namespace
{
const QString DECLARATIONS_BEGIN = QStringLiteral("-- ##CORVENA_BLACK_BOX_DECLARATIONS_BEGIN##");
const QString DECLARATIONS_END = QStringLiteral("-- ##CORVENA_BLACK_BOX_DECLARATIONS_END##");
const QString ASSIGNMENTS_BEGIN = QStringLiteral("-- ##CORVENA_BLACK_BOX_ASSIGNMENTS_BEGIN##");
const QString ASSIGNMENTS_END = QStringLiteral("-- ##CORVENA_BLACK_BOX_ASSIGNMENTS_END##");

// The file is ISO 8859-1: what VHDL-93 tools read; other characters become "?".
const char* const FILE_ENCODING = "ISO 8859-1";

const QString SCALAR_BOUND = QStringLiteral("-1");

// Tokens of an expression that may be parameter ids.
const QRegularExpression& idToken()
{
    static const QRegularExpression token(QStringLiteral("[a-zA-Z0-9:_.]+"));
    return token;
}

QStringList idsIn(const QString& expression, const ParameterFinder& finder)
{
    QStringList ids;
    QRegularExpressionMatchIterator tokens = idToken().globalMatch(expression);
    while (tokens.hasNext())
    {
        const QString token = tokens.next().captured(0);
        if (finder.hasId(token))
        {
            ids.append(token);
        }
    }
    return ids;
}

// The kept user code between fresh markers.
void writeUserBlock(QTextStream& stream, const QString& begin, const QString& code, const QString& end)
{
    stream << "  -- You can write vhdl code after this tag and it is saved through the generator.\n";
    stream << "  " << begin << "\n";
    stream << code;
    stream << "  " << end << "\n";
    stream << "  -- Do not write your code after this tag.\n\n";
}

bool holdsIdText(const QString& text)
{
    static const QRegularExpression uuid(QStringLiteral("\\buuid_[0-9A-Za-z_]+"));
    return uuid.match(text).hasMatch();
}

PortAlignment physicalBounds(QSharedPointer<PortMap> portMap, const QString& left, const QString& right,
    QSharedPointer<ExpressionParser> parser)
{
    int leftValue = parser->parseExpression(left).toInt();
    int rightValue = parser->parseExpression(right).toInt();
    const QSharedPointer<PortMap::PhysicalPort> physical = portMap->getPhysicalPort();
    if (physical && physical->partSelect)
    {
        leftValue = parser->parseExpression(physical->partSelect->getLeftRange()).toInt();
        rightValue = parser->parseExpression(physical->partSelect->getRightRange()).toInt();
    }
    return PortAlignment(qMax(leftValue, rightValue), qMin(leftValue, rightValue));
}

bool hasLogicalRange(QSharedPointer<PortMap> portMap)
{
    return portMap->getLogicalPort() && portMap->getLogicalPort()->range;
}

int logicalBound(QSharedPointer<PortMap> portMap, QSharedPointer<ExpressionParser> parser, bool higher)
{
    if (!hasLogicalRange(portMap))
    {
        return 0;
    }
    const int left = parser->parseExpression(portMap->getLogicalPort()->range->getLeft()).toInt();
    const int right = parser->parseExpression(portMap->getLogicalPort()->range->getRight()).toInt();
    return higher ? qMax(left, right) : qMin(left, right);
}

// The logical port names of two port maps that take part in one connection.
bool sameLogicalPort(QSharedPointer<PortMap> portMap1, QSharedPointer<PortMap> portMap2)
{
    return portMap1 && portMap2 && portMap1->getLogicalPort() && portMap2->getLogicalPort() &&
        portMap1->getPhysicalPort() && portMap2->getPhysicalPort() &&
        portMap1->getLogicalPort()->name == portMap2->getLogicalPort()->name;
}

// A bus interface without an abstraction type has no port maps.
QList<QSharedPointer<PortMap>> portMapsOf(QSharedPointer<BusInterface> busInterface)
{
    const QSharedPointer<QList<QSharedPointer<PortMap>>> maps = busInterface->getPortMaps();
    QList<QSharedPointer<PortMap>> present;
    if (maps)
    {
        for (const QSharedPointer<PortMap>& map : *maps)
        {
            if (map)
            {
                present.append(map);
            }
        }
    }
    return present;
}

bool isLogicPair(const QString& first, const QString& second)
{
    const QString logic = QStringLiteral("std_logic");
    const QString vector = QStringLiteral("std_logic_vector");
    return (first == logic && second == vector) || (first == vector && second == logic);
}

QSharedPointer<View> findView(const Component& component, const QString& name)
{
    for (const QSharedPointer<View>& view : *component.getViews())
    {
        if (view->name() == name)
        {
            return view;
        }
    }
    return QSharedPointer<View>();
}

template <typename T>
QSharedPointer<T> findNamed(const QList<QSharedPointer<T>>& items, const QString& name)
{
    for (const QSharedPointer<T>& item : items)
    {
        if (item->name() == name)
        {
            return item;
        }
    }
    return QSharedPointer<T>();
}
}

General::PortAlignment alignPortMaps(QSharedPointer<PortMap> portMap1, const QString& left1,
    const QString& right1, QSharedPointer<ExpressionParser> parser1, QSharedPointer<PortMap> portMap2,
    const QString& left2, const QString& right2, QSharedPointer<ExpressionParser> parser2)
{
    General::PortAlignment alignment;
    if (!sameLogicalPort(portMap1, portMap2))
    {
        return alignment;
    }
    const PortAlignment physical1 = physicalBounds(portMap1, left1, right1, parser1);
    const PortAlignment physical2 = physicalBounds(portMap2, left2, right2, parser2);

    if (hasLogicalRange(portMap1) && hasLogicalRange(portMap2))
    {
        const int high1 = logicalBound(portMap1, parser1, true);
        const int low1 = logicalBound(portMap1, parser1, false);
        const int high2 = logicalBound(portMap2, parser2, true);
        const int low2 = logicalBound(portMap2, parser2, false);
        // Logical ranges that share no bit connect nothing.
        if (high2 < low1 || high1 < low2)
        {
            return alignment;
        }
        const int top = qMin(high1, high2);
        const int bottom = qMax(low1, low2);
        alignment.firstLeft = QString::number(physical1.getLeftAlignment() - (high1 - top));
        alignment.firstRight = QString::number(physical1.getRightAlignment() + (bottom - low1));
        alignment.secondLeft = QString::number(physical2.getLeftAlignment() - (high2 - top));
        alignment.secondRight = QString::number(physical2.getRightAlignment() + (bottom - low2));
    }
    else
    {
        alignment.firstLeft = QString::number(physical1.getLeftAlignment());
        alignment.firstRight = QString::number(physical1.getRightAlignment());
        alignment.secondLeft = QString::number(physical2.getLeftAlignment());
        alignment.secondRight = QString::number(physical2.getRightAlignment());
    }
    alignment.misaligned = alignment.firstLeft.toInt() - alignment.firstRight.toInt() !=
        alignment.secondLeft.toInt() - alignment.secondRight.toInt();
    return alignment;
}

VhdlGenerator2::VhdlGenerator2(QSharedPointer<ExpressionParser> parser, LibraryInterface* library,
    QObject* parent) :
    QObject(parent),
    library(library),
    designValidator(QSharedPointer<DesignValidator>::create(parser, library)),
    configurationValidator(QSharedPointer<DesignConfigurationValidator>::create(parser, library))
{
}

VhdlGenerator2::~VhdlGenerator2() = default;

bool VhdlGenerator2::parse(QSharedPointer<Component> topComponent, const QString& viewName)
{
    if (!topComponent)
    {
        emit errorMessage(tr("No component was given to the vhdl generator."));
        return false;
    }
    this->topComponent = topComponent;
    topFinder_ = QSharedPointer<ComponentParameterFinder>::create(topComponent);
    topParser = QSharedPointer<IPXactSystemVerilogParser>::create(topFinder_);

    emit noticeMessage(tr("Parsing the IP-Xact models..."));

    // The entity and architecture names follow the rule of every other name of the file.
    entityName = vhdlLegalName(topComponent->getVlnv().getName());
    this->viewName = viewName;

    if (!parseDesignAndConfiguration())
    {
        return false;
    }

    for (const QSharedPointer<Port>& port : *topComponent->getPorts())
    {
        useClauses.append(port->getTypeDefinitions());
    }

    parseTopGenerics(viewName);
    parseTopPorts();

    if (design)
    {
        parseInstances();
        parseInterconnections();
        parseAdHocConnections();
        mapPortsToSignals();
        coverPartialFormals();
        mapDefaultValues();
        for (const QSharedPointer<VhdlComponentDeclaration>& declaration : qAsConst(componentDeclarations))
        {
            declaration->checkPortConnections();
        }
    }
    else
    {
        for (const QSharedPointer<VhdlPort>& port : qAsConst(topPorts))
        {
            port->setCommented(false);
        }
    }
    reportNames();
    return true;
}

bool VhdlGenerator2::parseDesignAndConfiguration()
{
    if (viewName.isEmpty())
    {
        return true;
    }
    const QSharedPointer<View> view = findView(*topComponent, viewName);
    if (!view || !view->isHierarchical())
    {
        return false;
    }

    const QSharedPointer<DesignInstantiation> designInstantiation =
        findNamed(*topComponent->getDesignInstantiations(), view->getDesignInstantiationRef());
    const QSharedPointer<DesignConfigurationInstantiation> configurationInstantiation =
        findNamed(*topComponent->getDesignConfigurationInstantiations(),
            view->getDesignConfigurationInstantiationRef());

    VLNV reference;
    if (configurationInstantiation && configurationInstantiation->getDesignConfigurationReference())
    {
        reference = *configurationInstantiation->getDesignConfigurationReference();
        designConfiguration = library->getModel(reference).dynamicCast<DesignConfiguration>();
    }
    else if (designInstantiation && designInstantiation->getDesignReference())
    {
        reference = *designInstantiation->getDesignReference();
    }
    else
    {
        emit errorMessage(tr("The design or design configuration reference within component %1's view %2 was "
            "not found in library.").arg(topComponent->getVlnv().toString(), viewName));
        return false;
    }

    design = library->getDesign(reference);
    if (!design)
    {
        const VLNV designVlnv = library->getDesignVLNV(reference);
        emit errorMessage(tr("The design %1 referenced in component %2 was not found in library.")
            .arg((designVlnv.isValid() ? designVlnv : reference).toString(), topComponent->getVlnv().toString()));
        return false;
    }

    if (!designValidator->validate(design))
    {
        emit noticeMessage(tr("The design '%1' contained the following errors:").arg(design->getVlnv().toString()));
        QVector<QString> errors;
        designValidator->findErrorsIn(errors, design);
        for (const QString& error : errors)
        {
            emit errorMessage(error);
        }
        return false;
    }
    if (designConfiguration && !configurationValidator->validate(designConfiguration))
    {
        emit noticeMessage(tr("The design configuration '%1' contained the following errors:")
            .arg(designConfiguration->getVlnv().toString()));
        QVector<QString> errors;
        configurationValidator->findErrorsIn(errors, designConfiguration);
        for (const QString& error : errors)
        {
            emit errorMessage(error);
        }
        return false;
    }
    return true;
}

void VhdlGenerator2::parseTopGenerics(const QString& viewName)
{
    const QSharedPointer<View> view = findView(*topComponent, viewName);
    if (!view)
    {
        return;
    }
    const QSharedPointer<ComponentInstantiation> instantiation =
        findNamed(*topComponent->getComponentInstantiations(), view->getComponentInstantiationRef());
    if (!instantiation)
    {
        return;
    }
    const QString owner = tr("component %1").arg(topComponent->getVlnv().toString());
    for (const QSharedPointer<ModuleParameter>& parameter : *instantiation->getModuleParameters())
    {
        QSharedPointer<VhdlGeneric> generic = QSharedPointer<VhdlGeneric>::create(parameter);
        generic->setDefaultValue(resolvedValue(generic->getDefaultValue(), topParser, owner));
        topGenerics.insert(parameter->name(), generic);
    }
}

void VhdlGenerator2::parseTopPorts()
{
    for (const QSharedPointer<Port>& port : *topComponent->getPorts())
    {
        if (port->getDirection() == DirectionTypes::PHANTOM ||
            port->getDirection() == DirectionTypes::DIRECTION_INVALID)
        {
            continue;
        }
        QSharedPointer<VhdlPort> vhdlPort = QSharedPointer<VhdlPort>::create(port);
        const VhdlPortSorter key(interfaceNameForPort(topComponent, port->name()), vhdlPort->getName(),
            port->getDirection());
        const auto lost = topPorts.constFind(key);
        if (lost != topPorts.cend())
        {
            emit errorMessage(tr("Port %1 of component %2 is left out of the entity: port %3 has the same name.")
                .arg(lost.value()->getName(), topComponent->getVlnv().toString(), port->name()));
        }
        topPorts.insert(key, vhdlPort);
    }

    QMap<QString, QSharedPointer<VhdlGeneric>> generics = topGenerics;
    declarePortRanges(topPorts, topComponent, generics, topParser);
}

void VhdlGenerator2::declarePortRanges(const QMap<VhdlPortSorter, QSharedPointer<VhdlPort>>& ports,
    QSharedPointer<Component> component, const QMap<QString, QSharedPointer<VhdlGeneric>>& generics,
    QSharedPointer<ExpressionParser> parser)
{
    QMap<QString, QString> genericNames;
    for (const QSharedPointer<VhdlGeneric>& generic : generics)
    {
        if (!generic->getParameterId().isEmpty())
        {
            genericNames.insert(generic->getParameterId(), generic->getVhdlLegalName());
        }
    }
    for (const QSharedPointer<VhdlPort>& port : ports)
    {
        const QString owner = tr("port %1 of component %2").arg(port->getName(), component->getVlnv().toString());
        if (port->getType().isEmpty())
        {
            // Without a type name the width decides, as for a signal.
            port->setType(getVhdlTypeForBounds(evaluate(parser, port->getLeftBound(), owner),
                evaluate(parser, port->getRightBound(), owner)));
        }
        if (isVhdlArrayType(port->getType()) &&
            port->getType().compare(QLatin1String("string"), Qt::CaseInsensitive) != 0)
        {
            port->setRangeText(vhdlRangeText(boundText(port->getLeftBound(), genericNames, parser, owner),
                boundText(port->getRightBound(), genericNames, parser, owner), false));
        }
    }
}

QString VhdlGenerator2::boundText(const QString& expression, const QMap<QString, QString>& genericNames,
    QSharedPointer<ExpressionParser> parser, const QString& owner)
{
    static const QRegularExpression plainArithmetic(QStringLiteral("^[A-Za-z0-9_ +*()-]+$"));
    QStringList ids;
    QRegularExpressionMatchIterator tokens = idToken().globalMatch(expression);
    bool onlyGenerics = true;
    while (tokens.hasNext())
    {
        const QString token = tokens.next().captured(0);
        if (genericNames.contains(token))
        {
            ids.append(token);
        }
        else if (!token.at(0).isDigit())
        {
            onlyGenerics = false;
        }
    }
    if (!ids.isEmpty() && onlyGenerics && plainArithmetic.match(expression).hasMatch())
    {
        QString text;
        int position = 0;
        QRegularExpressionMatchIterator parts = idToken().globalMatch(expression);
        while (parts.hasNext())
        {
            const QRegularExpressionMatch part = parts.next();
            text += expression.midRef(position, part.capturedStart() - position);
            text += genericNames.value(part.captured(0), part.captured(0));
            position = part.capturedEnd();
        }
        text += expression.midRef(position);
        return text.simplified();
    }
    return QString::number(evaluate(parser, expression, owner));
}

int VhdlGenerator2::evaluate(QSharedPointer<ExpressionParser> parser, const QString& expression,
    const QString& owner)
{
    if (expression.trimmed().isEmpty())
    {
        return 0;
    }
    bool ok = false;
    const int value = parser->parseExpression(expression).toInt(&ok);
    if (!ok)
    {
        emit errorMessage(tr("The value %1 of %2 could not be evaluated; 0 is used.").arg(expression, owner));
        return 0;
    }
    return value;
}

QString VhdlGenerator2::resolvedValue(const QString& value, QSharedPointer<ExpressionParser> parser,
    const QString& owner)
{
    if (!holdsIdText(value))
    {
        return value;
    }
    const QString result = parser->parseExpression(value);
    if (result == QLatin1String("x") || holdsIdText(result))
    {
        emit errorMessage(tr("The value %1 of %2 refers to parameters that are not found.").arg(value, owner));
        return value;
    }
    return result;
}

QString VhdlGenerator2::genericMapValue(const QString& value, QSharedPointer<Component> component,
    QSharedPointer<ExpressionParser> parser, const QString& owner)
{
    const QStringList topIds = idsIn(value, *topFinder_);
    QSet<QString> genericIds;
    for (const QSharedPointer<VhdlGeneric>& generic : qAsConst(topGenerics))
    {
        genericIds.insert(generic->getParameterId());
    }
    const bool namesTopGenericsOnly = !topIds.isEmpty() &&
        std::all_of(topIds.cbegin(), topIds.cend(), [&genericIds](const QString& id) { return genericIds.contains(id); });

    ExpressionFormatterFactoryImplementation factory;
    const std::unique_ptr<ExpressionFormatter> componentFormatter(factory.makeExpressionFormatter(component));
    const std::unique_ptr<ExpressionFormatter> topFormatter(factory.makeExpressionFormatter(topComponent));
    if (namesTopGenericsOnly && idsIn(value, ComponentParameterFinder(component)).isEmpty())
    {
        // The entity's own generics are visible in the architecture by name.
        return topFormatter->replaceIdsWithNames(value);
    }
    if (holdsIdText(value) || !topIds.isEmpty())
    {
        const QString result = parser->parseExpression(value);
        if (result != QLatin1String("x") && !holdsIdText(result))
        {
            return result;
        }
    }
    const QString formatted = topFormatter->replaceIdsWithNames(componentFormatter->replaceIdsWithNames(value));
    if (holdsIdText(formatted))
    {
        emit errorMessage(tr("The value %1 of %2 refers to parameters that are not found.").arg(formatted, owner));
    }
    return formatted;
}

QString VhdlGenerator2::interfaceNameForPort(QSharedPointer<Component> component, const QString& portName) const
{
    const QSharedPointer<BusInterface> busInterface = component->getInterfaceForPort(portName);
    return busInterface ? busInterface->name() : QStringLiteral("none");
}

QSharedPointer<VhdlPort> VhdlGenerator2::findTopPort(const QString& portName) const
{
    const QSharedPointer<Port> port = topComponent->getPort(portName);
    if (!port)
    {
        return QSharedPointer<VhdlPort>();
    }
    return topPorts.value(VhdlPortSorter(interfaceNameForPort(topComponent, portName), portName,
        port->getDirection()));
}

QSharedPointer<ExpressionParser> VhdlGenerator2::parserOf(QSharedPointer<VhdlComponentInstance> instance) const
{
    return instanceParsers_.value(instance->getName());
}

void VhdlGenerator2::parseInstances()
{
    for (const QSharedPointer<ComponentInstance>& componentInstance : *design->getComponentInstances())
    {
        const QSharedPointer<ConfigurableVLNVReference> reference = componentInstance->getComponentRef();
        const VLNV vlnv = reference ? VLNV(*reference) : VLNV();
        const VLNV::IPXactType type = library->getDocumentType(vlnv);
        if (type == VLNV::INVALID)
        {
            emit errorMessage(tr("Component %1 referenced in design %2 was not found in library.")
                .arg(vlnv.toString(), design->getVlnv().toString()));
            continue;
        }
        if (type != VLNV::COMPONENT)
        {
            emit errorMessage(tr("VLNV %1 does not belong to a component.").arg(vlnv.toString()));
            continue;
        }

        const QString activeView =
            designConfiguration ? designConfiguration->getActiveView(componentInstance->getInstanceName()) : QString();

        QSharedPointer<VhdlComponentDeclaration> declaration = componentDeclarations.value(vlnv);
        if (!declaration)
        {
            const QSharedPointer<Component> component = library->getModel(vlnv).dynamicCast<Component>();
            if (!component)
            {
                emit errorMessage(tr("Component %1 referenced in design %2 could not be read.")
                    .arg(vlnv.toString(), design->getVlnv().toString()));
                continue;
            }
            // The first instance's view chooses the generics that the declaration declares.
            declaration = QSharedPointer<VhdlComponentDeclaration>::create(component, activeView);
            QSharedPointer<ParameterFinder> finder = QSharedPointer<ComponentParameterFinder>::create(component);
            const QSharedPointer<ExpressionParser> parser = QSharedPointer<IPXactSystemVerilogParser>::create(finder);
            const QString owner = tr("component %1").arg(vlnv.toString());
            for (const QSharedPointer<VhdlGeneric>& generic : declaration->generics())
            {
                generic->setDefaultValue(resolvedValue(generic->getDefaultValue(), parser, owner));
            }
            declarePortRanges(declaration->ports(), component, declaration->generics(), parser);
            componentDeclarations.insert(vlnv, declaration);
        }
        const QSharedPointer<Component> component = declaration->getComponent();

        QSharedPointer<VhdlComponentInstance> instance = QSharedPointer<VhdlComponentInstance>::create(this,
            declaration.data(), componentInstance->getInstanceName(), activeView, componentInstance->getDescription());
        connect(instance.data(), &VhdlComponentInstance::noticeMessage, this, &VhdlGenerator2::noticeMessage,
            Qt::UniqueConnection);
        connect(instance.data(), &VhdlComponentInstance::errorMessage, this, &VhdlGenerator2::errorMessage,
            Qt::UniqueConnection);

        const QSharedPointer<ComponentInstantiation> instantiation =
            findNamed(*component->getComponentInstantiations(), activeView);
        if (instantiation)
        {
            for (const QString& fileSetName : *instantiation->getFileSetReferences())
            {
                const QSharedPointer<FileSet> fileSet = component->getFileSet(fileSetName);
                if (fileSet)
                {
                    libraries.append(fileSet->getVhdlLibraryNames());
                }
            }
        }

        // Widths and values as this instance configures them; what it takes from the top
        // component's parameters resolves through the top.
        QSharedPointer<MultipleParameterFinder> finder = QSharedPointer<MultipleParameterFinder>::create();
        finder->addFinder(QSharedPointer<ComponentInstanceParameterFinder>::create(componentInstance, component));
        finder->addFinder(topFinder_);
        const QSharedPointer<ExpressionParser> instanceParser =
            QSharedPointer<IPXactSystemVerilogParser>::create(finder);
        instanceParsers_.insert(componentInstance->getInstanceName(), instanceParser);

        ExpressionFormatterFactoryImplementation factory;
        const std::unique_ptr<ExpressionFormatter> formatter(factory.makeExpressionFormatter(component));
        const QString owner = tr("instance %1").arg(componentInstance->getInstanceName());
        for (const QSharedPointer<ConfigurableElementValue>& value :
            *componentInstance->getConfigurableElementValues())
        {
            instance->addGenericMap(formatter->replaceIdsWithNames(value->getReferenceId()),
                genericMapValue(value->getConfigurableValue(), component, instanceParser, owner));
        }
        for (const QString& undeclared : instance->undeclaredGenerics())
        {
            emit errorMessage(tr("The instance %1 sets %2, which component %3 does not declare as a generic; "
                "the value is not written.").arg(instance->getName(), undeclared, vlnv.toString()));
        }

        declaration->addInstantiation(instance);
        instances.insert(componentInstance->getInstanceName(), instance);
    }
}

void VhdlGenerator2::parseInterconnections()
{
    QStringList names;
    for (const QSharedPointer<Interconnection>& interconnection : *design->getInterconnections())
    {
        if (names.contains(interconnection->name()))
        {
            emit errorMessage(tr("Design %1 contained more than one interconnection named %2")
                .arg(design->getVlnv().toString(), interconnection->name()));
        }
        else
        {
            names.append(interconnection->name());
        }

        bool invalid = false;
        const QSharedPointer<ActiveInterface> start = interconnection->getStartInterface();
        if (!start)
        {
            continue;
        }
        const QSharedPointer<VhdlComponentInstance> instance1 = instances.value(start->getComponentReference());
        QSharedPointer<BusInterface> interface1;
        if (!instance1)
        {
            emit errorMessage(tr("Instance %1 was not found in component %2.")
                .arg(start->getComponentReference(), topComponent->getVlnv().toString()));
            invalid = true;
        }
        else
        {
            interface1 = instance1->getBusInterface(start->getBusReference());
            if (!interface1)
            {
                emit errorMessage(tr("Bus interface %1 was not found in component %2.")
                    .arg(start->getBusReference(), instance1->componentModelVLNV().toString()));
                invalid = true;
            }
        }

        if (interconnection->getActiveInterfaces()->isEmpty())
        {
            if (!interconnection->getHierInterfaces()->isEmpty())
            {
                connectHierarchicalInterface(instance1, interface1, interconnection->getHierInterfaces()->first());
            }
        }
        else
        {
            connectInstanceInterfaces(interconnection, invalid, instance1, interface1,
                interconnection->getActiveInterfaces()->first());
        }
    }
}

void VhdlGenerator2::connectInstanceInterfaces(QSharedPointer<Interconnection> interconnection, bool& invalid,
    QSharedPointer<VhdlComponentInstance> instance1, QSharedPointer<BusInterface> interface1,
    QSharedPointer<ActiveInterface> otherEnd)
{
    if (!otherEnd)
    {
        return;
    }
    const QSharedPointer<VhdlComponentInstance> instance2 = instances.value(otherEnd->getComponentReference());
    if (!instance2)
    {
        invalid = true;
        emit errorMessage(tr("Instance %1 was not found in component %2.")
            .arg(otherEnd->getComponentReference(), topComponent->getVlnv().toString()));
        return;
    }
    const QSharedPointer<BusInterface> interface2 = instance2->getBusInterface(otherEnd->getBusReference());
    if (!interface2)
    {
        emit errorMessage(tr("Bus interface %1 was not found in component %2.")
            .arg(otherEnd->getBusReference(), instance2->componentModelVLNV().toString()));
        invalid = true;
        return;
    }
    if (invalid)
    {
        return;
    }
    connectInterfacePorts(interconnection->name(), interconnection->description(), instance1, interface1,
        instance2, interface2);
}

void VhdlGenerator2::connectHierarchicalInterface(QSharedPointer<VhdlComponentInstance> instance1,
    QSharedPointer<BusInterface> interface1, QSharedPointer<HierInterface> hierInterface)
{
    if (!hierInterface)
    {
        return;
    }
    const QSharedPointer<BusInterface> topInterface = topComponent->getBusInterface(hierInterface->getBusReference());
    if (!topInterface)
    {
        emit errorMessage(tr("Interface %1 was not found in top component %2.")
            .arg(hierInterface->getBusReference(), topComponent->getVlnv().toString()));
        return;
    }
    if (instance1 && interface1)
    {
        connectHierarchicalPorts(instance1, interface1, topInterface);
    }
}

QSharedPointer<Port> VhdlGenerator2::mappedPort(QSharedPointer<Component> component, QSharedPointer<PortMap> portMap)
{
    const QSharedPointer<Port> port = component->getPort(portMap->getPhysicalPort()->name);
    if (!port)
    {
        emit errorMessage(tr("Port %1 was not defined in component %2.")
            .arg(portMap->getPhysicalPort()->name, component->getVlnv().toString()));
    }
    return port;
}

void VhdlGenerator2::connectInterfacePorts(const QString& name, const QString& description,
    QSharedPointer<VhdlComponentInstance> instance1, QSharedPointer<BusInterface> interface1,
    QSharedPointer<VhdlComponentInstance> instance2, QSharedPointer<BusInterface> interface2)
{
    const QSharedPointer<ExpressionParser> parser1 = parserOf(instance1);
    const QSharedPointer<ExpressionParser> parser2 = parserOf(instance2);
    for (const QSharedPointer<PortMap>& portMap1 : portMapsOf(interface1))
    {
        for (const QSharedPointer<PortMap>& portMap2 : portMapsOf(interface2))
        {
            if (!sameLogicalPort(portMap1, portMap2))
            {
                continue;
            }
            const QSharedPointer<Port> port1 = mappedPort(instance1->componentModel(), portMap1);
            const QSharedPointer<Port> port2 = port1 ? mappedPort(instance2->componentModel(), portMap2) : nullptr;
            if (!port2)
            {
                continue;
            }
            const General::PortAlignment alignment = alignPortMaps(portMap1, port1->getLeftBound(),
                port1->getRightBound(), parser1, portMap2, port2->getLeftBound(), port2->getRightBound(), parser2);
            if (alignment.misaligned)
            {
                continue;
            }
            const QString signalName = name + QLatin1Char('_') + portMap1->getLogicalPort()->name;
            QList<InstancePortSlice> slices;
            slices.append({instance1, port1->name(), alignment.firstLeft.toInt(), alignment.firstRight.toInt()});
            slices.append({instance2, port2->name(), alignment.secondLeft.toInt(), alignment.secondRight.toInt()});
            connectEndPoints(signalName, description, slices);
        }
    }
}

void VhdlGenerator2::connectEndPoints(const QString& signalName, const QString& description,
    const QList<InstancePortSlice>& slices)
{
    if (slices.isEmpty())
    {
        return;
    }
    const InstancePortSlice& first = slices.first();
    QString type = first.instance->portType(first.portName);
    const int firstWidth = first.left - first.right + 1;
    int minWidth = firstWidth;
    for (const InstancePortSlice& slice : slices)
    {
        minWidth = qMin(minWidth, slice.left - slice.right + 1);
    }

    QList<VhdlConnectionEndPoint> endPoints;
    for (const InstancePortSlice& slice : slices)
    {
        const QString sliceType = slice.instance->portType(slice.portName);
        if (sliceType != type && !isLogicPair(type, sliceType))
        {
            const QString side = QStringLiteral("instance %1 port %2 type %3");
            emit errorMessage(tr("Type mismatch: %1 - %2.")
                .arg(side.arg(first.instance->getName(), first.portName, type),
                    side.arg(slice.instance->getName(), slice.portName, sliceType)));
        }
        endPoints.append(VhdlConnectionEndPoint(slice.instance->getName(), slice.portName,
            QString::number(firstWidth - 1), QStringLiteral("0"), QString::number(slice.left),
            QString::number(slice.right)));
    }

    if (type == QLatin1String("std_logic_vector") && minWidth == 1)
    {
        type = QStringLiteral("std_logic");
    }
    else if (type == QLatin1String("std_logic") && minWidth > 1)
    {
        type = QStringLiteral("std_logic_vector");
    }

    QSharedPointer<VhdlSignal> signal;
    for (const VhdlConnectionEndPoint& endPoint : endPoints)
    {
        if (signalTable.contains(endPoint))
        {
            signal = signalTable.value(endPoint);
            signal->setBounds(qMax(signal->getLeft(), firstWidth - 1), qMin(signal->getRight(), 0));
            break;
        }
    }
    if (!signal)
    {
        signal = QSharedPointer<VhdlSignal>::create(signalName, type, firstWidth - 1, 0, description);
    }
    for (const VhdlConnectionEndPoint& endPoint : endPoints)
    {
        assignEndPointToSignal(endPoint, signal);
    }
}

void VhdlGenerator2::assignEndPointToSignal(const VhdlConnectionEndPoint& endPoint,
    QSharedPointer<VhdlSignal> signal)
{
    const auto existing = signalTable.constFind(endPoint);
    if (existing == signalTable.cend())
    {
        signalTable.insert(endPoint, signal);
        return;
    }
    const QSharedPointer<VhdlSignal> oldSignal = existing.value();
    for (auto entry = signalTable.begin(); entry != signalTable.end(); ++entry)
    {
        if (entry.value() == oldSignal)
        {
            entry.value() = signal;
        }
    }
    if (oldSignal != signal)
    {
        signal->setBounds(qMax(signal->getLeft(), oldSignal->getLeft()),
            qMin(signal->getRight(), oldSignal->getRight()));
    }
}

void VhdlGenerator2::parseAdHocConnections()
{
    for (const QSharedPointer<AdHocConnection>& connection : *design->getAdHocConnections())
    {
        QList<InstancePortSlice> slices;
        for (const QSharedPointer<PortReference>& reference : *connection->getInternalPortReferences())
        {
            const QSharedPointer<VhdlComponentInstance> instance = instances.value(reference->getComponentRef());
            if (!instance)
            {
                emit errorMessage(tr("Instance %1 was not found in design.").arg(reference->getComponentRef()));
                continue;
            }
            const QSharedPointer<Port> port = instance->componentModel()->getPort(reference->getPortRef());
            if (!port)
            {
                emit errorMessage(tr("Port %1 was not found in instance %2 of type %3")
                    .arg(reference->getPortRef(), instance->getName(), instance->componentModelVLNV().toString()));
                continue;
            }
            const QSharedPointer<ExpressionParser> parser = parserOf(instance);
            const QString owner = tr("port %1 of instance %2").arg(port->name(), instance->getName());
            InstancePortSlice slice{instance, port->name(), 0, 0};
            if (reference->getPartSelect())
            {
                slice.left = evaluate(parser, reference->getPartSelect()->getLeftRange(), owner);
                slice.right = evaluate(parser, reference->getPartSelect()->getRightRange(), owner);
            }
            else
            {
                slice.left = evaluate(parser, port->getLeftBound(), owner);
                slice.right = evaluate(parser, port->getRightBound(), owner);
            }
            slices.append(slice);
        }

        if (connection->getExternalPortReferences()->isEmpty())
        {
            connectEndPoints(connection->name(), connection->description(), slices);
            continue;
        }
        for (const QSharedPointer<PortReference>& reference : *connection->getExternalPortReferences())
        {
            const QSharedPointer<Port> port = topComponent->getPort(reference->getPortRef());
            if (!port)
            {
                continue;
            }
            const QSharedPointer<VhdlPort> topPort = findTopPort(port->name());
            if (!topPort)
            {
                emit errorMessage(tr("The port %1 is not found in top component %2")
                    .arg(reference->getPortRef(), topComponent->getVlnv().toString()));
                continue;
            }
            QString topLeft = topPort->getLeftBound();
            QString topRight = topPort->getRightBound();
            if (reference->getPartSelect())
            {
                topLeft = reference->getPartSelect()->getLeftRange();
                topRight = reference->getPartSelect()->getRightRange();
            }
            connectTopPort(port->name(), topLeft, topRight, slices);
        }
    }
}

void VhdlGenerator2::connectTopPort(const QString& topPortName, const QString& topLeft, const QString& topRight,
    const QList<InstancePortSlice>& slices)
{
    const QString owner = tr("top port %1").arg(topPortName);
    QString left = QString::number(evaluate(topParser, topLeft, owner));
    QString right = QString::number(evaluate(topParser, topRight, owner));
    for (const InstancePortSlice& slice : slices)
    {
        const bool scalarPort = slice.instance->declaration()->isScalarPort(slice.portName);
        const QSharedPointer<VhdlPort> topPort = findTopPort(topPortName);
        if (!topPort)
        {
            emit errorMessage(tr("Port %1 was not found in top component %2.")
                .arg(topPortName, topComponent->getVlnv().toString()));
            continue;
        }
        topPort->setCommented(false);
        const bool scalarTop = isScalarVhdlType(topPort->getType());
        if (scalarTop)
        {
            left = SCALAR_BOUND;
            right = SCALAR_BOUND;
        }
        const QString portLeft = scalarPort ? SCALAR_BOUND : QString::number(slice.left);
        const QString portRight = scalarPort ? SCALAR_BOUND : QString::number(slice.right);
        VhdlPortMap portEnd(slice.portName, portLeft, portRight, slice.instance->portType(slice.portName));
        VhdlPortMap topEnd(topPortName, left, right, topPort->getType());
        portEnd.setPartial(!scalarPort && (scalarTop || !isWholePort(slice.instance, slice.portName, portLeft, portRight)));
        topEnd.setPartial(!scalarTop && (scalarPort || !isWholeTopPort(topPortName, left, right)));
        slice.instance->addPortMap(portEnd, topEnd);
    }
}

bool VhdlGenerator2::isWholePort(QSharedPointer<VhdlComponentInstance> instance, const QString& portName,
    const QString& left, const QString& right)
{
    const QSharedPointer<ExpressionParser> parser = parserOf(instance);
    const QString owner = tr("port %1 of instance %2").arg(portName, instance->getName());
    const int fullLeft = evaluate(parser, instance->portLeftBound(portName), owner);
    const int fullRight = evaluate(parser, instance->portRightBound(portName), owner);
    return left.toInt() == fullLeft && right.toInt() == fullRight;
}

bool VhdlGenerator2::isWholeTopPort(const QString& portName, const QString& left, const QString& right)
{
    const QSharedPointer<VhdlPort> port = findTopPort(portName);
    const QString owner = tr("top port %1").arg(portName);
    return port && left.toInt() == evaluate(topParser, port->getLeftBound(), owner) &&
        right.toInt() == evaluate(topParser, port->getRightBound(), owner);
}

void VhdlGenerator2::connectHierarchicalPorts(QSharedPointer<VhdlComponentInstance> instance,
    QSharedPointer<BusInterface> instanceInterface, QSharedPointer<BusInterface> topInterface)
{
    const QSharedPointer<ExpressionParser> parser = parserOf(instance);
    for (const QSharedPointer<PortMap>& portMap1 : portMapsOf(instanceInterface))
    {
        for (const QSharedPointer<PortMap>& portMap2 : portMapsOf(topInterface))
        {
            if (!sameLogicalPort(portMap1, portMap2))
            {
                continue;
            }
            const QSharedPointer<Port> port1 = mappedPort(instance->componentModel(), portMap1);
            const QSharedPointer<Port> port2 = port1 ? mappedPort(topComponent, portMap2) : nullptr;
            if (!port2)
            {
                continue;
            }
            const General::PortAlignment alignment = alignPortMaps(portMap1, port1->getLeftBound(),
                port1->getRightBound(), parser, portMap2, port2->getLeftBound(), port2->getRightBound(), topParser);
            if (alignment.misaligned)
            {
                continue;
            }
            connectTopPort(port2->name(), alignment.secondLeft, alignment.secondRight,
                {{instance, port1->name(), alignment.firstLeft.toInt(), alignment.firstRight.toInt()}});
        }
    }
}

void VhdlGenerator2::mapPortsToSignals()
{
    for (auto entry = signalTable.cbegin(); entry != signalTable.cend(); ++entry)
    {
        const VhdlConnectionEndPoint& endPoint = entry.key();
        const QSharedPointer<VhdlComponentInstance> instance = instances.value(endPoint.instanceName());
        if (!instance)
        {
            emit errorMessage(tr("Instance %1 was not found in design.").arg(endPoint.instanceName()));
            continue;
        }
        const QSharedPointer<VhdlSignal> signal = entry.value();
        const bool scalarPort = instance->declaration()->isScalarPort(endPoint.portName());
        const bool scalarSignal = isScalarVhdlType(signal->getType());
        const QString portLeft = scalarPort ? SCALAR_BOUND : endPoint.portLeft();
        const QString portRight = scalarPort ? SCALAR_BOUND : endPoint.portRight();
        const QString signalLeft = scalarSignal ? SCALAR_BOUND : endPoint.signalLeft();
        const QString signalRight = scalarSignal ? SCALAR_BOUND : endPoint.signalRight();

        VhdlPortMap portEnd(endPoint.portName(), portLeft, portRight, instance->portType(endPoint.portName()));
        VhdlPortMap signalEnd(signal->getName(), signalLeft, signalRight, signal->getType());
        portEnd.setPartial(!scalarPort &&
            (scalarSignal || !isWholePort(instance, endPoint.portName(), portLeft, portRight)));
        signalEnd.setPartial(!scalarSignal && (scalarPort || signalLeft.toInt() != signal->getLeft() ||
            signalRight.toInt() != signal->getRight()));
        instance->addPortMap(portEnd, signalEnd);
    }
}

void VhdlGenerator2::coverPartialFormals()
{
    // VHDL associates a formal either whole or element by element, every element exactly once:
    // the bits of a partly connected port that no connection reaches get a signal of their own.
    for (const QSharedPointer<VhdlComponentInstance>& instance : qAsConst(instances))
    {
        QSet<QString> whole;
        QMap<QString, QList<QPair<int, int>>> partial;
        const QMultiMap<VhdlPortMap, VhdlPortMap>& portMap = instance->portMap();
        for (auto entry = portMap.cbegin(); entry != portMap.cend(); ++entry)
        {
            if (entry.key().isPartial())
            {
                partial[entry.key().getName()].append(qMakePair(entry.key().getLeft().toInt(),
                    entry.key().getRight().toInt()));
            }
            else
            {
                whole.insert(entry.key().getName().toLower());
            }
        }
        for (auto formal = partial.cbegin(); formal != partial.cend(); ++formal)
        {
            if (!whole.contains(formal.key().toLower()))
            {
                coverFormal(instance, formal.key(), formal.value());
            }
        }
    }
}

void VhdlGenerator2::coverFormal(QSharedPointer<VhdlComponentInstance> instance, const QString& portName,
    const QList<QPair<int, int>>& slices)
{
    const QSharedPointer<ExpressionParser> parser = parserOf(instance);
    const QString owner = tr("port %1 of instance %2").arg(portName, instance->getName());
    const int fullLeft = evaluate(parser, instance->portLeftBound(portName), owner);
    const int fullRight = evaluate(parser, instance->portRightBound(portName), owner);
    const int high = qMax(fullLeft, fullRight);
    const int low = qMin(fullLeft, fullRight);
    const int maximumWidth = 1 << 16;
    if (high - low >= maximumWidth)
    {
        return;
    }
    QVector<bool> covered(high - low + 1, false);
    for (const QPair<int, int>& slice : slices)
    {
        for (int bit = qMax(low, qMin(slice.first, slice.second)); bit <= qMin(high, qMax(slice.first, slice.second));
             ++bit)
        {
            covered[bit - low] = true;
        }
    }

    const QString type = instance->portType(portName);
    static const QMap<QString, QString> elementTypes = {{QStringLiteral("std_logic_vector"), QStringLiteral("std_logic")},
        {QStringLiteral("std_ulogic_vector"), QStringLiteral("std_ulogic")}, {QStringLiteral("bit_vector"), QStringLiteral("bit")},
        {QStringLiteral("signed"), QStringLiteral("std_logic")}, {QStringLiteral("unsigned"), QStringLiteral("std_logic")},
        {QStringLiteral("string"), QStringLiteral("character")}};
    int bit = high;
    while (bit >= low)
    {
        if (covered[bit - low])
        {
            --bit;
            continue;
        }
        const int top = bit;
        while (bit >= low && !covered[bit - low])
        {
            --bit;
        }
        const int bottom = bit + 1;
        const int width = top - bottom + 1;
        const QString name = QStringLiteral("%1_%2_%3_%4").arg(instance->getName(), portName).arg(top).arg(bottom);
        const QString signalType = width == 1 ? elementTypes.value(type.toLower(), type) : type;
        fillerSignals_.append(QSharedPointer<VhdlSignal>::create(name, signalType, width - 1, 0));
        // The slice keeps the direction of the port's own range.
        const bool ascending = fullLeft < fullRight;
        VhdlPortMap formal(portName, QString::number(ascending ? bottom : top),
            QString::number(ascending ? top : bottom), type);
        formal.setPartial(true);
        instance->addPortMap(formal, VhdlPortMap(name));
        emit noticeMessage(tr("Bits %1 to %2 of port %3 of instance %4 are connected to signal %5 alone.")
            .arg(top).arg(bottom).arg(portName, instance->getName(), name));
    }
}

void VhdlGenerator2::mapDefaultValues()
{
    for (const QSharedPointer<VhdlComponentInstance>& instance : qAsConst(instances))
    {
        QMap<QString, int> widths;
        const QSharedPointer<ExpressionParser> parser = parserOf(instance);
        for (const QSharedPointer<Port>& port : *instance->componentModel()->getPorts())
        {
            if (isVhdlArrayType(instance->portType(port->name())))
            {
                const QString owner = tr("port %1 of instance %2").arg(port->name(), instance->getName());
                widths.insert(port->name(), qAbs(evaluate(parser, port->getLeftBound(), owner) -
                    evaluate(parser, port->getRightBound(), owner)) + 1);
            }
        }
        instance->useDefaultsForOtherPorts(widths);
    }
}

QString VhdlGenerator2::architectureName() const
{
    return viewName.isEmpty() ? QStringLiteral("structural") : vhdlLegalName(viewName);
}

void VhdlGenerator2::reportNames()
{
    // VHDL names are case-insensitive and share one space per region; a name that breaks a rule
    // is reported, never changed further than the legal-name rule.
    struct Named
    {
        QString kind;
        QString original;
        QString written;
    };
    QList<Named> entityNames;
    entityNames.append({tr("entity"), topComponent->getVlnv().getName(), entityName});
    if (!viewName.isEmpty())
    {
        entityNames.append({tr("architecture"), viewName, architectureName()});
    }
    for (const QSharedPointer<VhdlGeneric>& generic : qAsConst(topGenerics))
    {
        entityNames.append({tr("generic"), generic->getName(), generic->getVhdlLegalName()});
    }
    for (const QSharedPointer<VhdlPort>& port : qAsConst(topPorts))
    {
        entityNames.append({tr("port"), port->getName(), port->getVhdlLegalName()});
    }
    QSet<QSharedPointer<VhdlSignal>> seenSignals;
    for (const QSharedPointer<VhdlSignal>& signal : qAsConst(signalTable))
    {
        if (!seenSignals.contains(signal))
        {
            seenSignals.insert(signal);
            entityNames.append({tr("signal"), signal->getName(), signal->getVhdlLegalName()});
        }
    }
    for (const QSharedPointer<VhdlSignal>& signal : qAsConst(fillerSignals_))
    {
        entityNames.append({tr("signal"), signal->getName(), signal->getVhdlLegalName()});
    }
    for (const QSharedPointer<VhdlComponentDeclaration>& declaration : qAsConst(componentDeclarations))
    {
        entityNames.append({tr("component"), declaration->getName(), declaration->getVhdlLegalName()});
    }
    for (const QSharedPointer<VhdlComponentInstance>& instance : qAsConst(instances))
    {
        entityNames.append({tr("instance"), instance->getName(), instance->getVhdlLegalName()});
    }

    QMap<QString, Named> taken;
    for (const Named& named : qAsConst(entityNames))
    {
        if (named.written != named.original)
        {
            emit noticeMessage(tr("The %1 name %2 is written as %3.").arg(named.kind, named.original, named.written));
        }
        if (!isVhdlBasicIdentifier(named.written))
        {
            emit errorMessage(tr("The %1 name %2 is not a legal VHDL identifier.").arg(named.kind, named.written));
        }
        else if (isVhdlReservedWord(named.written))
        {
            emit errorMessage(tr("The %1 name %2 is a reserved word of VHDL.").arg(named.kind, named.written));
        }
        // The architecture's name lives apart from the names inside the entity.
        if (named.kind == tr("architecture"))
        {
            continue;
        }
        const QString key = named.written.toLower();
        const auto other = taken.constFind(key);
        if (other != taken.cend())
        {
            emit errorMessage(tr("The %1 name %2 collides with the %3 name %4.")
                .arg(named.kind, named.written, other.value().kind, other.value().written));
        }
        else
        {
            taken.insert(key, named);
        }
    }
}

bool VhdlGenerator2::readUserCode(QIODevice& file)
{
    userDeclarations.clear();
    userAssignments.clear();
    if (!file.open(QIODevice::ReadOnly))
    {
        const QFile* named = qobject_cast<QFile*>(&file);
        emit errorMessage(tr("File: %1 couldn't be opened for reading").arg(named ? named->fileName() : QString()));
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec(FILE_ENCODING);
    bool inDeclarations = false;
    bool inAssignments = false;
    QString line;
    while (stream.readLineInto(&line))
    {
        const QString trimmed = line.trimmed();
        if (trimmed == DECLARATIONS_BEGIN)
        {
            inDeclarations = true;
        }
        else if (trimmed == DECLARATIONS_END)
        {
            inDeclarations = false;
        }
        else if (trimmed == ASSIGNMENTS_BEGIN)
        {
            inAssignments = true;
        }
        else if (trimmed == ASSIGNMENTS_END)
        {
            inAssignments = false;
        }
        else if (inDeclarations)
        {
            userDeclarations += line + QLatin1Char('\n');
        }
        else if (inAssignments)
        {
            userAssignments += line + QLatin1Char('\n');
        }
    }
    file.close();
    return true;
}

bool VhdlGenerator2::generate(const QString& outputPath)
{
    if (outputPath.isEmpty())
    {
        return false;
    }
    QFile existing(outputPath);
    // Without the old user code the file is not replaced, so that nothing of it is lost.
    if (existing.exists() && !readUserCode(existing))
    {
        return false;
    }

    QSaveFile file(outputPath);
    if (!file.open(QIODevice::WriteOnly))
    {
        emit errorMessage(tr("File: ") + outputPath + tr(" couldn't be opened for writing"));
        return false;
    }
    emit noticeMessage(tr("Writing the vhdl file..."));

    QTextStream stream(&file);
    stream.setCodec(FILE_ENCODING);
    writeHeader(stream, QFileInfo(outputPath).fileName());

    stream << "library IEEE;\n";
    libraries.append(QStringLiteral("work"));
    libraries.removeDuplicates();
    for (const QString& libraryName : qAsConst(libraries))
    {
        if (!libraryName.isEmpty())
        {
            stream << "library " << libraryName << ";\n";
            useClauses.append(QStringLiteral("%1.all").arg(libraryName));
        }
    }
    useClauses.append(QStringLiteral("IEEE.std_logic_1164.all"));
    useClauses.removeDuplicates();
    for (const QString& clause : qAsConst(useClauses))
    {
        stream << "use " << clause << ";\n";
    }
    stream << "\n";

    stream << "entity " << entityName << " is\n\n";
    writeGenerics(stream);
    writePorts(stream);
    stream << "end " << entityName << ";\n\n";

    const QSharedPointer<View> view = viewName.isEmpty() ? QSharedPointer<View>() : findView(*topComponent, viewName);
    if (view && !view->description().isEmpty())
    {
        writeVhdlComment(view->description(), stream, QString());
    }
    else
    {
        stream << "\n";
    }
    stream << "architecture " << architectureName() << " of " << entityName << " is\n\n";
    writeSignals(stream);
    writeComponentDeclarations(stream);
    writeUserDeclarations(stream);
    stream << "\nbegin\n\n";
    writeUserAssignments(stream);
    writeComponentInstances(stream);
    stream << "end " << architectureName() << ";\n\n";

    stream.flush();
    if (stream.status() != QTextStream::Ok || !file.commit())
    {
        emit errorMessage(tr("File: ") + outputPath + tr(" couldn't be written: %1").arg(file.errorString()));
        return false;
    }
    emit noticeMessage(tr("Done writing the vhdl file."));
    return true;
}

void VhdlGenerator2::writeHeader(QTextStream& stream, const QString& fileName)
{
    const QString user = QSettings().value(QStringLiteral("General/Username"), Utils::getCurrentUser()).toString();
    const QDateTime now = QDateTime::currentDateTime();
    stream << "-- ***************************************************\n";
    stream << "-- File         : " << vhdlOneLine(fileName) << "\n";
    stream << "-- Creation date: " << now.date().toString(QStringLiteral("dd.MM.yyyy")) << "\n";
    stream << "-- Creation time: " << now.time().toString(QStringLiteral("hh:mm:ss")) << "\n";
    stream << "-- Description  : \n";
    writeVhdlComment(topComponent->getDescription(), stream, QString());
    stream << "-- \n";
    stream << "-- Created by   : " << vhdlOneLine(user) << "\n";
    stream << "-- This file was generated with Corvena vhdl generator\n";
    stream << "-- based on IP-XACT component " << vhdlOneLine(topComponent->getVlnv().toString()) << "\n";
    stream << "-- whose XML file is " << vhdlOneLine(library->getPath(topComponent->getVlnv())) << "\n";
    stream << "-- ***************************************************\n";
}

void VhdlGenerator2::writeGenerics(QTextStream& stream)
{
    if (!topGenerics.isEmpty())
    {
        writeVhdlGenericClause(stream, topGenerics, QStringLiteral("  "));
        stream << "\n";
    }
}

void VhdlGenerator2::writePorts(QTextStream& stream)
{
    if (!topPorts.isEmpty() && containsUncommentedPort(topPorts))
    {
        writeVhdlPortClause(stream, topPorts, *topComponent, QStringLiteral("  "));
        stream << "\n";
    }
}

void VhdlGenerator2::writeSignals(QTextStream& stream)
{
    QSet<QSharedPointer<VhdlSignal>> written;
    for (const QSharedPointer<VhdlSignal>& signal : qAsConst(signalTable))
    {
        if (!written.contains(signal))
        {
            written.insert(signal);
            signal->write(stream);
        }
    }
    for (const QSharedPointer<VhdlSignal>& signal : qAsConst(fillerSignals_))
    {
        signal->write(stream);
    }
    stream << "\n";
}

void VhdlGenerator2::writeComponentDeclarations(QTextStream& stream)
{
    for (const QSharedPointer<VhdlComponentDeclaration>& declaration : qAsConst(componentDeclarations))
    {
        declaration->write(stream);
        for (const QSharedPointer<VhdlComponentInstance>& instance : declaration->instantiations())
        {
            instance->writeConfigurationSpecification(stream);
        }
        stream << "\n";
    }
}

void VhdlGenerator2::writeUserDeclarations(QTextStream& stream)
{
    writeUserBlock(stream, DECLARATIONS_BEGIN, userDeclarations, DECLARATIONS_END);
}

void VhdlGenerator2::writeUserAssignments(QTextStream& stream)
{
    writeUserBlock(stream, ASSIGNMENTS_BEGIN, userAssignments, ASSIGNMENTS_END);
}

void VhdlGenerator2::writeComponentInstances(QTextStream& stream)
{
    for (const QSharedPointer<VhdlComponentInstance>& instance : qAsConst(instances))
    {
        instance->write(stream);
        stream << "\n";
    }
}

bool VhdlGenerator2::addGeneratedFileToMetadata(const QString& vhdlFilePath)
{
    const QString xmlPath = library->getPath(topComponent->getVlnv());
    if (xmlPath.isEmpty())
    {
        emit errorMessage(tr("Path to top-component was not found."));
        return false;
    }
    const QString relativePath = General::getRelativePath(xmlPath, vhdlFilePath);
    if (relativePath.isEmpty())
    {
        emit errorMessage(tr("Could not create relative path to vhdl file."));
        return false;
    }

    const QString fileSetName =
        viewName.isEmpty() ? QStringLiteral("vhdlSource") : QStringLiteral("%1_vhdlSource").arg(viewName);
    const QString flags = QStringLiteral("-quiet -check_synthesis -work work");
    QSharedPointer<FileSet> fileSet = topComponent->getFileSet(fileSetName);
    if (!fileSet)
    {
        fileSet = QSharedPointer<FileSet>::create(fileSetName, QStringLiteral("sourceFiles"));
        topComponent->getFileSets()->append(fileSet);
        for (const QString& fileType :
            {QStringLiteral("vhdlSource"), QStringLiteral("vhdlSource-87"), QStringLiteral("vhdlSource-93")})
        {
            QSharedPointer<FileBuilder> builder = QSharedPointer<FileBuilder>::create(fileType);
            builder->setCommand(QStringLiteral("vcom"));
            builder->setFlags(flags);
            builder->setReplaceDefaultFlags(QStringLiteral("true"));
            fileSet->getDefaultFileBuilders()->append(builder);
        }
    }
    fileSet->clearFiles();
    QSettings settings;
    const QSharedPointer<File> file = fileSet->addFile(relativePath, settings);
    // Settings without file types for the suffix would leave a file of no type, which the
    // component's validator refuses; the generated file is VHDL whatever its suffix.
    if (file->getFileTypes()->isEmpty())
    {
        file->addFileType(QStringLiteral("vhdlSource"));
    }
    file->setIncludeFile(true);
    file->setLogicalName(QStringLiteral("work"));
    file->setCommand(QStringLiteral("vcom"));
    file->setBuildFlags(flags, QStringLiteral("true"));

    const QString name = viewName.isEmpty() ? QStringLiteral("rtl") : QStringLiteral("%1_vhd").arg(viewName);
    if (findView(*topComponent, name) || findNamed(*topComponent->getComponentInstantiations(), name))
    {
        // A second run keeps the one view of the file instead of adding a copy of its name.
        emit noticeMessage(tr("The view %1 of the vhdl file already exists in component %2; it is kept as it is.")
            .arg(name, topComponent->getVlnv().toString()));
        return true;
    }
    QSharedPointer<View> view = QSharedPointer<View>::create(name);
    QSharedPointer<View::EnvironmentIdentifier> identifier = QSharedPointer<View::EnvironmentIdentifier>::create();
    identifier->language = QStringLiteral("VHDL");
    identifier->tool = QStringLiteral("Corvena");
    view->addEnvIdentifier(identifier);
    view->setComponentInstantiationRef(name);

    QSharedPointer<ComponentInstantiation> instantiation = QSharedPointer<ComponentInstantiation>::create();
    instantiation->setName(name);
    instantiation->setLanguage(QStringLiteral("vhdl"));
    instantiation->setModuleName(entityName);
    instantiation->setArchitectureName(viewName.isEmpty() ? QStringLiteral("rtl") : architectureName());
    instantiation->getFileSetReferences()->append(fileSetName);

    topComponent->getViews()->append(view);
    topComponent->getComponentInstantiations()->append(instantiation);
    return true;
}
