#include "FormRun.h"

#include "ClosingBoxAnswer.h"
#include "TestServer.h"
#include "TransferData.h"
#include "Unit1.h"

#include <QCoreApplication>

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
}  // namespace

FormFigures RunThroughForm(TransferData& data, FormWindow window, Replay replay)
{
    ClosingBoxAnswer answer;
    auto form = std::make_unique<TForm1>(nullptr);
    form->edtHost->SetText(QString::fromStdString(TestServer::Get().host));
    form->edtOrigem->SetText(QString::fromStdString(data.Source().Path()));
    form->edtDestino->SetText(QString::fromStdString(data.Destination().Path()));
    if (window == FormWindow::Shown)
        form->Show();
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
