#pragma once
// A comparison of two benchmarks: registered in alternating rounds, so that a busy machine
// slows both alike, and the best run of each kept in the unit they were registered with.

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rf::bench {

class BestOf : public benchmark::ConsoleReporter {
  public:
    using Function = void (*)(benchmark::State&);
    using Setup = void (*)(benchmark::internal::Benchmark*);

    // The set-up of a benchmark that runs its whole scene once, timed in milliseconds.
    static void OneRunInMilliseconds(benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)->Iterations(1);
    }

    // Registers `first` and `second` `rounds` times each, alternating, each set up by `setup`
    // (its unit, its iterations or time), runs what the command line selects and returns the
    // best run of each; nullopt when either did not run.
    static std::optional<std::pair<double, double>> Compare(int& argc, char** argv, int rounds,
                                                            const char* firstName, Function first,
                                                            const char* secondName, Function second,
                                                            Setup setup) {
        for (int round = 0; round < rounds; ++round) {
            setup(benchmark::RegisterBenchmark(firstName, first));
            setup(benchmark::RegisterBenchmark(secondName, second));
        }
        benchmark::Initialize(&argc, argv);
        BestOf reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        auto a = reporter.best_.find(firstName);
        auto b = reporter.best_.find(secondName);
        if (a == reporter.best_.end() || b == reporter.best_.end()) return std::nullopt;
        return std::make_pair(a->second, b->second);
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration) continue;
            double t = r.GetAdjustedRealTime();  // in the unit set up
            std::string name = r.run_name.function_name;
            auto it = best_.find(name);
            if (it == best_.end() || t < it->second) best_[name] = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }

  private:
    std::map<std::string, double> best_;
};

}  // namespace rf::bench
