#pragma once

#include "ui/Ui.h"

// A clickable button anchored on the screen.
class UiButton : public ComponentBase<UiButton, Ui>
{
};
