#pragma once

#include <QSharedPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class ViewChoice;

// Shows and changes the view and file set a generation uses.
class ViewSelectionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ViewSelectionWidget(QSharedPointer<ViewChoice> choice);

    // Marks a field the user must fill.
    static void markMandatory(QWidget* field);

signals:
    void viewChanged();

private slots:
    void onViewChanged(const QString& selectedViewName);
    void setLanguage(const QString& selectedLanguage);
    void onFileSetChanged(const QString& fileSetName);

private:
    void selectFileSet(const QString& name);

    QSharedPointer<ViewChoice> choice;
    QComboBox* viewCombo;
    QLabel* instantiationLabel;
    QLabel* languageLabel;
    QComboBox* fileSetCombo;
    QLabel* fileSetNote;
};
