#pragma once

#include "game/content/HazardField.h"

// Streams asteroids across the play area.
class AsteroidField : public StreamedField<AsteroidField>
{
public:
    static const Kind FieldKind;
};
