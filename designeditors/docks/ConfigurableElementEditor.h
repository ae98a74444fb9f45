#pragma once

#include "ConfigurableElementsModel.h"
#include "ConfigurableElementsView.h"

#include <QGroupBox>

class ConfigurableElementDelegate;
class ConfigurableElementsFilter;
class QCheckBox;

// The "Configurable element values" box: the values of the shown instance in a tree, the
// immediate ones hidden unless asked for.
class ConfigurableElementEditor : public QGroupBox
{
    Q_OBJECT

public:
    ConfigurableElementEditor(QSharedPointer<ListParameterFinder> instanceParameterFinder,
        QSharedPointer<ParameterFinder> designFinder, QSharedPointer<ExpressionFormatter> designFormatter,
        QSharedPointer<ExpressionFormatter> componentFormatter, QSharedPointer<ExpressionParser> designParser,
        QSharedPointer<ExpressionParser> componentParser, QAbstractItemModel* completionModel,
        QWidget* parent = nullptr);
    // Stops watching the viewport before the view, a member, goes.
    ~ConfigurableElementEditor() override;

    void setComponent(QSharedPointer<Component> component, QSharedPointer<ComponentInstance> instance,
        QSharedPointer<ViewConfiguration> viewConfiguration, QSharedPointer<IEditProvider> editProvider);
    void setDesignConfiguration(QSharedPointer<DesignConfiguration> designConfiguration);

    ConfigurableElementsModel* model();
    ConfigurableElementsView* view();
    ConfigurableElementsFilter* filter() const;

signals:
    void contentChanged();

protected:
    // Fits the columns again when the view's width changes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Each shown column takes the width its header and its rows ask for where the view has room
    // for them all; where it has not, they share the view's width in proportion to what they ask,
    // and their texts are elided, whole in their tool tips.
    void fitColumns();

    ConfigurableElementsView view_;
    ConfigurableElementsModel model_;
    ConfigurableElementDelegate* delegate_;
    QCheckBox* showImmediate_;
    ConfigurableElementsFilter* filter_;
};
