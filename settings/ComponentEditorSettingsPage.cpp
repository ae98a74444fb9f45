/*
 * Shows, for each workspace in the settings, tables of check boxes that say which items are
 * visible, and writes the ticks back on apply. The constructor reads each workspace into a
 * Workspace record and builds its tabs from that record, so entry i of the selector, page i of the
 * stack and workspaces_[i] belong together. hwGroups and hwGrid point to the same boxes: the first
 * by column, for storing and column toggles, the second by row. Clicks on a table header toggle a
 * column or row of the workspace that currentIndex_ names.
 */
#include "ComponentEditorSettingsPage.h"

#include <docmodel/common/CorvenaAttribute.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
const QString WORKSPACES_GROUP = QStringLiteral("Workspaces");
const QString FILTERS_GROUP = QStringLiteral("ComponentEditorFilters");

QStringList hierarchyTexts()
{
    // The position in this list is the table column and the index into hwGroups; readWorkspace and
    // apply both count on the same order.
    QStringList texts;
    for (int i = CorvenaAttribute::FLAT; i < CorvenaAttribute::HIERARCHY_COUNT; ++i)
    {
        texts.append(CorvenaAttribute::hierarchyToString(static_cast<CorvenaAttribute::ProductHierarchy>(i)));
    }
    return texts;
}

QString workspaceGroup(const QString& workspace)
{
    return WORKSPACES_GROUP + QLatin1Char('/') + workspace + QLatin1Char('/') + FILTERS_GROUP + QLatin1Char('/');
}

QString hwGroup(const QString& workspace, const QString& hierarchy)
{
    // For "Default" and "Flat" this gives Workspaces/Default/ComponentEditorFilters/HW/Flat. There
    // is no slash at the end; callers add it before a key.
    return workspaceGroup(workspace) + QStringLiteral("HW/") + hierarchy;
}

QString swGroup(const QString& workspace)
{
    return workspaceGroup(workspace) + QStringLiteral("SW");
}

QStringList groupKeys(QSettings& settings, const QString& group)
{
    // beginGroup prefixes what follows until endGroup, so the two must stay paired, or later full
    // keys would be looked up inside this group.
    settings.beginGroup(group);
    const QStringList keys = settings.childKeys();
    settings.endGroup();
    return keys;
}

// One box per key, checked as the key says; a missing value shows an item.
QList<QCheckBox*> createBoxes(QSettings& settings, const QString& group, const QStringList& keys)
{
    QList<QCheckBox*> boxes;
    for (const QString& key : keys)
    {
        auto* box = new QCheckBox();
        box->setChecked(settings.value(group + QLatin1Char('/') + key, true).toBool());
        boxes.append(box);
    }
    return boxes;
}

// Checks every box unless all are checked already, then unchecks them all.
void toggleAll(const QList<QCheckBox*>& boxes)
{
    // The state is settled before any box changes. With boxes on, off, on, the first click checks
    // all three and the next one unchecks them.
    bool allChecked = true;
    for (const QCheckBox* box : boxes)
    {
        allChecked = allChecked && box->isChecked();
    }
    for (QCheckBox* box : boxes)
    {
        box->setChecked(!allChecked);
    }
}

QWidget* centred(QCheckBox* box)
{
    auto* cell = new QWidget();
    auto* layout = new QHBoxLayout(cell);
    // The layout makes the cell the parent of the box, and setCellWidget passes the cell to the
    // table, so the raw pointers in Workspace last as long as their table.
    layout->addWidget(box, 0, Qt::AlignCenter);
    layout->setContentsMargins(0, 0, 0, 0);
    return cell;
}

QString rowLabel(const QString& key)
{
    // Works on a copy: "bus_ports" is shown as "bus ports", while the key itself keeps its
    // underscore for reading and storing.
    return QString(key).replace(QLatin1Char('_'), QLatin1Char(' '));
}
}

