#include "BenchReport.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {
std::string Format(const char* format, auto... values)
{
    char text[256];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

double PerEntry(std::int64_t bytes, int entries) { return entries > 0 ? double(bytes) / entries : 0; }

void PrintRun(std::ostream& out, const char* name, const RunFigures& run, const RunFigures& reference)
{
    out << Format("  %-28s %8.3f %11.0f %9.3f %11.1f %11.1f %7d %7d\n", name, run.seconds, run.EntriesPerSecond(),
                  run.EntriesPerSecond() / reference.EntriesPerSecond(), PerEntry(run.peakGrowthBytes, run.walked),
                  PerEntry(run.heapGrowthBytes, run.walked), run.walked, run.inserted);
}

struct Kind {
    const char* name;
    const RunFigures& (*of)(const SizeFigures&);
};

const Kind Kinds[] = {
    {"form, first run", [](const SizeFigures& s) -> const RunFigures& { return s.form.first; }},
    {"form, replay", [](const SizeFigures& s) -> const RunFigures& { return s.form.replay; }},
    {"form, window not shown", [](const SizeFigures& s) -> const RunFigures& { return s.formHidden; }},
    {"loop 1, prescribed calls", [](const SizeFigures& s) -> const RunFigures& { return s.prescribed; }},
    {"loop 2, minimal calls", [](const SizeFigures& s) -> const RunFigures& { return s.minimal; }},
};
}  // namespace

void PrintSize(std::ostream& out, const SizeFigures& s)
{
    out << Format("\n%d qualifying entries, %d to copy\n", s.entries, s.entries / 2);
    out << Format("  %-28s %8s %11s %9s %11s %11s %7s %7s\n", "run", "seconds", "entries/s", "/ loop 1",
                  "peak B/ent", "heap B/ent", "walked", "copied");
    for (const Kind& kind : Kinds)
        PrintRun(out, kind.name, kind.of(s), s.prescribed);
    const double goal = s.form.first.EntriesPerSecond() / s.prescribed.EntriesPerSecond();
    out << Format("  form / loop 1: %.3f (goal: 0.9 or more, %s)\n", goal, goal >= 0.9 ? "met" : "NOT met");
    out << Format("  form / loop 2: %.3f   loop 1 / loop 2: %.3f\n",
                  s.form.first.EntriesPerSecond() / s.minimal.EntriesPerSecond(),
                  s.prescribed.EntriesPerSecond() / s.minimal.EntriesPerSecond());
    out << Format("  form shown / not shown: %.3f (what painting at the message points costs)\n",
                  s.form.first.EntriesPerSecond() / s.formHidden.EntriesPerSecond());
    out << Format("  replay: %.3f s, %.3f of the first run's time\n", s.form.replay.seconds,
                  s.form.replay.seconds / s.form.first.seconds);
    const double rowBytes = double(s.prescribed.walkRowBytes);
    out << Format("  walked row: %.0f bytes as described (the form's cache slot: %zu); form's peak growth per "
                  "entry / row bytes: %.2f\n",
                  rowBytes, s.form.first.walkRowBytes, PerEntry(s.form.first.peakGrowthBytes, s.form.first.walked) / rowBytes);
}

void PrintGrowth(std::ostream& out, const std::vector<SizeFigures>& sizes)
{
    if (sizes.size() < 2)
        return;
    auto [small, large] = std::minmax_element(sizes.begin(), sizes.end(),
                                              [](const SizeFigures& a, const SizeFigures& b) { return a.entries < b.entries; });
    const int extra = large->entries - small->entries;
    out << Format("\nFrom %d to %d entries (time per entry: large / small; memory: the extra bytes per extra entry)\n",
                  small->entries, large->entries);
    out << Format("  %-28s %12s %12s %12s %12s %12s\n", "run", "us/ent small", "us/ent large", "time growth",
                  "peak B/extra", "heap B/extra");
    for (const Kind& kind : Kinds) {
        const RunFigures& a = kind.of(*small);
        const RunFigures& b = kind.of(*large);
        const double usA = 1e6 * a.seconds / a.walked;
        const double usB = 1e6 * b.seconds / b.walked;
        out << Format("  %-28s %12.1f %12.1f %12.3f %12.1f %12.1f\n", kind.name, usA, usB, usB / usA,
                      PerEntry(b.peakGrowthBytes - a.peakGrowthBytes, extra),
                      PerEntry(b.heapGrowthBytes - a.heapGrowthBytes, extra));
    }
}
