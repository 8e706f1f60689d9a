#pragma once

namespace korvessa {

/// A component that lays itself out for the width it is given.
class IFluidWidth {
public:
    virtual void resizeTo(int width, double height = 0) = 0;

protected:
    ~IFluidWidth() = default;
};

} // namespace korvessa
