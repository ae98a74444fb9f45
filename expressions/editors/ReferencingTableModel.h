#pragma once

#include <QAbstractTableModel>
#include <QSharedPointer>
#include <QString>

#include <functional>

class ParameterFinder;

// A table model that releases the parameter references of a row or an expression before it
// removes or overwrites them, so that the usage counts of parameters stay right.
class ReferencingTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    ReferencingTableModel(QSharedPointer<ParameterFinder> parameterFinder, QObject* parent);
    ~ReferencingTableModel() override = default;

    // How many times the item on the row refers to the id, over all its expression fields.
    virtual int getAllReferencesToIdInItemOnRow(const int& row, const QString& valueID) const = 0;

    void releaseReferencesInRow(int row);
    void releaseReferencesInExpression(const QString& expression);

signals:
    void decreaseReferences(const QString& valueId);
    void increaseReferences(const QString& parameterID);

private:
    void releaseReferences(const std::function<int(const QString&)>& countReferences);

    QSharedPointer<ParameterFinder> parameterFinder_;
};
