#pragma once

#include <QSharedPointer>
#include <QWidget>

class AdHocEnabled;
class AdHocVisibilityModel;
class AdHocVisibilityRule;
class Design;
class IEditProvider;
class QLabel;
class QTableView;

// The dock that chooses which ports of an instance, or of the top component, show as ad hoc
// ports.
class AdHocVisibilityEditor : public QWidget
{
    Q_OBJECT

public:
    explicit AdHocVisibilityEditor(QWidget* parent);

    void setDataSource(AdHocEnabled* dataSource, QSharedPointer<Design> design,
        QSharedPointer<IEditProvider> editProvider, bool locked);

public slots:
    void clear();
    // The source changed.
    void onContentChanged();

private:

    AdHocEnabled* dataSource_ = nullptr;
    // The source as the sender of its destruction.
    QObject* sourceObject_ = nullptr;
    QSharedPointer<AdHocVisibilityRule> rule_;
    QLabel* nameLabel_;
    QTableView* view_;
    AdHocVisibilityModel* model_;
};
