#pragma once

#include <exception>
#include <string>

// Broken component data. Writes its message to the trace log when raised.
class ComponentException : public std::exception
{
public:
    explicit ComponentException(std::string message);
    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string message;
};
