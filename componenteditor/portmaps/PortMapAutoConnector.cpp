/*
 * Pairs the logical ports of an abstraction definition with the component's physical ports by a
 * score made of direction, width and likeness of names. A run first collects the scored candidates
 * of each unmapped logical port, then chooses at most one physical port for each, and finally
 * emits one new port map per pair. The connector changes no bus interface itself and relies on the
 * receiver of portMapCreated to store the map. The definition and mode must be set first, since
 * both entry slots return at once without a definition.
 */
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
// The name adds at most 1.0 and the width at most 0.2, so with a positive logical width a port of
// the same direction outranks an inout port, however well that one is named.
constexpr double SAME_DIRECTION = 2.0;
constexpr double WIDTH_WEIGHT = 0.2;
// With at most 4 prefix characters, this closes up to 40 percent of the gap between the similarity
// and 1.0, so the name term cannot pass 1.0.
constexpr double PREFIX_WEIGHT = 0.1;
// Names below this are no candidates at all, whatever their direction and width.
constexpr double LEAST_NAME_TERM = 0.75;
constexpr int LONGEST_PREFIX = 4;

// Which characters of two names match as Jaro's measure matches them: a character of the first
// matches the first equal character of the second within the window that nothing matched yet.
struct Matches
{
    // One flag for each character. Names of up to 64 characters need no heap memory.
    QVarLengthArray<bool, 64> inFirst;
    QVarLengthArray<bool, 64> inSecond;
    int count = 0;
};

Matches matchingCharacters(const QString& first, const QString& second, int window)
{
    Matches matches;
    matches.inFirst.resize(first.size());
    matches.inSecond.resize(second.size());
    // QVarLengthArray leaves new elements of a primitive type unset when it grows, so the flags
    // have to be cleared by hand.
    std::fill(matches.inFirst.begin(), matches.inFirst.end(), false);
    std::fill(matches.inSecond.begin(), matches.inSecond.end(), false);
    for (int k = 0; k < first.size(); ++k)
    {
        // The window is cut to the ends of the second name. Far past the end of a shorter second
        // name, begin exceeds end and the character stays unmatched.
        const int begin = std::max(0, k - window);
        const int end = std::min(k + window, second.size() - 1);
        for (int position = begin; position <= end; ++position)
        {
            if (!matches.inSecond[position] && second.at(position) == first.at(k))
            {
                matches.inFirst[k] = true;
                matches.inSecond[position] = true;
                ++matches.count;
                // One match for each character: going on would use up further equal characters
                // that later ones may need.
                break;
            }
        }
    }
    return matches;
}

// The matched characters that differ when both names' matches are read in order.
int outOfOrder(const QString& first, const QString& second, const Matches& matches)
{
    int differing = 0;
    int position = 0;
    for (int k = 0; k < first.size(); ++k)
    {
        if (!matches.inFirst[k])
        {
            continue;
        }
        // Needs no bounds check, because each match set one flag in either name: while a matched
        // character of the first is left, so is one of the second.
        while (!matches.inSecond[position])
        {
            ++position;
        }
        if (first.at(k) != second.at(position))
        {
            ++differing;
        }
        ++position;
    }
    return differing;
}

// The Jaro similarity of two lower-case names, half of the out-of-order matches counting as
// transpositions.
double similarityOfLowerCase(const QString& first, const QString& second)
{
    if (first.isEmpty() || second.isEmpty())
    {
        return 0.0;
    }
    // Names of 8 characters give a window of 3. Names of up to 3 would give 0 or less, so the
    // floor of 1 still lets two swapped neighbours match.
    const int window = std::max(1, std::max(first.size(), second.size()) / 2 - 1);
    const Matches matches = matchingCharacters(first, second, window);
    // Keeps the division by the number of matches below from dividing by zero.
    if (matches.count == 0)
    {
        return 0.0;
    }
    const double common = matches.count;
    // For ab and ba both characters match but differ in order, which makes 2 / 2 = 1 transposition
    // and a similarity of (1 + 1 + 0.5) / 3, about 0.83.
    const double transpositions = outOfOrder(first, second, matches) / 2.0;
    return (common / second.size() + common / first.size() + (common - transpositions) / common) / 3.0;
}

