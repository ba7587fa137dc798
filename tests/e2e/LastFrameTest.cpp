// What the real window shows when the closing message comes: its picture as the X server
// holds it, compared pixel by pixel with the same window drawn by Qt from the captions that
// the window holds at that moment and a full bar. The frames reach the X server through its
// connection, not through memory shared with it.

#include "DesktopActions.h"
#include "ProcessInspection.h"
#include "TransferSession.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The pixels of the area that differ between the two pictures.
int DifferingPixels(const QImage& shown, const QImage& drawn, const QRect& area)
{
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qRgb(qRed(shown.pixel(x, y)), qGreen(shown.pixel(x, y)), qBlue(shown.pixel(x, y))) !=
                qRgb(qRed(drawn.pixel(x, y)), qGreen(drawn.pixel(x, y)), qBlue(drawn.pixel(x, y))))
                ++differing;
        }
    }
    return differing;
}

class LastFrame : public TransferSession {};

TEST_F(LastFrame, ShowsTheFinalCountersAndAFullBarWhenTheClosingMessageComes)
{
    constexpr int kEntries = 600;
    databases.source.ExecAll({GeneralRecords(1, kEntries), InterestEntries(1, kEntries)});
    // The first half is there already: the run copies the second half.
    databases.destination.ExecAll({GeneralRecords(1, kEntries), InterestEntries(1, kEntries / 2)});
    ASSERT_TRUE(Start());
    // Out of the way of the closing message, which comes up in the middle of the screen.
    ASSERT_TRUE(Move(desktop, window, 0, 0));
    ASSERT_TRUE(StartRun());
    QString box;
    ASSERT_TRUE(WaitForClosingMessage(box, 60000));
    const QRect windowArea = WindowGeometry(desktop, window);
    const QRect boxArea = WindowGeometry(desktop, box);
    ASSERT_FALSE(windowArea.isEmpty() || boxArea.isEmpty());
    ASSERT_FALSE(windowArea.intersects(boxArea)) << "the closing message covers part of the window";

    const QImage shown = WindowPicture(desktop, window);
    ASSERT_FALSE(shown.isNull());

    // The captions as the window holds them now, which are the run's final ones.
    const QString numero = QString::number(kEntries);
    const QString descri = "Juros de mora";
    const QString lidos = "Lidos: " + QString::number(kEntries);
    const QString gravados = "Gravados: " + QString::number(kEntries / 2);
    const QStringList texts = WindowTexts(desktop, program->Pid(), "Form1");
    for (const QString& caption : {numero, descri, lidos, gravados})
        ASSERT_EQ(texts.filter(QRegularExpression("\t" + QRegularExpression::escape(caption) + "$")).size(), 1)
            << caption.toStdString() << " in " << texts.join(" | ").toStdString();

    QTemporaryDir pictures;
    ASSERT_TRUE(pictures.isValid());
    const QString drawnPath = pictures.filePath("drawn.png");
    const ToolResult drawing = desktop.Run(REFERENCE_FRAME_PROGRAM,
                                           {drawnPath, numero, descri, lidos, gravados, QString::number(kEntries)});
    ASSERT_TRUE(drawing.finished && drawing.exitCode == 0) << drawing.output.toStdString();

    const QImage drawn(drawnPath);
    ASSERT_EQ(shown.size(), drawn.size());
    // What a run changes: the group with the entry's number and description, then the two
    // counters and the bar.
    for (const QRect& area : {QRect(8, 166, 465, 65), QRect(8, 236, 465, 34)})
        EXPECT_EQ(DifferingPixels(shown, drawn, area), 0)
            << "at " << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();

    // Through shared memory, each frame would have waited for a round trip to the X server.
    EXPECT_FALSE(MapsWritableSharedMemory(program->Pid()));

    ASSERT_TRUE(Activate(desktop, box) && PressKeys(desktop, {"Return"}));
    ASSERT_TRUE(RequestClose(desktop, window));
    ASSERT_TRUE(EndsWith(0));
}

}  // namespace