ComponentEditorSettingsPage::ComponentEditorSettingsPage(QSettings& settings, QWidget* parent)
    : SettingsPage(settings, parent),
      workspaceSelector_(new QComboBox(this)),
      workspaceStack_(new QStackedWidget(this))
{
    settings.beginGroup(WORKSPACES_GROUP);
    const QStringList names = settings.childGroups();
    settings.endGroup();
    const QString current = settings.value(WORKSPACES_GROUP + QStringLiteral("/CurrentWorkspace")).toString();

    for (const QString& name : names)
    {
        workspaces_.append(readWorkspace(name));
        workspaceStack_->addWidget(createWorkspaceTabs(workspaces_.last()));
        workspaceSelector_->addItem(name);
    }

    auto* selectorLayout = new QHBoxLayout();
    selectorLayout->addWidget(new QLabel(tr("Select workspace:"), this));
    selectorLayout->addWidget(workspaceSelector_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(selectorLayout);
    layout->addWidget(workspaceStack_, 1);

    connect(workspaceSelector_, qOverload<int>(&QComboBox::currentIndexChanged), workspaceStack_,
        &QStackedWidget::setCurrentIndex);
    connect(workspaceSelector_, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &ComponentEditorSettingsPage::onWorkspaceChanged);

    // A stored workspace without a group of its own shows the first one.
    const int stored = names.indexOf(current);
    // With groups A and B, a stored B gives 1 and a stored C gives 0; with no groups at all it is
    // -1, and currentWorkspace then returns null.
    const int shown = stored >= 0 ? stored : (names.isEmpty() ? -1 : 0);
    workspaceSelector_->setCurrentIndex(shown);
    // If the selector already stood at this index it emits no signal, so the stack and
    // currentIndex_ are set directly.
    workspaceStack_->setCurrentIndex(shown);
    currentIndex_ = shown;
}

ComponentEditorSettingsPage::Workspace ComponentEditorSettingsPage::readWorkspace(const QString& name)
{
    Workspace workspace;
    workspace.name = name;
    const QStringList hierarchies = hierarchyTexts();
    QVector<QStringList> groupKeyLists;
    for (const QString& hierarchy : hierarchies)
    {
        const QString group = hwGroup(name, hierarchy);
        const QStringList keys = groupKeys(settings(), group);
        // Kept beside the boxes so that the second pass can find a row's box by the position of
        // its key.
        groupKeyLists.append(keys);
        workspace.hwGroups.append(createBoxes(settings(), group, keys));
        for (const QString& key : keys)
        {
            // If one hierarchy has keys a and b and the next b and c, the rows become a, b, c, in
            // the order of first appearance.
            if (!workspace.hwRows.contains(key))
            {
                workspace.hwRows.append(key);
            }
        }
    }
    for (const QString& row : workspace.hwRows)
    {
        QVector<QCheckBox*> cells;
        for (int column = 0; column < hierarchies.size(); ++column)
        {
            // In that example, row a holds a box and then null, row b two boxes, row c null and
            // then a box.
            const int position = groupKeyLists.at(column).indexOf(row);
            cells.append(position >= 0 ? workspace.hwGroups.at(column).at(position) : nullptr);
        }
        workspace.hwGrid.append(cells);
    }
    workspace.swRows = groupKeys(settings(), swGroup(name));
    workspace.swBoxes = createBoxes(settings(), swGroup(name), workspace.swRows);
    return workspace;
}

QTableWidget* ComponentEditorSettingsPage::createTable(const QStringList& columns, const QStringList& rowKeys)
{
    auto* table = new QTableWidget(rowKeys.size(), columns.size());
    table->setHorizontalHeaderLabels(columns);
    QStringList labels;
    for (const QString& key : rowKeys)
    {
        labels.append(rowLabel(key));
    }
    table->setVerticalHeaderLabels(labels);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setCornerButtonEnabled(false);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return table;
}

QWidget* ComponentEditorSettingsPage::createWorkspaceTabs(const Workspace& workspace)
{
    QTableWidget* hardware = createTable(hierarchyTexts(), workspace.hwRows);
    for (int row = 0; row < workspace.hwGrid.size(); ++row)
    {
        for (int column = 0; column < workspace.hwGrid.at(row).size(); ++column)
        {
            // A null entry means that this hierarchy lacks the key; the cell stays empty.
            if (QCheckBox* box = workspace.hwGrid.at(row).at(column))
            {
                hardware->setCellWidget(row, column, centred(box));
            }
        }
    }
    // The slots get a section number but not its table; they use the current workspace, whose page
    // is the one on show.
    connect(hardware->horizontalHeader(), &QHeaderView::sectionClicked, this,
        &ComponentEditorSettingsPage::onHwVerticalSelectAll);
    connect(hardware->verticalHeader(), &QHeaderView::sectionClicked, this,
        &ComponentEditorSettingsPage::onHwHorizonSelectAll);

    QTableWidget* software = createTable({tr("Global")}, workspace.swRows);
    for (int row = 0; row < workspace.swBoxes.size(); ++row)
    {
        software->setCellWidget(row, 0, centred(workspace.swBoxes.at(row)));
    }
    connect(software->horizontalHeader(), &QHeaderView::sectionClicked, this,
        &ComponentEditorSettingsPage::onSwVerticalSelectAll);
    connect(software->verticalHeader(), &QHeaderView::sectionClicked, this,
        &ComponentEditorSettingsPage::onSwHorizonSelectAll);

    auto* tabs = new QTabWidget();
    tabs->addTab(hardware, tr("Hardware"));
    tabs->addTab(software, tr("Software"));
    return tabs;
}

ComponentEditorSettingsPage::Workspace* ComponentEditorSettingsPage::currentWorkspace()
{
    if (currentIndex_ < 0 || currentIndex_ >= workspaces_.size())
    {
        return nullptr;
    }
    // Points into workspaces_, which grows only in the constructor, so the pointer stays valid
    // during a slot.
    return &workspaces_[currentIndex_];
}

void ComponentEditorSettingsPage::onWorkspaceChanged(int index)
{
    currentIndex_ = index;
}

void ComponentEditorSettingsPage::onHwVerticalSelectAll(int column)
{
    Workspace* workspace = currentWorkspace();
    if (workspace && column >= 0 && column < workspace->hwGroups.size())
    {
        toggleAll(workspace->hwGroups.at(column));
    }
}

void ComponentEditorSettingsPage::onHwHorizonSelectAll(int row)
{
    Workspace* workspace = currentWorkspace();
    if (!workspace || row < 0 || row >= workspace->hwGrid.size())
    {
        return;
    }
    QList<QCheckBox*> boxes;
    for (QCheckBox* box : workspace->hwGrid.at(row))
    {
        // toggleAll reads each pointer, so the empty cells are left out first.
        if (box)
        {
            boxes.append(box);
        }
    }
    toggleAll(boxes);
}

void ComponentEditorSettingsPage::onSwVerticalSelectAll()
{
    // The software table has one column, so the clicked section need not be known.
    if (Workspace* workspace = currentWorkspace())
    {
        toggleAll(workspace->swBoxes);
    }
}

void ComponentEditorSettingsPage::onSwHorizonSelectAll(int row)
{
    Workspace* workspace = currentWorkspace();
    if (workspace && row >= 0 && row < workspace->swBoxes.size())
    {
        QCheckBox* box = workspace->swBoxes.at(row);
        // A software row has one box, so a click on its header simply flips it.
        box->setChecked(!box->isChecked());
    }
}

// A group whose keys changed in number since the page was built is left as it is.
void ComponentEditorSettingsPage::storeGroup(const QString& group, const QList<QCheckBox*>& boxes)
{
    const QStringList keys = groupKeys(settings(), group);
    if (keys.size() != boxes.size())
    {
        return;
    }
    for (int i = 0; i < keys.size(); ++i)
    {
        settings().setValue(group + QLatin1Char('/') + keys.at(i), boxes.at(i)->isChecked());
    }
}

void ComponentEditorSettingsPage::apply()
{
    settings().beginGroup(WORKSPACES_GROUP);
    const QStringList names = settings().childGroups();
    settings().endGroup();

    const QStringList hierarchies = hierarchyTexts();
    // Covers the workspaces that are not on show as well, so ticks made before switching the
    // selector are stored too.
    for (int i = 0; i < names.size() && i < workspaces_.size(); ++i)
    {
        for (int column = 0; column < hierarchies.size(); ++column)
        {
            storeGroup(hwGroup(names.at(i), hierarchies.at(column)), workspaces_.at(i).hwGroups.at(column));
        }
        storeGroup(swGroup(names.at(i)), workspaces_.at(i).swBoxes);
    }
}
