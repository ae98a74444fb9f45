#include "GapTracks.h"

#include <QVector>

#include <set>
#include <utility>

namespace
{
// Two stretches on one track keep this far apart, so that neither seems to go on into the other.
const qreal STEP = 10;
}

int GapTracks::add(qreal top, qreal bottom)
{
    Stretch stretch;
    stretch.top = qMin(top, bottom);
    stretch.bottom = qMax(top, bottom);
    stretches_.append(stretch);
    return stretches_.size() - 1;
}

void GapTracks::order(int left, int right)
{
    if (left != right && !stretches_[left].rightOfIt.contains(right))
    {
        stretches_[left].rightOfIt.append(right);
        ++stretches_[right].waitingFor;
    }
}

int GapTracks::assign()
{
    // The stretches without a track by their tops: a pass over a track jumps from each stretch it
    // places to the first that begins a step below it.
    std::set<std::pair<qreal, int>> waiting;
    for (int i = 0; i < stretches_.size(); ++i)
    {
        waiting.emplace(stretches_.at(i).top, i);
    }
    int track = 0;
    for (; !waiting.empty(); ++track)
    {
        QVector<int> placed;
        for (auto next = waiting.begin(); next != waiting.end();)
        {
            Stretch& stretch = stretches_[next->second];
            if (stretch.waitingFor > 0)
            {
                ++next;
                continue;
            }
            stretch.track = track;
            placed.append(next->second);
            waiting.erase(next);
            next = waiting.lower_bound({stretch.bottom + STEP, -1});
        }
        if (placed.isEmpty())
        {
            // Every stretch left waits for another: the orders go round. The topmost goes first.
            Stretch& stretch = stretches_[waiting.begin()->second];
            stretch.track = track;
            stretch.forced = true;
            placed.append(waiting.begin()->second);
            waiting.erase(waiting.begin());
        }
        for (const int index : qAsConst(placed))
        {
            for (const int right : qAsConst(stretches_[index].rightOfIt))
            {
                --stretches_[right].waitingFor;
            }
        }
    }
    return track;
}

int GapTracks::trackOf(int stretch) const
{
    return stretches_.at(stretch).track;
}

bool GapTracks::forced(int stretch) const
{
    return stretches_.at(stretch).forced;
}
