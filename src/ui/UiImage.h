#pragma once

#include "ui/Ui.h"

// An image anchored on the screen.
class UiImage : public ComponentBase<UiImage, Ui>
{
};
