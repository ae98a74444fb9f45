/*
 * Edits the indentation, font and highlight styles of the source editors and keeps them in
 * QSettings. The constructor builds the groups, loads the stored values, connects the signals and
 * then selects the first style, in that order, so that loading triggers no slot. One set of bold,
 * italic and colour controls serves all styles: styles_ holds the edited values, and the controls
 * are copied into it when another style is selected or apply runs. Changes to the font or these
 * controls redraw the preview, and nothing reaches the settings before apply.
 */
#include "CodeEditorSettingsPage.h"

#include <common/ColorBox.h>
#include <common/UserDialogs.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QVBoxLayout>

namespace
{
const QString INDENT_WIDTH_KEY = QStringLiteral("Editor/IndentWidth");
const QString INDENT_STYLE_KEY = QStringLiteral("Editor/IndentStyle");
const QString FONT_KEY = QStringLiteral("Editor/Font");
const QString HIGHLIGHT_GROUP = QStringLiteral("Editor/Highlight/");
const int SMALLEST_SIZE = 6;
const int LARGEST_SIZE = 24;
// The stored style value that means spaces; loadSettings takes any other value as tabs, and apply
// writes 0 for tabs.
const int INDENT_SPACES = 1;
}

CodeEditorSettingsPage::CodeEditorSettingsPage(QSettings& settings, QWidget* parent)
    : SettingsPage(settings, parent),
      fontSelector_(new QFontComboBox(this)),
      sizeSelector_(new QComboBox(this)),
      tabButton_(new QRadioButton(tr("Use tabs"), this)),
      spaceButton_(new QRadioButton(tr("Use spaces"), this)),
      indentWidthEdit_(new QLineEdit(this)),
      styleList_(new QListWidget(this)),
      boldBox_(new QCheckBox(this)),
      italicBox_(new QCheckBox(this)),
      colorBox_(new ColorBox(QSize(32, 32))),
      previewBox_(new ColorBox(QSize(200, 64)))
{
    auto* layout = new QGridLayout(this);
    layout->addWidget(createFontGroup(), 0, 0);
    layout->addWidget(createIndentationGroup(), 0, 1);
    layout->addWidget(createHighlightGroup(), 1, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);

    loadSettings();

    connect(fontSelector_, &QFontComboBox::currentFontChanged, this, &CodeEditorSettingsPage::updateSample);
    connect(sizeSelector_, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &CodeEditorSettingsPage::updateSample);
    connect(boldBox_, &QCheckBox::toggled, this, &CodeEditorSettingsPage::updateSample);
    connect(italicBox_, &QCheckBox::toggled, this, &CodeEditorSettingsPage::updateSample);
    connect(styleList_, &QListWidget::currentItemChanged, this, &CodeEditorSettingsPage::onSelectStyle);
    connect(colorBox_, &ColorBox::clicked, this, &CodeEditorSettingsPage::selectColor);

    // Fires onSelectStyle with no previous item, which loads the first style into the controls and
    // draws the first preview.
    styleList_->setCurrentRow(0);
}

QWidget* CodeEditorSettingsPage::createFontGroup()
{
    fontSelector_->setWritingSystem(QFontDatabase::Latin);
    // Entry i stands for size i + SMALLEST_SIZE, a mapping that loadSettings and selectedFont rely
    // on: size 10 is entry 4. Another step or order would need all three changed.
    for (int size = SMALLEST_SIZE; size <= LARGEST_SIZE; ++size)
    {
        sizeSelector_->addItem(QString::number(size));
    }
    sizeSelector_->setMaxVisibleItems(LARGEST_SIZE - SMALLEST_SIZE + 1);

    auto* group = new QGroupBox(tr("Font"), this);
    auto* layout = new QFormLayout(group);
    layout->addRow(tr("Font:"), fontSelector_);
    layout->addRow(tr("Size:"), sizeSelector_);
    return group;
}

QWidget* CodeEditorSettingsPage::createIndentationGroup()
{
    indentWidthEdit_->setFixedWidth(40);
    // The validator keeps out anything but digits; the range from 1 to 60 is checked in validate.
    indentWidthEdit_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d+$")), indentWidthEdit_));

    auto* group = new QGroupBox(tr("Indentation"), this);
    auto* widthLayout = new QFormLayout();
    widthLayout->addRow(tr("Indent width:"), indentWidthEdit_);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(tabButton_);
    layout->addWidget(spaceButton_);
    layout->addLayout(widthLayout);
    layout->addStretch(1);
    return group;
}

QWidget* CodeEditorSettingsPage::createHighlightGroup()
{
    styleList_->setFixedWidth(208);
    // Row i edits styles_[i], which is stored under STYLE_IDS[i], so the names must stand in the
    // order of the ids.
    for (const QString& name : LanguageHighlighter::STYLE_NAMES)
    {
        styleList_->addItem(name);
    }

    colorBox_->setParent(this);
    previewBox_->setParent(this);
    // The preview grows with the page once it has its first size.
    previewBox_->setMinimumSize(0, 0);
    previewBox_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    previewBox_->setColor(Qt::white);
    previewBox_->setText(QStringLiteral("AaBbCcXxYyZz"));

    auto* group = new QGroupBox(tr("Syntax highlighting"), this);
    auto* styleLayout = new QFormLayout();
    styleLayout->addRow(tr("Bold:"), boldBox_);
    styleLayout->addRow(tr("Italic:"), italicBox_);
    styleLayout->addRow(tr("Color:"), colorBox_);
    styleLayout->addRow(tr("Preview:"), previewBox_);
    auto* layout = new QHBoxLayout(group);
    layout->addWidget(styleList_);
    layout->addLayout(styleLayout, 1);
    return group;
}

