#pragma once

#include <memory>

// A component too wide to sit in every slot of an entity's list, held on the heap instead:
// a slot is as wide as the widest type it holds inline, and a shot's five small components
// then span a few cache lines rather than five ship-sized slots. Copies are deep, as for a
// component held by value.
template <typename T>
class Boxed
{
public:
    Boxed() : held(std::make_unique<T>()) {}
    explicit Boxed(const T& value) : held(std::make_unique<T>(value)) {}
    Boxed(const Boxed& other) : held(std::make_unique<T>(*other.held)) {}
    Boxed(Boxed&&) noexcept = default;
    Boxed& operator=(const Boxed& other)
    {
        held = std::make_unique<T>(*other.held);
        return *this;
    }
    Boxed& operator=(Boxed&&) noexcept = default;
    ~Boxed() = default;

    T& Get() { return *held; }
    const T& Get() const { return *held; }

private:
    std::unique_ptr<T> held;
};
