/*
 * Runs each trial in a child process and hands its timings to Google Benchmark as if they had been
 * measured here. The child collects lines of text in Report and sends them in one piece at its
 * end; the parent parses them, then goes through its iterations with the stored times. The number
 * of time lines must equal the number of iterations registered, or the benchmark counts as failed.
 */
#include "trial.h"

#include "base/text.h"
#include "host/clock.h"
#include "support/child.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>

namespace {

constexpr double kLongestSilence = 600;

// Belongs to the parent: Measure sets it, and it stays set for the rest of the run.
bool Failed = false;

// In the child: kept until the end, so that the parent sleeps while the work is timed.
std::string Report;

struct Findings {
    std::vector<double> Seconds, ThreadSeconds;
    std::string Error;
};

// Processor time of the calling thread alone: time asleep and the work of other threads are not in
// it.
double ThreadClock() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// A child that ends without a report, or stays silent too long, yields a line that ReadReport
// takes for an error.
std::string RunInChild(const std::function<void()>& trial) {
    Child child([&] {
        if (!std::getenv("VARNOK_VERBOSE") && !std::freopen("/dev/null", "w", stdout)) return;
        trial();
        Child::Report(Report);
    });
    return child.NextReport(kLongestSilence).value_or("error: the trial has died");
}

// The first word of a line decides its meaning, and any word not known here becomes a counter of
// that name. So "time 0.012 0.010" adds 12 ms of elapsed and 10 ms of thread time.
Findings ReadReport(std::string_view report, benchmark::State& state) {
    Findings findings;
    for (TextLines lines(report); !lines.AtEnd();) {
        std::string_view line = *lines.Next();
        const std::string kind(GetToken(line, " "));
        if (kind == "time") {
            findings.Seconds.push_back(ParseFloat(GetToken(line, " ")));
            findings.ThreadSeconds.push_back(ParseFloat(line));
        } else if (kind == "label") {
            state.SetLabel(std::string(line));
        } else if (kind == "error:") {
            findings.Error = line;
        } else {
            state.counters[kind] = ParseFloat(line);
        }
    }
    return findings;
}

double Mean(const std::vector<double>& values) { return std::reduce(values.begin(), values.end()) / values.size(); }

// The value that one in a hundred exceeds.
double Percentile99(std::vector<double> values) {
    std::ranges::sort(values);
    // Of 2,000 sorted values this takes index 1980, and of 10 index 9, the largest. There must be
    // at least one value.
    return values[values.size() * 99 / 100];
}

void Measure(benchmark::State& state, const std::function<void()>& trial) {
    const Findings findings = ReadReport(RunInChild(trial), state);
    if (std::cmp_not_equal(findings.Seconds.size(), state.max_iterations)) {
        Failed = true;
        return state.SkipWithError(findings.Error.c_str());
    }
    // The loop does no work of its own; it only feeds the child's seconds to the library, one for
    // each iteration.
    for (size_t iteration = 0; state.KeepRunning();) state.SetIterationTime(findings.Seconds[iteration++]);
    state.counters["p99_ms"] = 1000 * Percentile99(findings.Seconds);
    state.counters["thread_ms"] = 1000 * Mean(findings.ThreadSeconds);
}

} // namespace

void RegisterTrial(const char* name, int iterations, const std::function<void()>& trial) {
    benchmark::RegisterBenchmark(name, Measure, trial)
        ->Iterations(iterations)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

bool HasAnyTrialFailed() { return Failed; }

// The thread's clock is read outermost, so reading it does not add to the elapsed time.
void TimeIteration(const std::function<void()>& work) {
    const double threadStart = ThreadClock(), start = host::Now();
    work();
    const double seconds = host::Now() - start;
    Report += Format("time %.9f %.9f\n", seconds, ThreadClock() - threadStart);
}

// The name must be a single word other than those that ReadReport knows. A second report under the
// same name replaces the first.
void ReportCounter(const char* name, double value) { Report += Format("%s %f\n", name, value); }

void ReportLabel(const std::string& label) { Report += "label " + label + "\n"; }
