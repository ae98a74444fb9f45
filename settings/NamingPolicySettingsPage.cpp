/*
 * Edits several naming policies through one pair of editors, a format text and a list of values,
 * of which the one that suits the chosen policy is visible. The texts of all policies live in
 * categories_, and currentIndex_ tells whose texts the editors hold. Each change of the selector
 * therefore first saves the editors into the old category and then loads the new one. apply()
 * saves the visible category in the same way before it writes them all.
 */
#include "NamingPolicySettingsPage.h"

#include <common/ListManager.h>
#include <common/SnippetTextEdit.h>

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QSettings>
#include <QVBoxLayout>

namespace
{
// The values stay empty here and are filled from the settings by the constructor. Magic words are
// used by the FORMAT kind alone.
QList<NamingPolicyCategory> policyCategories()
{
    return {
        {QStringLiteral("Policies/InstanceNames"), QObject::tr("Component Instance Names"),
            NamingPolicyCategory::FORMAT, {}, {QStringLiteral("ComponentName"), QStringLiteral("InstanceNumber")}},
        {QStringLiteral("Policies/HWViewNames"), QObject::tr("HW View Names"), NamingPolicyCategory::SUGGESTED_VALUES,
            {}, {}},
        {QStringLiteral("Policies/SWViewNames"), QObject::tr("SW View Names"), NamingPolicyCategory::SUGGESTED_VALUES,
            {}, {}},
        {QStringLiteral("Policies/SysViewNames"), QObject::tr("System View Names"),
            NamingPolicyCategory::SUGGESTED_VALUES, {}, {}},
    };
}
}

NamingPolicySettingsPage::NamingPolicySettingsPage(QSettings& settings, QWidget* parent)
    : SettingsPage(settings, parent),
      categories_(policyCategories()),
      categorySelector_(new QComboBox(this)),
      valueList_(new ListManager(tr("Suggested values"), this)),
      formatGroup_(new QGroupBox(tr("Format"), this)),
      formatEditor_(new SnippetTextEdit(formatGroup_))
{
    auto* formatLayout = new QVBoxLayout(formatGroup_);
    formatLayout->addWidget(formatEditor_);

    auto* selectorLayout = new QFormLayout();
    selectorLayout->addRow(tr("Naming policy:"), categorySelector_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(selectorLayout);
    layout->addWidget(valueList_);
    layout->addWidget(formatGroup_);
    layout->addStretch(1);

    // The connection has to exist before the names are added, since the signal for the first name
    // is what fills the editors.
    connect(categorySelector_, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &NamingPolicySettingsPage::onCategoryChanged);

    // Each category is read before its name is added: adding the first name shows it.
    for (NamingPolicyCategory& category : categories_)
    {
        // A policy stored as a single text also reads as a list, of one item.
        category.values = settings.value(category.key).toStringList();
        categorySelector_->addItem(category.name);
    }
}

void NamingPolicySettingsPage::onCategoryChanged(int index)
{
    // This must come before the editors are refilled, or the edits to the category being left
    // would be lost. On the first call currentIndex_ is -1 and nothing is saved.
    saveCurrentValues();
    if (index < 0 || index >= categories_.size())
    {
        return;
    }
    const NamingPolicyCategory& category = categories_.at(index);
    if (category.kind == NamingPolicyCategory::FORMAT)
    {
        formatEditor_->clearMagicWords();
        formatEditor_->addMagicWords(category.magicWords, QString());
        // value(0) gives an empty text for an empty list, so a policy that was never stored opens
        // as an empty format.
        formatEditor_->setPlainText(category.values.value(0));
        formatGroup_->show();
        valueList_->hide();
    }
    else
    {
        valueList_->initialize(category.values);
        formatGroup_->hide();
        valueList_->show();
    }
    // It is set last, and not at all for an index out of range: the editors then still hold the
    // old category, and the next save goes to the right place.
    currentIndex_ = index;
}

void NamingPolicySettingsPage::saveCurrentValues()
{
    if (currentIndex_ < 0)
    {
        return;
    }
    NamingPolicyCategory& category = categories_[currentIndex_];
    if (category.kind == NamingPolicyCategory::FORMAT)
    {
        // The format is kept as a list of exactly one text, even when that text is empty.
        category.values = QStringList(formatEditor_->toPlainText());
    }
    else
    {
        category.values = valueList_->items();
    }
}

void NamingPolicySettingsPage::apply()
{
    saveCurrentValues();
    for (const NamingPolicyCategory& category : categories_)
    {
        settings().setValue(category.key, category.values);
    }
}
