#pragma once

#include <QSharedPointer>
#include <QWizardPage>

class Component;
class ComponentDiffWidget;
class ComponentPreviewBox;
class ExpressionFormatter;
class LibraryInterface;
class QLabel;

// The last page of the component and import wizards: what the wizard hands back and, for a
// hardware component, what it changed against the component it started from.
class ComponentWizardConclusionPage : public QWizardPage
{
    Q_OBJECT

public:
    ComponentWizardConclusionPage(QSharedPointer<Component> component, LibraryInterface* handler,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QWidget* parent = nullptr);

    void initializePage() override;
    int nextId() const override;

public slots:
    // Shown the next time the page is entered.
    void onComponentChanged(QSharedPointer<Component> component);

private:
    void setupLayout();
    QString fileSetsText() const;
    void showChangeCounts();

    QSharedPointer<Component> referenceComponent_;
    QSharedPointer<Component> workingComponent_;
    LibraryInterface* handler_;
    bool hardware_;

    QLabel* vlnvLabel_;
    QLabel* hierarchyLabel_;
    QLabel* firmnessLabel_;
    QLabel* directoryLabel_;
    QLabel* authorLabel_;
    QLabel* fileSetsLabel_;
    QLabel* parametersLabel_;
    QLabel* portsLabel_;
    QLabel* viewsLabel_;
    QLabel* descriptionLabel_;
    ComponentPreviewBox* previewBox_;
    ComponentDiffWidget* diffView_;
};
