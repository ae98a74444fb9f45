/*
 * Shows the path selector beside a browse button and reports text changes through contentChanged.
 * Until the user browses to a folder, updatePath keeps rewriting the path below the current
 * location; browsing sets browsed_, which stops that until resetBrowsed. A browsed folder outside
 * the active locations is taken only after the user has configured a location that holds it.
 */
#include "LibrarySelectorWidget.h"

#include "LibraryPathSelector.h"
#include "LibrarySettingsDialog.h"
#include "UserDialogs.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

LibrarySelectorWidget::LibrarySelectorWidget(QWidget* parent)
    : QWidget(parent), selector_(new LibraryPathSelector(this)), browseButton_(new QPushButton(tr("Browse..."), this))
{
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new QLabel(tr("Directory:"), this));
    layout->addWidget(selector_, 1);
    layout->addWidget(browseButton_);
    layout->setContentsMargins(0, 0, 0, 0);

    connect(browseButton_, &QPushButton::clicked, this, &LibrarySelectorWidget::onBrowse);
    connect(selector_, &LibraryPathSelector::contentChanged, this, &LibrarySelectorWidget::contentChanged);
    connect(selector_, &QComboBox::editTextChanged, this, &LibrarySelectorWidget::contentChanged);
}

QString LibrarySelectorWidget::getPath() const
{
    return selector_->currentText();
}

LibraryPathSelector* LibrarySelectorWidget::pathSelector() const
{
    return selector_;
}

void LibrarySelectorWidget::resetBrowsed()
{
    browsed_ = false;
}

void LibrarySelectorWidget::onBrowse()
{
    QString start = QFileInfo(selector_->currentText()).filePath();
    if (start.isEmpty())
    {
        start = selector_->currentLocation();
    }
    const QString folder =
        UserDialogs::instance().existingDirectory(this, tr("Choose target directory"), start);
    if (folder.isEmpty())
    {
        return;
    }
    // The same folder is tested again after each visit to the dialog, so the loop ends when an
    // active location holds it or the user declines.
    while (!selector_->isInActiveLocation(folder))
    {
        if (!askToConfigure(folder))
        {
            return;
        }
        // Declared before the dialog so that it outlives it, as the dialog writes to it on accept.
        QSettings settings;
        LibrarySettingsDialog dialog(settings, this);
        UserDialogs::instance().runDialog(dialog);
        // The selector tests against its own list, so it must reread the settings before the next
        // round.
        selector_->refresh();
    }
    selector_->selectPath(folder);
    browsed_ = true;
}

void LibrarySelectorWidget::updatePath(const QString& path)
{
    if (!browsed_)
    {
        // No separator is added: "/lib" and "/a/b" give "/lib/a/b", so the path must bring its
        // leading slash.
        selector_->setEditText(selector_->currentLocation() + path);
    }
}

bool LibrarySelectorWidget::askToConfigure(const QString& folder)
{
    UserDialogs::Message message;
    message.icon = QMessageBox::Warning;
    message.title = tr("Warning");
    message.text = tr("Chosen path is not in any active library. Do you want to configure libraries?");
    message.detailedText = folder + tr("\nis not in any of the active libraries:\n")
        + selector_->getLibraryLocations().join(QLatin1Char('\n'));
    message.buttons = QMessageBox::Yes | QMessageBox::Cancel;
    message.parent = this;
    return UserDialogs::instance().showMessage(message) == QMessageBox::Yes;
}
