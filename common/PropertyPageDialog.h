#pragma once

#include <QDialog>
#include <QIcon>

class PropertyPageView;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;

// A dialog of pages: the page list on the left, the selected page on the right, OK and Cancel.
class PropertyPageDialog : public QDialog
{
    Q_OBJECT

public:
    enum ViewMode { VIEW_LIST = 0, VIEW_ICONS = 1 };
    enum ApplyMode { APPLY_CURRENT = 0, APPLY_ALL = 1 };

    PropertyPageDialog(const QSize& listIconSize, ViewMode viewMode, ApplyMode applyMode,
        QWidget* parent = nullptr);

    void addPage(const QIcon& icon, const QString& text, PropertyPageView* page);
    // Fixes the size of the page list after the last page was added.
    void finalizePages();

    QListWidget* pageList() const;
    QPushButton* okButton() const;

public slots:
    void changePage(QListWidgetItem* current, QListWidgetItem* previous);
    void accept() override;
    void onContentChanged();

private:
    PropertyPageView* pageAt(int row) const;

    QListWidget* contentsView_;
    QStackedWidget* pagesView_;
    QPushButton* okButton_;
    ViewMode viewMode_;
    ApplyMode applyMode_;
};
