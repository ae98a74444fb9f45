#pragma once

#include <expressions/editors/ComponentParameterModel.h>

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
    QSharedPointer<ParameterFinder> topFinder_;
};
