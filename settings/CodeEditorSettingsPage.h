#pragma once

#include "SettingsPage.h"

#include <mainwindow/shared/HighlightStyleDesc.h>
#include <mainwindow/shared/LanguageHighlighter.h>

class ColorBox;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QRadioButton;

// How the source editors indent, their font and the highlight style of each kind of text.
class CodeEditorSettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    explicit CodeEditorSettingsPage(QSettings& settings, QWidget* parent = nullptr);

    bool validate() override;
    void apply() override;

public slots:
    void onSelectStyle(QListWidgetItem* current, QListWidgetItem* previous);
    void updateSample();
    void selectColor();

private:
    QWidget* createFontGroup();
    QWidget* createIndentationGroup();
    QWidget* createHighlightGroup();
    void loadSettings();
    void storeShownStyle(int row);
    QFont selectedFont() const;

    QFontComboBox* fontSelector_;
    QComboBox* sizeSelector_;
    QRadioButton* tabButton_;
    QRadioButton* spaceButton_;
    QLineEdit* indentWidthEdit_;
    QListWidget* styleList_;
    QCheckBox* boldBox_;
    QCheckBox* italicBox_;
    ColorBox* colorBox_;
    ColorBox* previewBox_;
    // The point size of the stored font, kept when it is not one the size selector offers.
    int storedPointSize_ = 10;
    HighlightStyleDesc styles_[LanguageHighlighter::STYLE_COUNT];
};
