// The transfer benchmark: the real main window's run, shown on an X display, shown
// offscreen and not shown, against two reference loops written on the client API, side by
// side over fresh databases of the same content, at two sizes of source. The server's pace
// drifts from one run to the next, so each size is measured in rounds, every round running
// each kind once; the figures are the rounds' medians, each ratio taken within a round. The
// form on the X display and loop 1, whose ratio is the goal, run back to back in every round,
// each first in every other round; the other kinds follow in an order turned by one place
// from the round before. Prints speed and memory as ratios; it passes or fails nothing.
//
//   transfer_bench [--rounds N] [ENTRIES...]     default: 5 rounds of 5000 and 20000; needs DISPLAY

#include "Application.h"
#include "BenchReport.h"
#include "FormRun.h"
#include "LoginSettingsFile.h"
#include "MemoryProbe.h"
#include "ReferenceLoops.h"
#include "TestServer.h"
#include "TransferData.h"
#include "XDisplayRun.h"

#include <QApplication>

#include <cstring>
#include <exception>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
QtMessageHandler standardMessages = nullptr;

// The offscreen platform says this at every show of a window; it tells nothing here.
void QuietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("does not support propagateSizeHints")) && standardMessages)
        standardMessages(type, context, message);
}

void Expect(const RunFigures& run, int walked, int inserted, const char* name)
{
    if (run.walked != walked || run.inserted != inserted)
        throw std::runtime_error(std::string(name) + " walked " + std::to_string(run.walked) + " and copied " +
                                 std::to_string(run.inserted) + ", expected " + std::to_string(walked) + " and " +
                                 std::to_string(inserted));
}

RunTarget TargetOf(TransferData& data)
{
    return {TestServer::Get().host, data.Source().Path(), data.Destination().Path()};
}

// Each run gets databases of its own, made anew.
RoundFigures MeasureRound(int entries, int round)
{
    RoundFigures figures;
    const auto onX = [&] {
        TransferData data(entries);
        figures.formOnX = RunOnXDisplay(TargetOf(data));
    };
    const auto prescribed = [&] {
        TransferData data(entries);
        figures.prescribed = RunPrescribedLoop(data);
    };
    const std::function<void()> others[] = {
        [&] {
            TransferData data(entries);
            figures.formOffscreen = RunThroughForm(TargetOf(data), FormWindow::Shown, Replay::Skip).first;
        },
        [&] {
            TransferData data(entries);
            figures.formHidden = RunThroughForm(TargetOf(data), FormWindow::Hidden, Replay::Skip).first;
        },
        [&] {
            TransferData data(entries);
            figures.minimal = RunMinimalLoop(data);
        },
    };
    if (round % 2 == 0) {
        onX();
        prescribed();
    } else {
        prescribed();
        onX();
    }
    const int count = static_cast<int>(std::size(others));
    for (int i = 0; i < count; ++i)
        others[(round + i) % count]();
    const int copied = entries / 2;
    Expect(figures.formOnX.first, entries, copied, "the form's first run on the X display");
    // The copies carry no sequencial, so the replay finds none of them and copies them again.
    Expect(figures.formOnX.replay, entries, copied, "the form's replay on the X display");
    Expect(figures.formOffscreen, entries, copied, "the form's run shown offscreen");
    Expect(figures.formHidden, entries, copied, "the form's run with the window not shown");
    Expect(figures.prescribed, entries, copied, "loop 1");
    Expect(figures.minimal, entries, copied, "loop 2");
    return figures;
}

SizeFigures MeasureSize(int entries, int rounds)
{
    SizeFigures figures;
    figures.entries = entries;
    for (int round = 0; round < rounds; ++round)
        figures.rounds.push_back(MeasureRound(entries, round));
    return figures;
}

struct Settings {
    int rounds = 5;
    std::vector<int> sizes;
};

Settings ReadArguments(int argc, char** argv)
{
    Settings settings;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            settings.rounds = std::stoi(argv[++i]);
            if (settings.rounds < 1)
                throw std::invalid_argument("the number of rounds is 1 or more");
            continue;
        }
        const int entries = std::stoi(argv[i]);
        if (entries < 2 || entries % 2)
            throw std::invalid_argument("a size is an even number of entries, 2 or more");
        settings.sizes.push_back(entries);
    }
    if (settings.sizes.empty())
        settings.sizes = {5000, 20000};
    return settings;
}
}  // namespace

int main(int argc, char** argv)
{
    if (IsXDisplayChild(argc, argv))
        return RunXDisplayChild(argc, argv);
    try {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        standardMessages = qInstallMessageHandler(QuietPlatformNotes);
        const Settings settings = ReadArguments(argc, argv);
        const LoginSettingsFile login;
        QApplication platform(argc, argv);
        TApplication application;

        if (!ResetPeak())
            std::cout << "note: the peak resident size cannot be reset here, so peak figures include earlier runs\n";
        MeasureSize(200, 1);  // warms up the fonts, the painting and the client library; not reported

        std::vector<SizeFigures> measured;
        for (int entries : settings.sizes) {
            measured.push_back(MeasureSize(entries, settings.rounds));
            PrintSize(std::cout, measured.back());
            std::cout.flush();
        }
        PrintGrowth(std::cout, measured);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "transfer_bench: " << error.what() << "\n";
        return 1;
    }
}
