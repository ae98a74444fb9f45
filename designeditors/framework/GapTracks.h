#pragma once

#include <QVector>
#include <QtGlobal>

// Gives the vertical stretches that lines run along in one gap between columns tracks of their
// own, as a channel router does: tracks are filled from the left, each with the stretches that
// come next from the top and keep a step apart (the left-edge assignment), so that the gap needs
// no more tracks than stretches overlap at one height. Where a line leaves one side of the gap at
// the row where another line of another net leaves the other side, the first must turn onto its
// track before the second's, or their legs along the row would meet: such a pair is ordered, and a
// stretch waits for a later track until every stretch it must lie right of has a track.
class GapTracks
{
public:
    // A stretch from top to bottom; its index.
    int add(qreal top, qreal bottom);
    // The first stretch's track must lie left of the second's.
    void order(int left, int right);
    // Gives every stretch its track; the count of tracks. Where the orders go round in a circle,
    // one stretch of it takes a track regardless: forced() tells it.
    int assign();

    // Counted from the gap's left, from 0.
    int trackOf(int stretch) const;
    bool forced(int stretch) const;

private:
    struct Stretch
    {
        qreal top;
        qreal bottom;
        int track = -1;
        // The stretches that must lie left of it and have no track yet in an earlier pass.
        int waitingFor = 0;
        bool forced = false;
        QVector<int> rightOfIt;
    };

    QVector<Stretch> stretches_;
};
