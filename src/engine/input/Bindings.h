#pragma once

#include "engine/input/Action.h"
#include "engine/input/Binding.h"

#include <array>
#include <optional>
#include <string>

// The binding table: for every action two keyboard-or-mouse slots and one pad slot.
class Bindings
{
public:
    static constexpr std::size_t Slots = 3;
    static constexpr std::size_t PadSlot = 2;
    using Row = std::array<Binding, Slots>;

    // Today's keys, and the pad's layout: left stick steers, RT boosts, Start pauses.
    static const Bindings& Defaults();

    const Row& Of(Action action) const { return rows[IndexOf(action)]; }
    void Set(Action action, std::size_t slot, const Binding& binding) { rows[IndexOf(action)][slot] = binding; }

    // Another action read in the same place that a binding already makes (the first in
    // action order), if any.
    std::optional<Action> TakenBy(Action action, const Binding& binding) const;

    // Fills the frame's actions from its keys, buttons and pad.
    void Resolve(InputFrame& frame) const;

    // The name an on-screen hint gives the action: its pad control while the pad is in use
    // (and it has one), else its first key or button; "" when it has none.
    std::string HintName(Action action, bool padInUse) const;

private:
    std::array<Row, ActionCount> rows{};
};
