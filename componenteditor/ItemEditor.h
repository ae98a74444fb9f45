#pragma once

#include <QSharedPointer>
#include <QWidget>

class Component;
class LibraryInterface;

// The base of every page of the component editor: the page edits the component it was given and
// reports its changes, messages, help requests and parameter references by signal.
class ItemEditor : public QWidget
{
    Q_OBJECT

public:
    ItemEditor(QSharedPointer<Component> component, LibraryInterface* handler, QWidget* parent = nullptr);
    ~ItemEditor() override = default;

    virtual bool isValid() const;

    // Reloads every field of the page from the model.
    virtual void refresh() = 0;

    // A locked page is greyed out and accepts no input.
    virtual void setProtection(bool locked);

signals:
    void contentChanged();
    void graphicsChanged();
    void errorMessage(const QString& msg);
    void noticeMessage(const QString& msg);
    void helpUrlRequested(const QString& url);
    void childAdded(int index);
    void childRemoved(int index);
    void childMoved(int source, int target);
    void increaseReferences(const QString& id);
    void decreaseReferences(const QString& id);
    void openReferenceTree(const QString& id);

protected:
    QSharedPointer<Component> component() const;
    LibraryInterface* handler() const;

private:
    QSharedPointer<Component> component_;
    LibraryInterface* handler_;
};
