#pragma once

#include "ecs/Component.h"

// Where cargo is paid out.
class CashoutStation : public ComponentBase<CashoutStation>
{
};
