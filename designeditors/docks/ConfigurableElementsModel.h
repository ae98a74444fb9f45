#pragma once

#include <expressions/editors/ParameterizableTable.h>

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class Choice;
class Component;
class ComponentInstance;
class DesignConfiguration;
class ExpressionFormatter;
class ExpressionParser;
class IEditProvider;
class ListParameterFinder;
class Parameter;
class ParameterFinder;
class ParameterValidator2014;
class ViewConfiguration;

// The values a component instance gives its component's parameters, grouped by where each
// parameter comes from, beside the component's defaults. The rows are private copies of the
// parameters, so that design expressions evaluate against the instance's values; the instance
// parameter finder searches the same list.
class ConfigurableElementsModel : public QAbstractItemModel, public ParameterizableTable
{
    Q_OBJECT

public:
    enum Column
    {
        NAME = 0,
        VALUE,
        DEFAULT_VALUE,
        CHOICE,
        ARRAY_LEFT,
        ARRAY_RIGHT,
        TYPE,
        COLUMN_COUNT
    };

    // True in the user role for the rows that name no parameter of the component.
    static constexpr int REMOVABLE_ROLE = Qt::UserRole;

    ConfigurableElementsModel(QSharedPointer<ParameterFinder> designFinder,
        QSharedPointer<ListParameterFinder> instanceParameterFinder,
        QSharedPointer<ExpressionFormatter> designFormatter, QSharedPointer<ExpressionFormatter> componentFormatter,
        QSharedPointer<ExpressionParser> designParser, QSharedPointer<ExpressionParser> componentParser,
        QObject* parent = nullptr);
    ~ConfigurableElementsModel() override;

    void setParameters(QSharedPointer<Component> component, QSharedPointer<ComponentInstance> instance,
        QSharedPointer<ViewConfiguration> viewConfiguration, QSharedPointer<IEditProvider> editProvider);
    // Used from the next setParameters on.
    void setDesignConfiguration(QSharedPointer<DesignConfiguration> designConfiguration);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QString formatValue(const QString& value) const override;
    bool isValidExpressionColumn(const QModelIndex& index) const override;
    QVariant expressionOrValueForIndex(const QModelIndex& index) const override;
    bool validateIndex(const QModelIndex& index) const override;

public slots:
    void clear();
    // Takes the map as the values in force and rebuilds the rows; nothing is pushed.
    void changeElements(const QMap<QString, QString>& confElements);
    // Removes a row that names no parameter of the component; other rows stay.
    void onRemoveItem(const QModelIndex& index);

signals:
    void contentChanged();

private:
    static constexpr int GROUP_COUNT = 4;

    // Follows the design after an undo or redo.
    void onEditHistoryChanged();
    // The values the instance and its view configuration hold now.
    QMap<QString, QString> valuesInDesign() const;
    void rebuild();
    void addElement(const QSharedPointer<Parameter>& source, int group, bool ownParameter);
    void addViewElements();
    void regroup();
    void commit();

    int groupOf(const QModelIndex& index) const;
    Parameter* elementOf(const QModelIndex& index) const;
    QSharedPointer<Parameter> sharedElement(const Parameter* element) const;
    bool isStray(const Parameter* element) const;
    bool isEdited(const Parameter* element) const;
    bool isConfigurable(const Parameter* element) const;
    QString defaultValueOf(const Parameter* element) const;
    QString instanceName() const;

    QVariant elementDisplay(const Parameter* element, int column) const;
    QVariant elementToolTip(const QSharedPointer<Parameter>& element, int column) const;
    QVariant elementForeground(const QModelIndex& index, const Parameter* element) const;
    QString formatWithChoice(const Parameter* element, const QString& text) const;
    QString enumerationText(const QSharedPointer<Choice>& choice, const QString& text) const;
    QSharedPointer<Choice> choiceOf(const Parameter* element) const;

    QSharedPointer<Component> component_;
    QSharedPointer<ComponentInstance> instance_;
    QSharedPointer<ViewConfiguration> viewConfiguration_;
    QMap<QString, QString> configuredValues_;
    QSharedPointer<QList<QSharedPointer<Parameter>>> elements_;
    QHash<const Parameter*, bool> ownParameter_;
    QSet<const Parameter*> strays_;
    QSharedPointer<IEditProvider> editProvider_;
    QSharedPointer<ExpressionFormatter> designFormatter_;
    QSharedPointer<ExpressionFormatter> componentFormatter_;
    QSharedPointer<ExpressionParser> componentParser_;
    QSharedPointer<ParameterValidator2014> validator_;
    QSharedPointer<DesignConfiguration> designConfiguration_;
    QString groups_[GROUP_COUNT];
    // While the model pushes its own command.
    bool committing_ = false;

    // The elements of each group in list order, and each element's row in its group.
    QList<Parameter*> groupElements_[GROUP_COUNT];
    QHash<const Parameter*, int> groupOfElement_;
    QHash<const Parameter*, int> rowOfElement_;
};
