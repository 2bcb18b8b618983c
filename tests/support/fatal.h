// Lets a test see a fatal error and carry on.
#pragma once

#include <functional>
#include <string>

// Runs `action` and returns the text of the fatal error that it raises; empty when it raises none.
std::string FatalText(const std::function<void()>& action);
