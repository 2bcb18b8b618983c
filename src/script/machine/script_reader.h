// The format of a compiled script.
#pragma once

#include "base/bytes.h"
#include "script/machine/script.h"

constexpr size_t kScriptFunctionNameSize = 32;
constexpr size_t kScriptFunctionPadding = 4;
constexpr size_t kMaxOperandSize = 256;

// Checks every number that the machine will use as an index, and resolves the calls of built-ins.
Script& ReadScript(std::string_view name, ByteSpan file);
