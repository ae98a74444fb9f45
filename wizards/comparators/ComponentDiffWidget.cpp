/*
 * Fills a tree with the differences between two component versions: a grey row per kind of element
 * and, below it, a row per changed element. setComponents() gets the records from
 * ComponentComparator and builds the tree anew; addRecord() turns a record into a row, with child
 * rows when several fields changed. Ids in the values are replaced by names only while the cells
 * are filled, after the comparison is done.
 */
#include "ComponentDiffWidget.h"

#include "ComponentComparator.h"

#include <expressions/ExpressionFormatter.h>

#include <QHeaderView>
#include <QMap>

#include <algorithm>
#include <utility>

namespace
{
// Matched against the element type of each record. A record of a type not listed here, such as
// "vlnv", gets no category and so no row.
const QStringList shownTypes = {QStringLiteral("view"), QStringLiteral("port"), QStringLiteral("parameter")};
}

ComponentDiffWidget::ComponentDiffWidget(QSharedPointer<ExpressionFormatter> expressionFormatter, QWidget* parent)
    : QTreeWidget(parent),
      expressionFormatter_(expressionFormatter)
{
    const QStringList headers = {tr("Name"), tr("Changed element"), tr("Previous value"), tr("Updated value")};
    setHeaderLabels(headers);
    setColumnCount(headers.size());
    fitColumns();
}

void ComponentDiffWidget::setComponents(QSharedPointer<Component> reference, QSharedPointer<Component> subject)
{
    clear();
    const DiffList diffs = ComponentComparator().diff(reference, subject);
    // Equal components give a single Unchanged record; the tree then stays empty, as just cleared.
    if (diffs.size() == 1 && diffs.first()->getChangeType() == ElementDiff::Unchanged)
    {
        return;
    }

    QMap<QString, QTreeWidgetItem*> categories;
    // A category is made at the first record of its type, so the categories follow the order of
    // the records and not that of shownTypes.
    for (const QSharedPointer<ElementDiff>& record : diffs)
    {
        const QString type = record->getElementType();
        if (shownTypes.contains(type) && !categories.contains(type))
        {
            categories.insert(type, createCategory(type));
        }
    }
    for (const QSharedPointer<ElementDiff>& record : diffs)
    {
        // value() gives a null pointer for a type without a category, which skips the record.
        if (QTreeWidgetItem* category = categories.value(record->getElementType()))
        {
            addRecord(category, *record);
        }
    }
    fitColumns();
}

void ComponentDiffWidget::fitColumns()
{
    // The default width cuts the header "Changed element": a column is at least as wide as its
    // header and what it shows of names and labels. Rows out of sight when this runs, and long
    // values, may be cut: every cell holds its whole text as tool tip.
    for (int column = 0; column < columnCount(); ++column)
    {
        const int contents = column == PREVIOUS_VALUE || column == UPDATED_VALUE ? 0 : sizeHintForColumn(column);
        // The current width takes part in the maximum, so a column never gets narrower here: 150
        // now, 120 for the header and 90 for the contents leave 150.
        header()->resizeSection(column,
            std::max({header()->sectionSize(column), header()->sectionSizeHint(column), contents}));
    }
}

QTreeWidgetItem* ComponentDiffWidget::createCategory(const QString& elementType)
{
    // The type must not be empty, as its first character is read. "port" becomes "Ports".
    QString title = elementType;
    title[0] = title.at(0).toUpper();
    auto* item = new QTreeWidgetItem(this);
    item->setText(NAME, title + QLatin1Char('s'));
    for (int column = 0; column < columnCount(); ++column)
    {
        item->setBackground(column, QColor(230, 230, 230));
    }
    return item;
}

void ComponentDiffWidget::addRecord(QTreeWidgetItem* category, const ElementDiff& record)
{
    QString icon;
    switch (record.getChangeType())
    {
    case ElementDiff::Added:
        icon = QStringLiteral(":/icons/common/graphics/add.png");
        break;
    case ElementDiff::Removed:
        icon = QStringLiteral(":/icons/common/graphics/remove.png");
        break;
    case ElementDiff::Modified:
        icon = QStringLiteral(":/icons/common/graphics/star.png");
        break;
    // Leaves before a row is made, so an unchanged element adds nothing to its category.
    case ElementDiff::Unchanged:
        return;
    }

    auto* item = new QTreeWidgetItem(category);
    item->setText(NAME, record.getName());
    item->setToolTip(NAME, record.getName());
    item->setIcon(NAME, QIcon(icon));
    if (record.getChangeType() != ElementDiff::Modified)
    {
        return;
    }

    const QList<FieldChange> changes = record.getChangeList();
    // A single change fits on the element's own row; several get a child row each, below a row
    // that holds only the label.
    if (changes.size() == 1)
    {
        setChangeColumns(item, changes.first());
        return;
    }
    item->setText(ELEMENT, tr("[multiple changes]"));
    for (const FieldChange& change : changes)
    {
        setChangeColumns(new QTreeWidgetItem(item), change);
    }
}

void ComponentDiffWidget::setChangeColumns(QTreeWidgetItem* item, const FieldChange& change) const
{
    item->setText(ELEMENT, change.changedElement);
    item->setToolTip(ELEMENT, change.changedElement);
    for (const auto& [column, value] : {std::make_pair(PREVIOUS_VALUE, change.previousValue),
             std::make_pair(UPDATED_VALUE, change.updatedValue)})
    {
        const QString shown = expressionFormatter_->replaceIdsWithNames(value);
        item->setText(column, shown);
        item->setToolTip(column, shown);
    }
}
