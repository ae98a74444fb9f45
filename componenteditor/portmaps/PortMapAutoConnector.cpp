#include "PortMapAutoConnector.h"

#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/PresenceTypes.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/definitions/WireAbstraction.h>

#include <QHash>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr double SAME_DIRECTION = 2.0;
constexpr double WIDTH_WEIGHT = 0.2;
constexpr double PREFIX_WEIGHT = 0.1;
constexpr double LEAST_NAME_TERM = 0.75;
constexpr int LONGEST_PREFIX = 4;

using CommonCharacters = QVarLengthArray<QChar, 64>;

// The characters of the first name that occur in the second within the window; both lower case.
CommonCharacters commonCharacters(const QString& first, const QString& second, int window)
{
    CommonCharacters common;
    for (int k = 0; k < first.size(); ++k)
    {
        const int begin = std::max(0, k - window);
        const int end = std::min(k + window, second.size() - 1);
        const QChar character = first.at(k);
        for (int position = begin; position <= end; ++position)
        {
            if (second.at(position) == character)
            {
                common.append(character);
                break;
            }
        }
    }
    return common;
}

double similarityOfLowerCase(const QString& first, const QString& second)
{
    if (first.isEmpty() || second.isEmpty())
    {
        return 0.0;
    }
    const int window = std::max(1, std::max(first.size(), second.size()) / 2 - 1);
    const CommonCharacters firstCommon = commonCharacters(first, second, window);
    const CommonCharacters secondCommon = commonCharacters(second, first, window);
    if (firstCommon.isEmpty() || firstCommon.size() != secondCommon.size())
    {
        return 0.0;
    }
    const double matches = firstCommon.size();
    int transpositions = 0;
    for (int i = 0; i < firstCommon.size(); ++i)
    {
        if (firstCommon.at(i) != secondCommon.at(i))
        {
            ++transpositions;
        }
    }
    return (matches / second.size() + matches / first.size() + (matches - transpositions) / matches) / 3.0;
}

int prefixOfLowerCase(const QString& first, const QString& second)
{
    const int longest = std::min({first.size(), second.size(), LONGEST_PREFIX});
    int length = 0;
    while (length < longest && first.at(length) == second.at(length))
    {
        ++length;
    }
    return length;
}
}

PortMapAutoConnector::PortMapAutoConnector(QSharedPointer<Component> component,
    QSharedPointer<BusInterface> busInterface, QSharedPointer<ExpressionParser> expressionParser,
    LibraryInterface* library, QObject* parent) :
    QObject(parent),
    component_(component),
    busInterface_(busInterface),
    expressionParser_(expressionParser),
    library_(library)
{
}

PortMapAutoConnector::~PortMapAutoConnector() = default;

void PortMapAutoConnector::setAbstractionDefinition(const VLNV& abstractionVLNV, General::InterfaceMode mode)
{
    mode_ = mode;
    definition_.clear();
    if (library_ && abstractionVLNV.isValid() &&
        library_->getDocumentType(abstractionVLNV) == VLNV::ABSTRACTIONDEFINITION)
    {
        definition_ = library_->getModelReadOnly(abstractionVLNV).dynamicCast<const AbstractionDefinition>();
    }
}

double PortMapAutoConnector::nameSimilarity(const QString& first, const QString& second)
{
    return similarityOfLowerCase(first.toLower(), second.toLower());
}

int PortMapAutoConnector::commonPrefixLength(const QString& first, const QString& second)
{
    return prefixOfLowerCase(first.toLower(), second.toLower());
}

double PortMapAutoConnector::nameTerm(const QString& physicalName, const QString& logicalName)
{
    const QString physical = physicalName.toLower();
    const QString logical = logicalName.toLower();
    const double similarity = similarityOfLowerCase(physical, logical);
    return similarity + prefixOfLowerCase(physical, logical) * PREFIX_WEIGHT * (1.0 - similarity);
}

double PortMapAutoConnector::score(QSharedPointer<PortAbstraction> logicalPort, QSharedPointer<Port> physicalPort) const
{
    if (!definition_ || !logicalPort || !physicalPort)
    {
        return -1.0;
    }
    const DirectionTypes::Direction logicalDirection =
        definition_->getPortDirection(logicalPort->getLogicalName(), mode_);
    const DirectionTypes::Direction physicalDirection = physicalPort->getDirection();

    double directionTerm = 0.0;
    if (physicalDirection == logicalDirection)
    {
        directionTerm = SAME_DIRECTION;
    }
    else if (!((logicalDirection == DirectionTypes::IN || logicalDirection == DirectionTypes::OUT) &&
        physicalDirection == DirectionTypes::INOUT))
    {
        return -1.0;
    }

    const double name = nameTerm(physicalPort->name(), logicalPort->getLogicalName());
    if (name < LEAST_NAME_TERM)
    {
        return -1.0;
    }

    double widthTerm = 0.0;
    QSharedPointer<WireAbstraction> wire = logicalPort->getWire();
    const QString width = wire ? wire->getWidth(mode_) : QString();
    if (!width.isEmpty() && expressionParser_->isValidExpression(width))
    {
        const int logicalWidth = integerOf(width);
        const int physicalWidth = std::abs(integerOf(physicalPort->getLeftBound()) -
            integerOf(physicalPort->getRightBound())) + 1;
        const int larger = std::max(logicalWidth, physicalWidth);
        if (larger > 0)
        {
            widthTerm = WIDTH_WEIGHT * std::min(logicalWidth, physicalWidth) / larger;
        }
    }
    return directionTerm + widthTerm + name;
}

