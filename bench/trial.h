// A process can hold one level only, so each benchmark does its work in a child, which reports to Google Benchmark.
#pragma once

#include <functional>
#include <string>

// `trial` runs in the child and calls TimeIteration that many times.
void RegisterTrial(const char* name, int iterations, const std::function<void()>& trial);
bool HasAnyTrialFailed();

// These three are for the child.
void TimeIteration(const std::function<void()>& work);
void ReportCounter(const char* name, double value);
void ReportLabel(const std::string& label);
