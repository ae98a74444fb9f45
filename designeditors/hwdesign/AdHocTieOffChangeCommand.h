#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QUndoCommand>

class AdHocConnection;
class AdHocItem;
class Design;
class DesignDiagram;

// Changes the value an ad hoc port is tied to: the tied value of the design's tie-off connection
// of the port, which the command creates for a first value and takes out of the design when the
// value becomes empty, and the port's tie-off label.
class AdHocTieOffChangeCommand : public QUndoCommand
{
public:
    AdHocTieOffChangeCommand(AdHocItem* port, QSharedPointer<AdHocConnection> tieOffConnection,
        const QString& newValue, const QString& newParsedValue, const QString& newFormattedValue, int newBase,
        const QString& oldValue, const QString& oldParsedValue, const QString& oldFormattedValue, int oldBase,
        DesignDiagram* diagram, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

    QSharedPointer<AdHocConnection> getTieOffConnection() const;

private:
    struct TieOff
    {
        QString value;
        QString parsedValue;
        QString formattedValue;
        int base;
    };

    void apply(const TieOff& tieOff);

    QPointer<AdHocItem> port_;
    QSharedPointer<AdHocConnection> connection_;
    QSharedPointer<Design> design_;
    TieOff new_;
    TieOff old_;
};
