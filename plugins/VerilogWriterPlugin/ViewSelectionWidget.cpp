/*
 * Keeps two combo boxes and a few labels in step with a shared ViewChoice, which holds the
 * selected view and file set. A selection or typed name goes through a slot into the choice, and
 * the slot then updates the labels or the note below the form from what the choice reports.
 * Changing the view also reselects the file set, since the choice may name another one for the new
 * view.
 */
#include "ViewSelectionWidget.h"

#include "ViewChoice.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

ViewSelectionWidget::ViewSelectionWidget(QSharedPointer<ViewChoice> choice)
    : choice(choice), viewCombo(new QComboBox(this)), instantiationLabel(new QLabel(this)),
      languageLabel(new QLabel(this)), fileSetCombo(new QComboBox(this)), fileSetNote(new QLabel(this))
{
    fileSetCombo->setEditable(true);
    markMandatory(fileSetCombo);
    // The note quotes what the user types: it wraps within the width it is given rather than
    // widen the dialog with every key; a word longer than that is cut off.
    fileSetNote->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    fileSetNote->setWordWrap(true);

    auto form = new QFormLayout;
    form->addRow(tr("Select view:"), viewCombo);
    form->addRow(tr("The component instantiation:"), instantiationLabel);
    form->addRow(tr("Language of the instantiation:"), languageLabel);
    form->addRow(tr("Select file set:"), fileSetCombo);
    auto layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(fileSetNote);

    QStringList views = choice->getViewNames();
    views.sort();
    viewCombo->addItems(views);
    QStringList fileSets = choice->getFileSetNames();
    fileSets.sort();
    fileSetCombo->addItems(fileSets);

    // Connected only now: a remembered choice other than the first entry then goes through the
    // same slots as a selection of the user.
    connect(viewCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { onViewChanged(viewCombo->itemText(index)); });
    connect(fileSetCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { onFileSetChanged(fileSetCombo->itemText(index)); });
    connect(fileSetCombo, &QComboBox::currentTextChanged, this, &ViewSelectionWidget::onFileSetChanged);

    viewCombo->setCurrentIndex(qMax(0, viewCombo->findText(choice->getViewName(), Qt::MatchExactly)));
    selectFileSet(choice->getFileSetName());
    // If the remembered view is the first entry, the index does not change and no slot runs, so
    // the labels are filled here.
    instantiationLabel->setText(choice->getInstantiationName());
    setLanguage(choice->getInstantiationLanguage());
}

void ViewSelectionWidget::markMandatory(QWidget* field)
{
    QPalette palette = field->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    {
        palette.setColor(group, QPalette::Base, QColor("LemonChiffon"));
    }
    field->setPalette(palette);
}

void ViewSelectionWidget::onViewChanged(const QString& selectedViewName)
{
    choice->setView(selectedViewName);
    instantiationLabel->setText(choice->getInstantiationName());
    setLanguage(choice->getInstantiationLanguage());

    selectFileSet(choice->getFileSetName());
    // Selecting the same entry again emits no signal, so the slot is called directly to give the
    // new view its file set and refresh the note.
    onFileSetChanged(fileSetCombo->currentText());
    emit viewChanged();
}

void ViewSelectionWidget::setLanguage(const QString& selectedLanguage)
{
    languageLabel->setText(selectedLanguage.isEmpty() ? QStringLiteral("Not specified") : selectedLanguage);
    const QString generatorLanguage = choice->getLanguage();
    // Green means the languages match without regard to case, as "verilog" and "Verilog" do; an
    // empty instantiation language shows "Not specified" and counts as a mismatch. With no
    // generator language there is nothing to compare, and the style stays as it was.
    if (!generatorLanguage.isEmpty())
    {
        languageLabel->setStyleSheet(selectedLanguage.compare(generatorLanguage, Qt::CaseInsensitive) == 0
                                         ? QStringLiteral("QLabel { color : green; }")
                                         : QStringLiteral("QLabel { color : rgb(255, 102, 45); }"));
    }
}

void ViewSelectionWidget::onFileSetChanged(const QString& fileSetName)
{
    // setFileSet reports false for a name that is not yet a file set; the note then announces it,
    // unless the field is empty.
    const bool exists = choice->setFileSet(fileSetName);
    fileSetNote->setText(exists || fileSetName.isEmpty() ? QString()
                                                         : tr("New file set '%1' will be created.").arg(fileSetName));
}

// A name that no file set has yet is the one the choice proposes to create.
void ViewSelectionWidget::selectFileSet(const QString& name)
{
    const int index = fileSetCombo->findText(name, Qt::MatchExactly);
    if (index < 0 && !name.isEmpty())
    {
        fileSetCombo->setEditText(name);
        return;
    }
    // An empty name that matches no entry falls back to the first one, as qMax(0, -1) is 0.
    fileSetCombo->setCurrentIndex(qMax(0, index));
}
