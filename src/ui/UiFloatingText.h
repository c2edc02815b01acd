#pragma once

#include "ui/Ui.h"

// Text anchored on the screen.
class UiFloatingText : public ComponentBase<UiFloatingText, Ui>
{
};
