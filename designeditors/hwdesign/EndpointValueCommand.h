#pragma once

#include <QUndoCommand>

class ConnectionEndpoint;

// A value of an endpoint changed: the old value is taken when the command is made, undo writes
// it back and redo the new one, the children first where the command says so.
template <typename T>
class EndpointValueCommand : public QUndoCommand
{
public:
    void undo() override
    {
        if (childrenFirst_)
        {
            QUndoCommand::undo();
        }
        apply(oldValue_);
    }

    void redo() override
    {
        if (childrenFirst_)
        {
            QUndoCommand::redo();
        }
        apply(newValue_);
    }

protected:
    EndpointValueCommand(ConnectionEndpoint* endpoint, const T& oldValue, const T& newValue, bool childrenFirst,
        QUndoCommand* parent)
        : QUndoCommand(parent), endpoint_(endpoint), oldValue_(oldValue), newValue_(newValue),
          childrenFirst_(childrenFirst)
    {
    }

    virtual void apply(const T& value) = 0;

    ConnectionEndpoint* endpoint() const { return endpoint_; }

private:
    // Not owned.
    ConnectionEndpoint* endpoint_;
    T oldValue_;
    T newValue_;
    bool childrenFirst_;
};
