#pragma once

// An engine system: a process-wide singleton that the Engine initialises once and then
// updates and draws once per frame, in list order. Every hook defaults to nothing.
class ISystem
{
public:
    virtual ~ISystem() = default;
    virtual void Init() {}
    virtual void Update(float dt) { (void)dt; }
    virtual void Draw() {}
    virtual void Exit() {}
};