void CodeEditorSettingsPage::loadSettings()
{
    indentWidthEdit_->setText(QString::number(settings().value(INDENT_WIDTH_KEY, 4).toInt()));
    const bool spaces = settings().value(INDENT_STYLE_KEY, INDENT_SPACES).toInt() == INDENT_SPACES;
    spaceButton_->setChecked(spaces);
    tabButton_->setChecked(!spaces);

    const QFont font = settings().value(FONT_KEY, QFont(QStringLiteral("Courier New"), 10)).value<QFont>();
    fontSelector_->setCurrentFont(font);
    storedPointSize_ = font.pointSize();
    // Size 12 selects entry 6; a stored 30 lies outside 6 to 24 and leaves the selector empty with
    // index -1, and selectedFont then falls back to storedPointSize_.
    sizeSelector_->setCurrentIndex(
        storedPointSize_ >= SMALLEST_SIZE && storedPointSize_ <= LARGEST_SIZE ? storedPointSize_ - SMALLEST_SIZE : -1);

    for (int i = 0; i < LanguageHighlighter::STYLE_COUNT; ++i)
    {
        const QString key = HIGHLIGHT_GROUP + LanguageHighlighter::STYLE_IDS[i];
        styles_[i] = settings().contains(key) ? HighlightStyleDesc::fromVariant(settings().value(key))
                                              : LanguageHighlighter::DEFAULT_STYLES[i];
    }
}

void CodeEditorSettingsPage::storeShownStyle(int row)
{
    // Row -1 means that no style is selected, so the controls belong to no entry of styles_.
    if (row < 0 || row >= LanguageHighlighter::STYLE_COUNT)
    {
        return;
    }
    styles_[row].bold = boldBox_->isChecked();
    styles_[row].italic = italicBox_->isChecked();
    styles_[row].color = colorBox_->color();
}

void CodeEditorSettingsPage::onSelectStyle(QListWidgetItem* current, QListWidgetItem* previous)
{
    if (previous)
    {
        // The controls still show the previous style here; they must be saved before the lines
        // below overwrite them.
        storeShownStyle(styleList_->row(previous));
    }
    const int row = current ? styleList_->row(current) : -1;
    if (row >= 0 && row < LanguageHighlighter::STYLE_COUNT)
    {
        // Without the blockers, each box that changes would redraw the preview while the controls
        // hold parts of two styles; updateSample runs once at the end instead.
        const QSignalBlocker boldBlocker(boldBox_);
        const QSignalBlocker italicBlocker(italicBox_);
        colorBox_->setColor(styles_[row].color);
        boldBox_->setChecked(styles_[row].bold);
        italicBox_->setChecked(styles_[row].italic);
    }
    updateSample();
}

QFont CodeEditorSettingsPage::selectedFont() const
{
    QFont font = fontSelector_->currentFont();
    const int index = sizeSelector_->currentIndex();
    if (index >= 0)
    {
        font.setPointSize(index + SMALLEST_SIZE);
    }
    else if (storedPointSize_ > 0)
    {
        // Keeps a size that the selector does not offer, so that apply does not change a stored 30
        // to another size. A font without a point size reports -1 and is left as the font selector
        // gives it.
        font.setPointSize(storedPointSize_);
    }
    return font;
}

void CodeEditorSettingsPage::updateSample()
{
    QFont font = selectedFont();
    font.setBold(boldBox_->isChecked());
    font.setItalic(italicBox_->isChecked());
    previewBox_->setTextFont(font);
    previewBox_->setTextColor(colorBox_->color());
}

void CodeEditorSettingsPage::selectColor()
{
    QColorDialog dialog(colorBox_->color(), this);
    if (UserDialogs::instance().runDialog(dialog) == QDialog::Accepted)
    {
        colorBox_->setColor(dialog.selectedColor());
        // A new colour in colorBox_ is not connected to the preview, so it is redrawn by hand.
        updateSample();
    }
}

bool CodeEditorSettingsPage::validate()
{
    bool ok = false;
    // toInt fails on an empty field and on digits too many for an int; 0 and 61 parse but fall
    // outside the range.
    const int width = indentWidthEdit_->text().toInt(&ok);
    if (!ok || width < 1 || width > 60)
    {
        UserDialogs::critical(this, QCoreApplication::applicationName(),
            tr("Please enter an indent width between 1 and 60."));
        return false;
    }
    return true;
}

void CodeEditorSettingsPage::apply()
{
    // Edits to the style on screen have not been copied into styles_ yet, so this comes before the
    // loop that stores them.
    storeShownStyle(styleList_->currentRow());
    settings().setValue(INDENT_WIDTH_KEY, indentWidthEdit_->text().toInt());
    settings().setValue(INDENT_STYLE_KEY, spaceButton_->isChecked() ? INDENT_SPACES : 0);
    settings().setValue(FONT_KEY, selectedFont());
    for (int i = 0; i < LanguageHighlighter::STYLE_COUNT; ++i)
    {
        settings().setValue(HIGHLIGHT_GROUP + LanguageHighlighter::STYLE_IDS[i], QVariant::fromValue(styles_[i]));
    }
}
