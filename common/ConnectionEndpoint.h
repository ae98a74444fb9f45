#pragma once

// An interface endpoint of a diagram item. Only named here, for the signals of the component
// items; the diagram framework gives it its body.
class ConnectionEndpoint
{
public:
    virtual ~ConnectionEndpoint() = default;
};
