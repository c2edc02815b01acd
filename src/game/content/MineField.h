#pragma once

#include "game/content/HazardField.h"

// Streams mines across the play area; an asteroid field's twin.
class MineField : public StreamedField<MineField>
{
public:
    static const Kind FieldKind;
};
