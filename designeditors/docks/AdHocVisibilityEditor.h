#pragma once

#include <QSharedPointer>
#include <QWidget>

class AdHocEnabled;
class Design;
class IEditProvider;

// The dock that chooses which ports of an instance, or of the top component, show as ad hoc
// ports. It comes with the design diagram; until then its operations change nothing.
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
};
