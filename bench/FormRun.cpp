#include "FormRun.h"

#include "ClosingBoxAnswer.h"
#include "Unit1.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <stdexcept>

namespace {
const QString ClosingText = QStringLiteral("Processo concluido com sucesso");

// The number after a counter's prefix, as the run left it.
int Counter(const TLabel& label, const QString& prefix)
{
    const QString caption = label.Caption();
    bool ok = false;
    const int value = caption.startsWith(prefix) ? caption.mid(prefix.size()).toInt(&ok) : 0;
    if (!ok)
        throw std::runtime_error("unexpected counter text: " + caption.toStdString());
    return value;
}

RunFigures TimedRun(TForm1& form, ClosingBoxAnswer& answer)
{
    RunFigures figures;
    answer.Reset();
    const RunMeter meter;
    form.Button1Click(nullptr);
    if (!answer.Shown() || answer.Text() != ClosingText)
        throw std::runtime_error("the run did not end with its closing message");
    meter.Stop(figures, answer.ShownAt());
    figures.walked = Counter(*form.lbLidos, QStringLiteral("Lidos: "));
    figures.inserted = Counter(*form.lbGravados, QStringLiteral("Gravados: "));
    figures.walkRowBytes = form.o_movmes->RowLayout().SlotSize();
    return figures;
}

// On a real display the window manager maps the window in its own time; the run starts
// once the window is on the screen and its first paint is done.
void ShowOnScreen(TForm1& form)
{
    form.Show();
    const QWindow* window = form.Widget()->windowHandle();
    QDeadlineTimer deadline(10000);
    while (!(window && window->isExposed()) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    if (!window || !window->isExposed())
        throw std::runtime_error("the main window did not come up on the screen");
}
}  // namespace

FormFigures RunThroughForm(const RunTarget& target, FormWindow window, Replay replay)
{
    ClosingBoxAnswer answer;
    auto form = std::make_unique<TForm1>(nullptr);
    form->edtHost->SetText(QString::fromStdString(target.host));
    form->edtOrigem->SetText(QString::fromStdString(target.source));
    form->edtDestino->SetText(QString::fromStdString(target.destination));
    if (window == FormWindow::Shown)
        ShowOnScreen(*form);
    QCoreApplication::processEvents();

    FormFigures figures;
    figures.first = TimedRun(*form, answer);
    if (replay == Replay::Run)
        figures.replay = TimedRun(*form, answer);
    // Freeing commits the destination, then the source; a refused commit must not pass unseen.
    form->FreeComponentsNewestFirst();
    form.reset();
    QCoreApplication::processEvents();
    return figures;
}
