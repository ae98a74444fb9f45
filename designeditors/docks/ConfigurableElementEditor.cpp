/*
 * Joins the model, the filter and the view of the configurable values and keeps the columns fitted
 * to the dock. Data flows from the model through the filter to the view; a removal asked for in
 * the view travels back through the filter, which translates the index, to the model. Columns are
 * fitted again after a new component, a change of the filter or a new viewport width. The model
 * only stores a design configuration, so setDesignConfiguration has to come before the
 * setComponent call that should use it.
 */
#include "ConfigurableElementEditor.h"

#include "ConfigurableElementDelegate.h"
#include "ConfigurableElementsFilter.h"

#include <docmodel/component/Component.h>
#include <expressions/editors/ParameterCompleter.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QResizeEvent>
#include <QVBoxLayout>

// The model is a member and also has this box as its QObject parent. Members are destroyed before
// the base class deletes its children, and a destroyed child leaves its parent's list, so it is
// not deleted twice.
ConfigurableElementEditor::ConfigurableElementEditor(QSharedPointer<ListParameterFinder> instanceParameterFinder,
    QSharedPointer<ParameterFinder> designFinder, QSharedPointer<ExpressionFormatter> designFormatter,
    QSharedPointer<ExpressionFormatter> componentFormatter, QSharedPointer<ExpressionParser> designParser,
    QSharedPointer<ExpressionParser> componentParser, QAbstractItemModel* completionModel, QWidget* parent) :
    QGroupBox(tr("Configurable element values"), parent),
    view_(this),
    model_(designFinder, instanceParameterFinder, designFormatter, componentFormatter, designParser,
        componentParser, this),
    delegate_(nullptr),
    showImmediate_(new QCheckBox(tr("Show immediate values"), this)),
    filter_(new ConfigurableElementsFilter(this))
{
    filter_->setSourceModel(&model_);
    filter_->setSortCaseSensitivity(Qt::CaseInsensitive);
    view_.setModel(filter_);

    auto* completer = new ParameterCompleter(this);
    completer->setModel(completionModel);

    view_.setSortingEnabled(true);
    view_.setSelectionBehavior(QAbstractItemView::SelectItems);
    view_.setSelectionMode(QAbstractItemView::SingleSelection);
    delegate_ = new ConfigurableElementDelegate(completer, designFinder, designFormatter, this);
    view_.setItemDelegate(delegate_);
    view_.setAlternatingRowColors(false);
    // Where the columns share a narrow dock, their headers end in "…", whole in their tool tips.
    view_.header()->setTextElideMode(Qt::ElideRight);
    view_.sortByColumn(ConfigurableElementsModel::NAME, Qt::AscendingOrder);
    // The hidden columns still feed the delegate, which reads choice, bounds and type from them.
    // The loop relies on these columns being neighbours in the enumeration; a column added between
    // CHOICE and TYPE is hidden too.
    for (int column = ConfigurableElementsModel::CHOICE; column <= ConfigurableElementsModel::TYPE; ++column)
    {
        view_.setColumnHidden(column, true);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&view_);
    layout->addWidget(showImmediate_);

    connect(&model_, &ConfigurableElementsModel::contentChanged, this, &ConfigurableElementEditor::contentChanged);
    connect(&view_, &ConfigurableElementsView::removeItem, filter_, &ConfigurableElementsFilter::onRemoveItem);
    connect(filter_, &ConfigurableElementsFilter::removeItem, &model_, &ConfigurableElementsModel::onRemoveItem);
    connect(showImmediate_, &QCheckBox::clicked, filter_, &ConfigurableElementsFilter::setShowImmediateValues);
    // Slots run in the order they were connected, so the columns are measured after the filter has
    // shown or hidden its rows.
    connect(showImmediate_, &QCheckBox::clicked, this, &ConfigurableElementEditor::fitColumns);
    view_.viewport()->installEventFilter(this);
}

ConfigurableElementEditor::~ConfigurableElementEditor()
{
    view_.viewport()->removeEventFilter(this);
}

void ConfigurableElementEditor::setComponent(QSharedPointer<Component> component,
    QSharedPointer<ComponentInstance> instance, QSharedPointer<ViewConfiguration> viewConfiguration,
    QSharedPointer<IEditProvider> editProvider)
{
    model_.setParameters(component, instance, viewConfiguration, editProvider);
    // Without a component the delegate gets an empty list, so that it does not keep the choices of
    // the previous one.
    delegate_->setChoices(component ? component->getChoices() : QSharedPointer<QList<QSharedPointer<Choice>>>(
                                                                     new QList<QSharedPointer<Choice>>()));
    // The model's reset has collapsed the tree. It is opened before the columns are fitted, since
    // only shown rows are measured.
    view_.expandAll();
    fitColumns();
}

void ConfigurableElementEditor::setDesignConfiguration(QSharedPointer<DesignConfiguration> designConfiguration)
{
    model_.setDesignConfiguration(designConfiguration);
}

bool ConfigurableElementEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_.viewport() && event->type() == QEvent::Resize)
    {
        auto* resize = static_cast<QResizeEvent*>(event);
        // A change of height alone leaves the columns as they are.
        if (resize->size().width() != resize->oldSize().width())
        {
            fitColumns();
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void ConfigurableElementEditor::fitColumns()
{
    const QVector<int> columns{ConfigurableElementsModel::NAME, ConfigurableElementsModel::VALUE,
        ConfigurableElementsModel::DEFAULT_VALUE};
    QHeaderView* header = view_.header();
    // The last column stretches over what the others leave, once it has been measured.
    header->setStretchLastSection(false);
    QVector<int> wanted;
    int total = 0;
    for (int column : columns)
    {
        // What the header and the shown rows ask for.
        view_.resizeColumnToContents(column);
        wanted.append(header->sectionSize(column));
        total += wanted.last();
    }
    const int room = view_.viewport()->width();
    for (int i = 0; i < columns.size(); ++i)
    {
        // Columns asking for 200, 100 and 100 in a room of 300 get 200 * 300 / 400 = 150, then 75
        // and 75. In a room of 500 they keep their widths and the last one takes the spare 100.
        // The division runs only where total exceeds room, so total is not zero.
        header->resizeSection(columns.at(i), total <= room ? wanted.at(i) : wanted.at(i) * room / total);
    }
    header->setStretchLastSection(true);
}

ConfigurableElementsModel* ConfigurableElementEditor::model()
{
    return &model_;
}

ConfigurableElementsView* ConfigurableElementEditor::view()
{
    return &view_;
}

ConfigurableElementsFilter* ConfigurableElementEditor::filter() const
{
    return filter_;
}
