/*
 * Keeps the message for what() and traces it on construction.
 */
#include "ecs/ComponentException.h"

#include "engine/Trace.h"

ComponentException::ComponentException(std::string msg) : message(std::move(msg))
{
    // Reads the member, because msg has been moved from.
    TraceFormat("ComponentException with msg of {} thrown.", message);
}
