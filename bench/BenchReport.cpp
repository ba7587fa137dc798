/*
 * Turns the figures of each round into text tables. Over is the common step: it applies a figure
 * to every round and returns the median with the lowest and highest value. PrintSize goes through
 * Kinds to print a row per run for one size, then adds the goal, painting, replay and row memory
 * lines. PrintGrowth sets the smallest size against the largest. A ratio between two runs is
 * formed within a round before the median is taken.
 */
#include "BenchReport.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

namespace {
// Text beyond 255 characters is cut. The values pass through C varargs, so strings must be given
// as c_str().
std::string Format(const char* format, auto... values)
{
    char text[256];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// Zero entries give 0 instead of a division by zero; PrintGrowth relies on this when both sizes
// have the same number of entries.
double PerEntry(double amount, int entries) { return entries > 0 ? amount / entries : 0; }

double Ratio(const RunFigures& run, const RunFigures& reference)
{
    return run.EntriesPerSecond() / reference.EntriesPerSecond();
}

struct Spread {
    double median;
    double low;
    double high;
};

// The median and the range of a figure over the rounds.
Spread Over(const std::vector<RoundFigures>& rounds, const std::function<double(const RoundFigures&)>& figure)
{
    std::vector<double> values;
    for (const RoundFigures& round : rounds)
        values.push_back(figure(round));
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // An odd count takes the middle value, an even one the mean of the two middle ones: 1, 2, 4, 9
    // gives (2 + 4) / 2 = 3.
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

struct Kind {
    const char* name;
    const RunFigures& (*of)(const RoundFigures&);
};

// The order here is the order of the rows in both tables. Each accessor returns a reference into
// the round, so the round must outlive its use.
const Kind Kinds[] = {
    {"form on X, first run", [](const RoundFigures& r) -> const RunFigures& { return r.formOnX.first; }},
    {"form on X, replay", [](const RoundFigures& r) -> const RunFigures& { return r.formOnX.replay; }},
    {"form shown offscreen", [](const RoundFigures& r) -> const RunFigures& { return r.formOffscreen; }},
    {"form, window not shown", [](const RoundFigures& r) -> const RunFigures& { return r.formHidden; }},
    {"loop 1, prescribed calls", [](const RoundFigures& r) -> const RunFigures& { return r.prescribed; }},
    {"loop 2, minimal calls", [](const RoundFigures& r) -> const RunFigures& { return r.minimal; }},
};

std::string RatioText(const Spread& ratio)
{
    return Format("%.3f (%.3f-%.3f)", ratio.median, ratio.low, ratio.high);
}

void PrintRun(std::ostream& out, const Kind& kind, const SizeFigures& s)
{
    const auto over = [&](auto figure) { return Over(s.rounds, [&](const RoundFigures& r) { return figure(r); }); };
    const Spread speed = over([&](const RoundFigures& r) { return kind.of(r).EntriesPerSecond(); });
    // The median of the ratios can differ from the ratio of the medians: speeds 100, 200, 300
    // against 50, 250, 300 give ratios 2, 0.8 and 1, so 1 is printed, not 200 / 250 = 0.8.
    const Spread toLoop1 = over([&](const RoundFigures& r) { return Ratio(kind.of(r), r.prescribed); });
    const Spread toLoop2 = over([&](const RoundFigures& r) { return Ratio(kind.of(r), r.minimal); });
    // Seconds become microseconds: 0.5 s of CPU time over 10,000 walked entries prints as 50.0.
    const Spread cpu = over([&](const RoundFigures& r) { return 1e6 * PerEntry(kind.of(r).cpuSeconds, kind.of(r).walked); });
    const Spread peak = over([&](const RoundFigures& r) { return PerEntry(double(kind.of(r).peakGrowthBytes), kind.of(r).walked); });
    const Spread heap = over([&](const RoundFigures& r) { return PerEntry(double(kind.of(r).heapGrowthBytes), kind.of(r).walked); });
    out << Format("  %-26s %9.0f  %-20s %-20s %10.1f %11.1f %11.1f\n", kind.name, speed.median,
                  RatioText(toLoop1).c_str(), RatioText(toLoop2).c_str(), cpu.median, peak.median, heap.median);
}
}  // namespace

void PrintSize(std::ostream& out, const SizeFigures& s)
{
    out << Format("\n%d qualifying entries, %d to copy; %zu round%s: medians, and the range of the rounds' ratios\n",
                  s.entries, s.entries / 2, s.rounds.size(), s.rounds.size() == 1 ? "" : "s");
    out << Format("  %-26s %9s  %-20s %-20s %10s %11s %11s\n", "run", "entries/s", "/ loop 1", "/ loop 2",
                  "CPU us/ent", "peak B/ent", "heap B/ent");
    for (const Kind& kind : Kinds)
        PrintRun(out, kind, s);
    // The unrounded median decides the verdict, so 0.8996 prints as 0.900 and still counts as not
    // met.
    const Spread goal = Over(s.rounds, [](const RoundFigures& r) { return Ratio(r.formOnX.first, r.prescribed); });
    out << Format("  form on X / loop 1: %s (goal: 0.9 or more, %s)\n", RatioText(goal).c_str(),
                  goal.median >= 0.9 ? "met" : "NOT met");
    // The hidden window is the reference here: 0.8 means that the shown form reaches 80% of the
    // speed it has without painting.
    const Spread onX = Over(s.rounds, [](const RoundFigures& r) { return Ratio(r.formOnX.first, r.formHidden); });
    const Spread offscreen = Over(s.rounds, [](const RoundFigures& r) { return Ratio(r.formOffscreen, r.formHidden); });
    out << Format("  / window not shown: on X %s, offscreen %s (what painting costs)\n", RatioText(onX).c_str(),
                  RatioText(offscreen).c_str());
    // A ratio of times, unlike the speed ratios above, so lower is faster: 0.250 means a quarter
    // of the first run's time.
    const Spread replay = Over(s.rounds, [](const RoundFigures& r) { return r.formOnX.replay.seconds / r.formOnX.first.seconds; });
    out << Format("  replay: %s of the first run's time\n", RatioText(replay).c_str());
    // The row sizes are taken from the first round alone and stand for all rounds.
    const RoundFigures& first = s.rounds.front();
    const double rowBytes = double(first.prescribed.walkRowBytes);
    // Peak growth in units of one described row: 300 bytes per entry with a 200-byte row gives
    // 1.50.
    const Spread peakPerRow = Over(s.rounds, [&](const RoundFigures& r) {
        return PerEntry(double(r.formOffscreen.peakGrowthBytes), r.formOffscreen.walked) / rowBytes;
    });
    out << Format("  walked row: %.0f bytes as described (the form's cache slot: %zu); form's peak growth per "
                  "entry / row bytes, offscreen: %.2f\n",
                  rowBytes, first.formOnX.first.walkRowBytes, peakPerRow.median);
}

void PrintGrowth(std::ostream& out, const std::vector<SizeFigures>& sizes)
{
    if (sizes.size() < 2)
        return;
    // The sizes may come in any order, as the entry counts pick the two ends.
    auto [small, large] = std::minmax_element(sizes.begin(), sizes.end(),
                                              [](const SizeFigures& a, const SizeFigures& b) { return a.entries < b.entries; });
    const int extra = large->entries - small->entries;
    out << Format("\nFrom %d to %d entries (medians; time per entry: large / small; memory: the extra bytes per "
                  "extra entry)\n",
                  small->entries, large->entries);
    out << Format("  %-26s %12s %12s %12s %12s %12s\n", "run", "us/ent small", "us/ent large", "time growth",
                  "peak B/extra", "heap B/extra");
    const auto usPerEntry = [](const RunFigures& run) { return 1e6 * PerEntry(run.seconds, run.walked); };
    const auto peak = [](const RunFigures& run) { return double(run.peakGrowthBytes); };
    const auto heap = [](const RunFigures& run) { return double(run.heapGrowthBytes); };
    const auto growth = [&](const Kind& kind) {
        const auto median = [&](const SizeFigures& s, auto figure) {
            return Over(s.rounds, [&](const RoundFigures& r) { return figure(kind.of(r)); }).median;
        };
        // 1 means that time grows in step with the entries; above 1, each entry costs more at the
        // large size.
        return median(*large, usPerEntry) / median(*small, usPerEntry);
    };
    for (const Kind& kind : Kinds) {
        const auto median = [&](const SizeFigures& s, auto figure) {
            return Over(s.rounds, [&](const RoundFigures& r) { return figure(kind.of(r)); }).median;
        };
        // Subtracting the small size's memory removes what does not depend on the entries: 30 MB
        // at 10,000 and 48 MB at 100,000 give 18,000,000 / 90,000 = 200 bytes per extra entry.
        out << Format("  %-26s %12.1f %12.1f %12.3f %12.1f %12.1f\n", kind.name, median(*small, usPerEntry),
                      median(*large, usPerEntry), growth(kind), PerEntry(median(*large, peak) - median(*small, peak), extra),
                      PerEntry(median(*large, heap) - median(*small, heap), extra));
    }
    // Taken from the ratios within rounds, so that the server's drift between the sizes'
    // rounds does not count as the form's growth.
    const auto toLoop1 = [](const SizeFigures& s) {
        return Over(s.rounds, [](const RoundFigures& r) { return Ratio(r.formOnX.first, r.prescribed); }).median;
    };
    // Speed ratios are the inverse of time ratios, hence small over large: falling from 0.95 to
    // 0.90 gives 1.056, so the form's time grew faster than loop 1's.
    const double relativeGrowth = toLoop1(*small) / toLoop1(*large);
    out << Format("  form on X's time growth / loop 1's (from the rounds' ratios): %.3f (goal: 1 or less, %s)\n",
                  relativeGrowth, relativeGrowth <= 1 ? "met" : "NOT met");
}
