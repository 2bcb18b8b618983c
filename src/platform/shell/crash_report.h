// What is printed when the game faults.
#pragma once

#include "host/crash.h"

// Prints the code, the registers, the faulted frame and the call stack, and then releases everything.
void ReportException(const host::Exception& exception, const char* threadName);
