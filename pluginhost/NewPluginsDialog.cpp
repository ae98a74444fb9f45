/*
 * Shows a list of plug-ins above a stack of information pages and keeps the two in step. addPlugin
 * creates one list item and one page together and stores the page's index in the item. When the
 * current item changes, selectionChanged reads that index back and raises the page.
 */
#include "NewPluginsDialog.h"

#include "IGeneratorPlugin.h"
#include "ISourceAnalyzerPlugin.h"
#include "ImportPlugin.h"
#include "PluginInfoWidget.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace
{
const int PAGE_ROLE = Qt::UserRole + 1;

// The first matching interface decides, so a generator shows the icon it supplies itself. A
// plug-in that fits none of the three gets a null icon and is listed with its text alone.
QIcon iconOf(IPlugin* plugin)
{
    if (IGeneratorPlugin* generator = dynamic_cast<IGeneratorPlugin*>(plugin))
    {
        return generator->getIcon();
    }
    if (dynamic_cast<ISourceAnalyzerPlugin*>(plugin))
    {
        return QIcon(QStringLiteral(":icons/common/graphics/plugin-source_analyzer.png"));
    }
    if (dynamic_cast<ImportPlugin*>(plugin))
    {
        return QIcon(QStringLiteral(":icons/common/graphics/import.png"));
    }
    return QIcon();
}
}

NewPluginsDialog::NewPluginsDialog(QWidget* parent)
    : QDialog(parent), pluginList_(new QListWidget(this)), infoStack_(new QStackedWidget(this))
{
    setWindowTitle(tr("New plugins"));
    resize(400, 300);

    QDialogButtonBox* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(pluginList_, &QListWidget::currentItemChanged, this, &NewPluginsDialog::selectionChanged);

    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->addWidget(pluginList_, 1);
    layout->addWidget(infoStack_);
    layout->addWidget(buttons);
}

void NewPluginsDialog::addPlugins(const QList<IPlugin*>& plugins)
{
    for (IPlugin* plugin : plugins)
    {
        addPlugin(plugin);
    }
}

void NewPluginsDialog::addPlugin(IPlugin* plugin)
{
    QListWidgetItem* item = new QListWidgetItem(iconOf(plugin),
        plugin->getName() + QStringLiteral(" (") + plugin->getVersion() + QStringLiteral(")"));
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(plugin)));
    // The count is taken before the page is added and so equals the index the page will get: 0 for
    // the first plug-in, 1 for the second. Taken after addWidget it would point one page too far.
    item->setData(PAGE_ROLE, infoStack_->count());
    infoStack_->addWidget(new PluginInfoWidget(plugin, infoStack_));
    pluginList_->addItem(item);
}

void NewPluginsDialog::selectionChanged(QListWidgetItem* current, QListWidgetItem* /*previous*/)
{
    // Qt passes a null item when the list has no current item; the stack then keeps its page.
    if (current)
    {
        infoStack_->setCurrentIndex(current->data(PAGE_ROLE).toInt());
    }
}
