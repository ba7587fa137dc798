// The transfer benchmark: the real main window's run, offscreen, against two reference
// loops written on the client API, side by side in one process over fresh databases of
// the same content, at two sizes of source. Prints speed and memory as ratios; it passes
// or fails nothing.
//
//   transfer_bench [ENTRIES...]     default: 5000 20000

#include "Application.h"
#include "BenchReport.h"
#include "FormRun.h"
#include "LoginSettingsFile.h"
#include "MemoryProbe.h"
#include "ReferenceLoops.h"
#include "TransferData.h"

#include <QApplication>

#include <exception>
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

// Each run gets databases of its own, made anew.
SizeFigures MeasureSize(int entries)
{
    SizeFigures figures;
    figures.entries = entries;
    {
        TransferData data(entries);
        figures.form = RunThroughForm(data, FormWindow::Shown, Replay::Run);
    }
    {
        TransferData data(entries);
        figures.formHidden = RunThroughForm(data, FormWindow::Hidden, Replay::Skip).first;
    }
    {
        TransferData data(entries);
        figures.prescribed = RunPrescribedLoop(data);
    }
    {
        TransferData data(entries);
        figures.minimal = RunMinimalLoop(data);
    }
    const int copied = entries / 2;
    Expect(figures.form.first, entries, copied, "the form's first run");
    // The copies carry no sequencial, so the replay finds none of them and copies them again.
    Expect(figures.form.replay, entries, copied, "the form's replay");
    Expect(figures.formHidden, entries, copied, "the form's run with the window not shown");
    Expect(figures.prescribed, entries, copied, "loop 1");
    Expect(figures.minimal, entries, copied, "loop 2");
    return figures;
}

std::vector<int> Sizes(int argc, char** argv)
{
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        const int entries = std::stoi(argv[i]);
        if (entries < 2 || entries % 2)
            throw std::invalid_argument("a size is an even number of entries, 2 or more");
        sizes.push_back(entries);
    }
    if (sizes.empty())
        sizes = {5000, 20000};
    return sizes;
}
}  // namespace

int main(int argc, char** argv)
{
    try {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        standardMessages = qInstallMessageHandler(QuietPlatformNotes);
        const std::vector<int> sizes = Sizes(argc, argv);
        const LoginSettingsFile login;
        QApplication platform(argc, argv);
        TApplication application;

        if (!ResetPeak())
            std::cout << "note: the peak resident size cannot be reset here, so peak figures include earlier runs\n";
        MeasureSize(200);  // warms up the fonts, the painting and the client library; not reported

        std::vector<SizeFigures> measured;
        for (int entries : sizes) {
            measured.push_back(MeasureSize(entries));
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
