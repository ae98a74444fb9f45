/*
 * Edits the library locations in a table that serves as the working copy: loadSettings fills it,
 * the buttons and check boxes change it, and only accept writes it back, so Cancel leaves the
 * settings untouched. A row is a default mark, an active mark and a path, made together by
 * createRow. Edits are noted in changed_, and accept emits scanLibrary only when it is set.
 */
#include "LibrarySettingsDialog.h"

#include "LibrarySettingsDelegate.h"
#include "UserDialogs.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
// LibrarySettingsDelegate repeats the first two numbers, so moving one of these columns means
// changing it there as well.
const int DEFAULT_COLUMN = 0;
const int ACTIVE_COLUMN = 1;
const int PATH_COLUMN = 2;

QTableWidgetItem* checkItem(bool checked)
{
    auto* item = new QTableWidgetItem;
    // The delegate asks for both flags before it toggles; without the editable flag, the cell
    // opens no text editor.
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}
}

LibrarySettingsDialog::LibrarySettingsDialog(QSettings& settings, QWidget* parent)
    : QDialog(parent),
      settings_(settings),
      table_(new QTableWidget(0, 3, this)),
      addButton_(new QPushButton(QIcon(QStringLiteral(":/icons/common/graphics/add.png")), QString(), this)),
      removeButton_(new QPushButton(QIcon(QStringLiteral(":/icons/common/graphics/remove.png")), QString(), this))
{
    removeButton_->setEnabled(false);
    setWindowTitle(tr("Configure Library"));

    auto* locationsBox = new QGroupBox(tr("Library locations (check the default directory)"), this);
    auto* buttons = new QDialogButtonBox(Qt::Vertical, locationsBox);
    buttons->addButton(addButton_, QDialogButtonBox::ActionRole);
    buttons->addButton(removeButton_, QDialogButtonBox::ActionRole);
    auto* boxLayout = new QHBoxLayout(locationsBox);
    boxLayout->addWidget(table_);
    boxLayout->addWidget(buttons);

    table_->setHorizontalHeaderLabels({tr("Default"), tr("Active"), tr("Library path")});
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    table_->setMinimumWidth(500);
    table_->setColumnWidth(DEFAULT_COLUMN, 50);
    table_->setColumnWidth(ACTIVE_COLUMN, 50);
    // A view does not take ownership of its delegate, so the dialog is made its parent.
    table_->setItemDelegate(new LibrarySettingsDelegate(this));

    auto* dialogButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(locationsBox, 1);
    layout->addWidget(dialogButtons);
    resize(500, sizeHint().height());

    connect(table_, &QTableWidget::itemClicked, this, &LibrarySettingsDialog::onItemClicked);
    connect(table_, &QTableWidget::currentItemChanged, this, &LibrarySettingsDialog::onSelectLocation);
    connect(addButton_, &QPushButton::clicked, this, &LibrarySettingsDialog::addLocation);
    connect(removeButton_, &QPushButton::clicked, this, &LibrarySettingsDialog::removeLocation);
    connect(dialogButtons, &QDialogButtonBox::accepted, this, &LibrarySettingsDialog::accept);
    connect(dialogButtons, &QDialogButtonBox::rejected, this, &LibrarySettingsDialog::reject);

    loadSettings();
}

QTableWidget* LibrarySettingsDialog::table() const
{
    return table_;
}

void LibrarySettingsDialog::addLocation()
{
    const QString folder =
        UserDialogs::instance().existingDirectory(this, tr("Select library location:"), QString());
    if (folder.isEmpty())
    {
        return;
    }
    // A new location starts active, and the first one in an empty table becomes the default as
    // well.
    createRow(folder, true, table_->rowCount() == 0);
    changed_ = true;
}

void LibrarySettingsDialog::removeLocation()
{
    const int row = table_->currentRow();
    if (row >= 0)
    {
        table_->removeRow(row);
    }
    changed_ = true;
}

void LibrarySettingsDialog::onSelectLocation(QTableWidgetItem* current, QTableWidgetItem*)
{
    // The current item is null when no cell is current, for example after the last row is removed.
    removeButton_->setEnabled(current != nullptr);
}

void LibrarySettingsDialog::onItemClicked(QTableWidgetItem* item)
{
    if (item->column() == ACTIVE_COLUMN)
    {
        changed_ = true;
    }
    else if (item->column() == DEFAULT_COLUMN)
    {
        changed_ = true;
        // The default location is made active too, since LibraryPathSelector looks for it among
        // the active ones. The item exists because createRow fills all the cells of a row.
        table_->item(item->row(), ACTIVE_COLUMN)->setCheckState(Qt::Checked);
        for (int row = 0; row < table_->rowCount(); ++row)
        {
            if (row != item->row())
            {
                table_->item(row, DEFAULT_COLUMN)->setCheckState(Qt::Unchecked);
            }
        }
        // The delegate toggles on the press and this slot runs on the release, so a click on the
        // box of the present default arrives here unchecked; setting it again keeps that row the
        // default.
        item->setCheckState(Qt::Checked);
    }
}

void LibrarySettingsDialog::accept()
{
    // With rows /a (default and active) and /b (neither), the locations become /a and /b, while
    // the default and the active list hold /a alone. With no row marked as default, an empty text
    // is stored.
    QString defaultLocation;
    QStringList activeLocations;
    QStringList locations;
    for (int row = 0; row < table_->rowCount(); ++row)
    {
        const QString path = table_->item(row, PATH_COLUMN)->text();
        if (isChecked(row, DEFAULT_COLUMN))
        {
            defaultLocation = path;
        }
        if (isChecked(row, ACTIVE_COLUMN))
        {
            activeLocations.append(path);
        }
        locations.append(path);
    }
    settings_.setValue(QStringLiteral("Library/Locations"), locations);
    settings_.setValue(QStringLiteral("Library/DefaultLocation"), defaultLocation);
    settings_.setValue(QStringLiteral("Library/ActiveLocations"), activeLocations);

    // The values are set before the signal, so a slot that reads them finds the new ones.
    if (changed_)
    {
        emit scanLibrary();
    }
    QDialog::accept();
}

void LibrarySettingsDialog::loadSettings()
{
    const QString defaultLocation = settings_.value(QStringLiteral("Library/DefaultLocation")).toString();
    const QStringList activeLocations = settings_.value(QStringLiteral("Library/ActiveLocations")).toStringList();
    const QStringList locations = settings_.value(QStringLiteral("Library/Locations")).toStringList();
    for (const QString& location : locations)
    {
        const QFileInfo info(location);
        // The marks are compared with the text as stored, because the absolute form of a relative
        // path would not be found in the lists. Accepting the dialog then stores the absolute
        // paths.
        createRow(info.isAbsolute() ? location : info.absoluteFilePath(), activeLocations.contains(location),
            location == defaultLocation);
    }
    table_->setCurrentIndex(QModelIndex());
    changed_ = false;
}

void LibrarySettingsDialog::createRow(const QString& path, bool active, bool isDefault)
{
    const int row = table_->rowCount();
    table_->insertRow(row);
    table_->setItem(row, DEFAULT_COLUMN, checkItem(isDefault));
    table_->setItem(row, ACTIVE_COLUMN, checkItem(active));
    auto* pathItem = new QTableWidgetItem(path);
    // The path can be selected but not edited in place; changing it takes removing the row and
    // adding another.
    pathItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    table_->setItem(row, PATH_COLUMN, pathItem);
}

bool LibrarySettingsDialog::isChecked(int row, int column) const
{
    const QTableWidgetItem* item = table_->item(row, column);
    return item && item->checkState() == Qt::Checked;
}
