#pragma once

// A component that knows how much room it would like.
class Measurable {
public:
    virtual float ContentWidth() = 0;
    virtual float ContentHeight(float width) = 0;

protected:
    ~Measurable() = default;
};
