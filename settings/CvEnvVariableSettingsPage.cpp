/*
 * Shows the environment variables in one editable table and decides by their names whether they
 * may be saved. The table's requests to add and remove rows go straight to the model, which holds
 * the variables, and apply() passes the model the settings to write to. prevalidate() and
 * validate() put the same two questions to the model, the first in silence and the second with a
 * message, so a rule added to one belongs in the other too.
 */
#include "CvEnvVariableSettingsPage.h"

#include "CvEnvVarModel.h"

#include <common/EditableTableView.h>
#include <common/LineEditDelegate.h>
#include <common/UserDialogs.h>

#include <QCoreApplication>
#include <QVBoxLayout>

CvEnvVariableSettingsPage::CvEnvVariableSettingsPage(QSettings& settings, const QList<IPlugin*>& plugins,
    QWidget* parent)
    : SettingsPage(settings, parent), model_(new CvEnvVarModel(settings, plugins, this))
{
    auto* view = new EditableTableView(this);
    view->setImportExportEnabled(false);
    view->setItemsDraggable(false);
    view->setSortingEnabled(false);
    view->setItemDelegate(new LineEditDelegate(view));
    view->setModel(model_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view);

    connect(view, &EditableTableView::addItem, model_, &CvEnvVarModel::onAddItem);
    connect(view, &EditableTableView::removeItem, model_, &CvEnvVarModel::onRemoveItem);
}

bool CvEnvVariableSettingsPage::prevalidate() const
{
    return !model_->containsEmptyNames() && model_->namesWithKeySeparators().isEmpty();
}

bool CvEnvVariableSettingsPage::validate()
{
    if (model_->containsEmptyNames())
    {
        UserDialogs::critical(this, QCoreApplication::applicationName(),
            tr("All environment variables must have defined name."));
        return false;
    }
    const QStringList separated = model_->namesWithKeySeparators();
    if (!separated.isEmpty())
    {
        // For the names "a/b" and "c/d" the message ends in "a/b, c/d."
        UserDialogs::critical(this, QCoreApplication::applicationName(),
            tr("Environment variable names must not contain \"/\" or \"\\\": %1.")
                .arg(separated.join(QStringLiteral(", "))));
        return false;
    }
    return true;
}

void CvEnvVariableSettingsPage::apply()
{
    model_->apply(settings());
}