void PortMapAutoConnector::onAutoConnect()
{
    if (!definition_ || definition_->getLogicalPorts()->isEmpty())
    {
        return;
    }
    connectPorts(*definition_->getLogicalPorts());
}

void PortMapAutoConnector::onAutoConnectLogicalSignals(const QStringList& logicalSignals)
{
    if (!definition_)
    {
        return;
    }
    QList<QSharedPointer<PortAbstraction>> found;
    for (const QString& name : logicalSignals)
    {
        for (const QSharedPointer<PortAbstraction>& logicalPort : *definition_->getLogicalPorts())
        {
            if (logicalPort && logicalPort->getLogicalName() == name)
            {
                found.append(logicalPort);
                break;
            }
        }
    }
    connectPorts(found);
}

void PortMapAutoConnector::connectPorts(const QList<QSharedPointer<PortAbstraction>>& logicalPorts)
{
    QSet<QString> mappedNames;
    if (busInterface_ && busInterface_->getPortMaps())
    {
        for (const QSharedPointer<PortMap>& portMap : *busInterface_->getPortMaps())
        {
            if (portMap && portMap->getLogicalPort())
            {
                mappedNames.insert(portMap->getLogicalPort()->name);
            }
        }
    }

    // Every entry and its candidates are settled before any choice, so that a map made for an
    // earlier port never changes what a later one may take.
    QList<QSharedPointer<PortAbstraction>> entries;
    QList<QList<Candidate>> candidates;
    QList<QHash<QString, double>> scores;
    for (const QSharedPointer<PortAbstraction>& logicalPort : logicalPorts)
    {
        if (!logicalPort || mappedNames.contains(logicalPort->getLogicalName()) ||
            logicalPort->getPresence(mode_) == PresenceTypes::ILLEGAL)
        {
            continue;
        }
        entries.append(logicalPort);
        candidates.append(candidatesFor(logicalPort));
        QHash<QString, double> byName;
        for (const Candidate& candidate : candidates.last())
        {
            if (!byName.contains(candidate.name))
            {
                byName.insert(candidate.name, candidate.score);
            }
        }
        scores.append(byName);
    }

    QStringList chosen;
    for (int k = 0; k < entries.size(); ++k)
    {
        QString choice;
        for (const Candidate& candidate : candidates.at(k))
        {
            bool claimedLater = false;
            for (int j = k + 1; j < entries.size() && !claimedLater; ++j)
            {
                claimedLater = scores.at(j).value(candidate.name, -1.0) > candidate.score;
            }
            if (!claimedLater)
            {
                choice = candidate.name;
                break;
            }
        }
        chosen.append(choice);
    }

    for (int k = 0; k < entries.size(); ++k)
    {
        if (chosen.at(k).isEmpty())
        {
            continue;
        }
        QSharedPointer<Port> physicalPort = component_->getPort(chosen.at(k));
        if (physicalPort)
        {
            emit portMapCreated(createPortMap(entries.at(k), physicalPort));
        }
    }
}

QList<PortMapAutoConnector::Candidate> PortMapAutoConnector::candidatesFor(
    QSharedPointer<PortAbstraction> logicalPort) const
{
    QList<Candidate> candidates;
    for (const QSharedPointer<Port>& physicalPort : *component_->getPorts())
    {
        const double portScore = score(logicalPort, physicalPort);
        if (portScore >= 0.0)
        {
            candidates.append(Candidate{portScore, physicalPort->name()});
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& left, const Candidate& right) {
        if (left.score != right.score)
        {
            return left.score > right.score;
        }
        return left.name < right.name;
    });
    return candidates;
}

QSharedPointer<PortMap> PortMapAutoConnector::createPortMap(QSharedPointer<PortAbstraction> logicalPort,
    QSharedPointer<Port> physicalPort) const
{
    QSharedPointer<PortMap::LogicalPort> logical(new PortMap::LogicalPort(logicalPort->getLogicalName()));
    QSharedPointer<PortMap::PhysicalPort> physical(new PortMap::PhysicalPort(physicalPort->name()));

    QSharedPointer<WireAbstraction> wire = logicalPort->getWire();
    const QString width = wire ? wire->getWidth(mode_) : QString();
    bool widthIsNumber = false;
    const int logicalWidth = width.isEmpty() ? 0 : integerOf(width, &widthIsNumber);
    // A width that gives no positive number would make ranges such as [-1:0]: map whole ports.
    if (widthIsNumber && logicalWidth >= 1)
    {
        int left = integerOf(physicalPort->getLeftBound());
        int right = integerOf(physicalPort->getRightBound());
        const int physicalWidth = std::abs(left - right) + 1;
        int logicalLeft = logicalWidth - 1;
        if (physicalWidth < logicalWidth)
        {
            logicalLeft = physicalWidth - 1;
        }
        else if (physicalWidth > logicalWidth)
        {
            if (left >= right)
            {
                left = right + logicalWidth - 1;
            }
            else
            {
                right = left + logicalWidth - 1;
            }
        }
        logical->range = QSharedPointer<Range>(new Range(QString::number(logicalLeft), QStringLiteral("0")));
        physical->partSelect = QSharedPointer<PartSelect>(new PartSelect(QString::number(left), QString::number(right)));
    }

    QSharedPointer<PortMap> portMap(new PortMap());
    portMap->setLogicalPort(logical);
    portMap->setPhysicalPort(physical);
    return portMap;
}

int PortMapAutoConnector::integerOf(const QString& expression, bool* isNumber) const
{
    bool converted = false;
    const int value = expressionParser_->parseExpression(expression).toInt(&converted);
    if (isNumber)
    {
        *isNumber = converted;
    }
    return converted ? value : 0;
}
