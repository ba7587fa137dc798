// The main window and the boxes of the real program as the window manager sees them:
// maximising, the fixed border, Qt's own command-line options, the caption of the boxes
// and the place of the closing message.

#include "DesktopActions.h"
#include "TransferSession.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

const QSize NormalSize(488, 282);

class MainWindow : public ProgramSession {
protected:
    QSize Size() const { return WindowGeometry(desktop, window).size(); }
};

TEST_F(MainWindow, MaximisesWithEveryControlInItsPlaceAndTheAddedAreaEmpty)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Activate(desktop, window));
    EXPECT_TRUE(WindowProperty(desktop, window, "_NET_WM_ALLOWED_ACTIONS").contains("_NET_WM_ACTION_MAXIMIZE_HORZ"));
    const QImage normal = WindowPicture(desktop, window);
    ASSERT_EQ(normal.size(), NormalSize);

    ASSERT_TRUE(SetMaximized(desktop, window, true));
    ASSERT_TRUE(Eventually([&] { return Size().width() > NormalSize.width(); })) << "it stayed " << Size().width();
    EXPECT_GT(Size().height(), NormalSize.height());
    QImage maximised;
    // What it shows once it has painted its new area.
    EXPECT_TRUE(Eventually([&] {
        maximised = WindowPicture(desktop, window);
        return maximised.size() == Size() && maximised.copy(QRect(QPoint(), NormalSize)) == normal;
    })) << "the controls moved or changed";
    const QRgb face = maximised.pixel(maximised.width() - 1, maximised.height() - 1);
    for (int y = 0; y < maximised.height(); ++y)
        for (int x = y < NormalSize.height() ? NormalSize.width() : 0; x < maximised.width(); ++x)
            ASSERT_EQ(maximised.pixel(x, y), face) << "the added area shows something at " << x << "," << y;

    ASSERT_TRUE(SetMaximized(desktop, window, false));
    EXPECT_TRUE(Eventually([&] { return Size() == NormalSize; }));
}

TEST_F(MainWindow, BorderDraggedToAnotherSizeSpringsBack)
{
    ASSERT_TRUE(Start());
    const QRect inside = WindowGeometry(desktop, window);
    const QMargins frame = FrameExtents(desktop, window);
    ASSERT_EQ(inside.size(), NormalSize);
    ASSERT_GT(frame.bottom(), 0) << "the window manager gave the window no frame";

    // The lower right corner of the frame, outward and back inward.
    const QPoint corner = inside.bottomRight() + QPoint(frame.right(), frame.bottom());
    for (const QPoint& to : {corner + QPoint(120, 90), corner - QPoint(100, 60)}) {
        ASSERT_TRUE(Drag(desktop, corner, to));
        // The window manager has handled the drag once it has answered a later request.
        ASSERT_TRUE(SetAbove(desktop, window, true));
        ASSERT_TRUE(Eventually([&] { return WindowProperty(desktop, window, "_NET_WM_STATE").contains("ABOVE"); }));
        ASSERT_TRUE(SetAbove(desktop, window, false));
        EXPECT_TRUE(Eventually([&] { return Size() == NormalSize; }, 5000)) << "it kept " << Size().width() << "x"
                                                                            << Size().height();
    }
}

TEST_F(MainWindow, QtsOwnCommandLineOptionsChangeNothing)
{
    ASSERT_TRUE(Start());
    const QRect plainPlace = WindowGeometry(desktop, window);
    const QImage plain = WindowPicture(desktop, window);
    ASSERT_FALSE(plain.isNull());
    ASSERT_TRUE(RequestClose(desktop, window));
    ASSERT_TRUE(program->WaitForEnd(10000));

    ASSERT_TRUE(Start({"-qwindowtitle", "Other", "-geometry", "300x200+400+400", "-reverse", "-platform", "offscreen"}));
    EXPECT_EQ(WindowGeometry(desktop, window), plainPlace);
    EXPECT_EQ(WindowPicture(desktop, window), plain);
    EXPECT_FALSE(WindowShows(desktop, "^Other$"));
    ASSERT_TRUE(RequestClose(desktop, window));
    EXPECT_TRUE(EndsWith(0));
}

// The visible window of the program other than its main window, once there is one.
QString Box(const VirtualDesktop& desktop, qint64 pid, const QString& mainWindow)
{
    QString box;
    Eventually([&] {
        for (const QString& window : VisibleWindowsOf(desktop, pid))
            if (window != mainWindow)
                box = window;
        return !box.isEmpty();
    });
    return box;
}

class Boxes : public TransferSession {};

TEST_F(Boxes, ClosingMessageIsCentredOnTheScreenWithItsFrame)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(StartRun());  // over an empty source
    QString box;
    ASSERT_TRUE(WaitForClosingMessage(box));
    const QRect screen = WindowGeometry(desktop, "root");
    QRect framed;
    // Where the window manager put it once it framed it.
    EXPECT_TRUE(Eventually([&] {
        const QMargins frame = FrameExtents(desktop, box);
        framed = WindowGeometry(desktop, box).marginsAdded(frame);
        return !frame.isNull() && (framed.center() - screen.center()).manhattanLength() <= 1;
    }, 5000)) << "its frame's centre is at " << framed.center().x() << "," << framed.center().y();
}

TEST_F(Boxes, HaveAnEmptyCaptionWhenTheTitleIsEmpty)
{
    // A program file whose name begins with a full stop has an empty title.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString hidden = folder.path() + "/.transfere";
    ASSERT_TRUE(QFile::copy(TRANSFERE_PROGRAM, hidden));
    ASSERT_TRUE(QFile::setPermissions(hidden, QFile::ReadOwner | QFile::ExeOwner));
    ASSERT_TRUE(Start({}, hidden));

    const auto expectEmptyCaption = [&](const char* what) {
        const QString box = Box(desktop, program->Pid(), window);
        ASSERT_FALSE(box.isEmpty()) << "no " << what << " came up: " << program->ErrorOutput().toStdString();
        for (const char* name : {"_NET_WM_NAME", "WM_NAME"})
            EXPECT_EQ(WindowProperty(desktop, box, name), "") << what << " " << name;
        ASSERT_TRUE(Activate(desktop, box));
        ASSERT_TRUE(PressKeys(desktop, {"Return"}));
        ASSERT_TRUE(Eventually([&] { return VisibleWindowsOf(desktop, program->Pid()) == QStringList{window}; }));
    };
    ASSERT_TRUE(StartRun());  // over an empty source
    expectEmptyCaption("closing message");
    // The source connection is open: another name for it fails.
    ASSERT_TRUE(Activate(desktop, window));
    ASSERT_TRUE(PressKeys(desktop, {"Tab", "ctrl+a"}));
    ASSERT_TRUE(Type(desktop, "/elsewhere.fdb"));
    ASSERT_TRUE(PressKeys(desktop, {"shift+Tab", "Return"}));  // back to "Processa"
    expectEmptyCaption("error box");
}

}  // namespace
