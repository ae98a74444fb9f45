#pragma once

#include <QSharedPointer>
#include <QString>
#include <QUndoCommand>

class PortReference;

// A bound of an ad-hoc connection's part select changed. The part select that redo creates
// stays on undo.
class AdHocBoundsChangeCommand : public QUndoCommand
{
public:
    AdHocBoundsChangeCommand(QSharedPointer<PortReference> reference, bool rightBound, const QString& newValue);

    void undo() override;
    void redo() override;

private:
    QSharedPointer<PortReference> reference_;
    bool rightBound_;
    QString oldValue_;
    QString newValue_;
};
