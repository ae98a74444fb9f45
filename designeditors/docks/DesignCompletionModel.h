#pragma once

#include <expressions/editors/ComponentParameterModel.h>

#include <QSet>

// The completion list of a design: the parameters of the top component carry an icon, those of
// the selected instance none.
class DesignCompletionModel : public ComponentParameterModel
{
    Q_OBJECT

public:
    DesignCompletionModel(QSharedPointer<ParameterFinder> topFinder, QSharedPointer<ParameterFinder> finder,
        QObject* parent = nullptr);
    ~DesignCompletionModel() override = default;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    bool isTopId(const QString& id) const;

    QSharedPointer<ParameterFinder> topFinder_;
    // The top finder walks its component on every question; the ids are read once a reset, as
    // the rows are.
    mutable QSet<QString> topIds_;
    mutable bool topIdsRead_ = false;
};
