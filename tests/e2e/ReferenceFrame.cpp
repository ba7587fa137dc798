// Draws the tool's main window as it shows the end of a run, for the desktop tests to
// compare with what the real window shows: the window of the real form definition with the
// given captions and a full bar, drawn by Qt on the display this program is started on.
//
// Arguments: the picture file to write, then the texts of lbNumero, lbDescri, lbLidos and
// lbGravados, then the bar's maximum. Ends with 0 once the picture is written.

#include "Application.h"
#include "Unit1.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

int main(int argc, char* argv[])
{
    if (argc != 7)
        return 2;
    QApplication platform(argc, argv);
    TApplication application;
    TForm1 form(nullptr);
    form.lbNumero->SetCaption(QString::fromLocal8Bit(argv[2]));
    form.lbDescri->SetCaption(QString::fromLocal8Bit(argv[3]));
    form.lbLidos->SetCaption(QString::fromLocal8Bit(argv[4]));
    form.lbGravados->SetCaption(QString::fromLocal8Bit(argv[5]));
    const int maximum = QString::fromLocal8Bit(argv[6]).toInt();
    form.ProgressBar1->SetMax(maximum);
    form.ProgressBar1->SetPosition(maximum);
    return form.Widget()->grab().toImage().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