int prefixOfLowerCase(const QString& first, const QString& second)
{
    // Stopping at the shorter name keeps the loop within both strings.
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

// The old definition is dropped first, so an invalid identifier, a missing library or a document
// of another type leaves none, and auto connection then does nothing.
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

// Raises the similarity for a shared beginning, as Winkler's variant of Jaro's measure does. For
// clk_i and clk, 3 characters match: (3/3 + 3/5 + 1) / 3 is about 0.867, and the prefix of 3 adds
// 0.3 of the remaining 0.133, which gives about 0.907.
double PortMapAutoConnector::nameTerm(const QString& physicalName, const QString& logicalName)
{
    const QString physical = physicalName.toLower();
    const QString logical = logicalName.toLower();
    const double similarity = similarityOfLowerCase(physical, logical);
    return similarity + prefixOfLowerCase(physical, logical) * PREFIX_WEIGHT * (1.0 - similarity);
}

// Rates a pair, higher being better and 3.2 the most. A result of -1 marks a pair that must not be
// connected, and candidatesFor drops it.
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
    // A missing or invalid width leaves the term at 0 but does not rule the pair out.
    if (!width.isEmpty() && expressionParser_->isValidExpression(width))
    {
        const int logicalWidth = integerOf(width);
        const int physicalWidth = std::abs(integerOf(physicalPort->getLeftBound()) -
            integerOf(physicalPort->getRightBound())) + 1;
        const int larger = std::max(logicalWidth, physicalWidth);
        if (larger > 0)
        {
            // Equal widths earn the full 0.2, while 8 against 32 bits earns 0.2 * 8 / 32 = 0.05.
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
    // Keeps the order of the given names, which matters in connectPorts: on equal scores the
    // earlier logical port has first choice. Names that the definition lacks are skipped.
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

// Works in three passes: collect the candidates, choose, then emit. Emitting last matters because
// a receiver may add the map to the very interface whose port maps are read at the start.
void PortMapAutoConnector::connectPorts(const QList<QSharedPointer<PortAbstraction>>& logicalPorts)
{
    // A logical port that the interface maps is left as it is, and a physical port that it maps
    // is offered to no other.
    QSet<QString> mappedNames;
    QSet<QString> usedPhysicalNames;
    if (busInterface_ && busInterface_->getPortMaps())
    {
        for (const QSharedPointer<PortMap>& portMap : *busInterface_->getPortMaps())
        {
            if (portMap && portMap->getLogicalPort())
            {
                mappedNames.insert(portMap->getLogicalPort()->name);
            }
            if (portMap && portMap->getPhysicalPort())
            {
                usedPhysicalNames.insert(portMap->getPhysicalPort()->name);
            }
        }
    }

    // Every entry and its candidates are settled before any choice, so that a map made for an
    // earlier port never changes what a later one may take.
    QList<QSharedPointer<PortAbstraction>> entries;
    // The lists for entries, candidates, scores and, later, choices run in parallel, so one index
    // must mean the same logical port in each of them.
    QList<QList<Candidate>> candidates;
    QList<QHash<QString, double>> scores;
    for (const QSharedPointer<PortAbstraction>& logicalPort : logicalPorts)
    {
        // A logical port named twice in the run is connected once.
        if (!logicalPort || mappedNames.contains(logicalPort->getLogicalName()) ||
            logicalPort->getPresence(mode_) == PresenceTypes::ILLEGAL || entries.contains(logicalPort))
        {
            continue;
        }
        entries.append(logicalPort);
        candidates.append(candidatesFor(logicalPort, usedPhysicalNames));
        QHash<QString, double> byName;
        for (const Candidate& candidate : candidates.last())
        {
            // Candidates come best first, so the first score seen for a name is its highest.
            if (!byName.contains(candidate.name))
            {
                byName.insert(candidate.name, candidate.score);
            }
        }
        scores.append(byName);
    }

    // An empty string means that no port was found. It cannot clash with a real candidate, since
    // an empty physical name has similarity 0 and never passes the name threshold.
    QStringList chosen;
    for (int k = 0; k < entries.size(); ++k)
    {
        QString choice;
        for (const Candidate& candidate : candidates.at(k))
        {
            // What an earlier port took in this run is taken.
            if (chosen.contains(candidate.name))
            {
                continue;
            }
            bool claimedLater = false;
            for (int j = k + 1; j < entries.size() && !claimedLater; ++j)
            {
                // A later port with a strictly higher score makes this one pass on to its next
                // candidate. If port P scores 2.9 here and 3.1 later, it is left for later; at 3.0
                // for both, the earlier port takes it. The default of -1.0 stands for no candidate
                // and never wins. Scores alone are compared, not what the later port will finally
                // choose.
                claimedLater = scores.at(j).value(candidate.name, -1.0) > candidate.score;
            }
            if (!claimedLater)
            {
                choice = candidate.name;
                break;
            }
        }
        // Appended even when empty, so that the positions still agree with the entries.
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

// Lists the suitable physical ports, best first, leaving out those the interface maps already. The
// list may be empty, and the logical port then stays unconnected.
QList<PortMapAutoConnector::Candidate> PortMapAutoConnector::candidatesFor(
    QSharedPointer<PortAbstraction> logicalPort, const QSet<QString>& usedPhysicalNames) const
{
    QList<Candidate> candidates;
    for (const QSharedPointer<Port>& physicalPort : *component_->getPorts())
    {
        if (!physicalPort || usedPhysicalNames.contains(physicalPort->name()))
        {
            continue;
        }
        const double portScore = score(logicalPort, physicalPort);
        if (portScore >= 0.0)
        {
            candidates.append(Candidate{portScore, physicalPort->name()});
        }
    }
    // Equal scores are ordered by name, so the choice does not depend on the order of ports in the
    // component.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& left, const Candidate& right) {
        if (left.score != right.score)
        {
            return left.score > right.score;
        }
        return left.name < right.name;
    });
    return candidates;
}

// Makes the map but does not add it anywhere. With a usable logical width both sides get bit
// ranges of equal length, cut to the narrower port; otherwise neither side gets a range.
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
        // Starts from the full logical width, counted down to bit 0. If the physical port is
        // narrower, say 4 bits against 8, the logical side shrinks to [3:0] and the physical
        // bounds stay.
        int logicalLeft = logicalWidth - 1;
        if (physicalWidth < logicalWidth)
        {
            logicalLeft = physicalWidth - 1;
        }
        else if (physicalWidth > logicalWidth)
        {
            // A wider physical port is cut while keeping its direction of counting. For a logical
            // width of 4, bounds 15 and 8 become 11 and 8, and the ascending bounds 0 and 7 become
            // 0 and 3.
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

// Evaluates an expression to an integer, with 0 for anything that does not convert. A caller that
// must tell a real 0 from a failure passes isNumber; the port bounds are read without it.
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
