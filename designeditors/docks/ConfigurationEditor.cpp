#include "ConfigurationEditor.h"

#include <designeditors/framework/DesignWidget.h>

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

ConfigurationEditor::ConfigurationEditor(LibraryInterface* library, QWidget* parent)
    : QWidget(parent),
      library_(library),
      addNewButton_(new QPushButton(tr("Add new\nconfiguration"), this)),
      removeButton_(new QPushButton(tr("Remove\nconfiguration"), this)),
      configurationSelector_(new QComboBox(this)),
      activeViewEditor_(new QTableWidget(this))
{
    // The title and name of the main window's dock that holds the editor.
    setWindowTitle(tr("Design Configuration Details"));
    setObjectName(QStringLiteral("Configuration editor"));

    auto* buttons = new QHBoxLayout();
    buttons->addWidget(addNewButton_);
    buttons->addWidget(removeButton_);

    auto* selector = new QFormLayout();
    selector->addRow(tr("Current configuration:"), configurationSelector_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(selector);
    layout->addWidget(activeViewEditor_);

    connect(configurationSelector_, &QComboBox::currentTextChanged, this,
        &ConfigurationEditor::configurationChanged, Qt::UniqueConnection);
    clear();
}

void ConfigurationEditor::setConfiguration(DesignWidget* designWidget)
{
    designWidget_ = designWidget;
    onRefresh();
}

void ConfigurationEditor::clear()
{
    designWidget_ = nullptr;
    configurationSelector_->clear();
    configurationSelector_->setEnabled(false);
    setLocked(true);
}

void ConfigurationEditor::onRefresh()
{
    configurationSelector_->setEnabled(designWidget_ != nullptr);
    setLocked(!designWidget_ || designWidget_->isProtected());
}

void ConfigurationEditor::setLocked(bool locked)
{
    addNewButton_->setEnabled(designWidget_ && !locked);
    removeButton_->setEnabled(configurationSelector_->count() >= 2);
    activeViewEditor_->setEnabled(false);
}
