#include "Dialogs.h"

#include "Application.h"
#include "FramePacer.h"
#include "PlatformFrame.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

namespace {

class ScreenCentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        Centre(QMargins());
    }

    // The window manager frames the box once it is shown, and tells the window its frame
    // before it maps it: the framed box is centred once, before it is seen for long.
    void paintEvent(QPaintEvent* event) override
    {
        QMessageBox::paintEvent(event);
        if (centredInFrame_)
            return;
        const QMargins frame = WindowFrameExtents(*this);
        if (frame.isNull())
            return;
        centredInFrame_ = true;
        Centre(frame);
    }

private:
    // Centres the box with that frame around it.
    void Centre(const QMargins& frame)
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen || !windowHandle())
            return;
        QRect framed = geometry().marginsAdded(frame);
        framed.moveCenter(screen->geometry().center());
        windowHandle()->setPosition(framed.topLeft() + QPoint(frame.left(), frame.top()));
    }

    bool centredInFrame_ = false;
};

}  // namespace

void ShowMessage(const QString& text)
{
    FramePacer::Instance().PaintNow();
    ScreenCentredMessageBox box(QMessageBox::NoIcon, Application->Title(), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    QObject::connect(Application, &TApplication::EndFlagSet, &box, &QDialog::reject);
    if (Application->Terminated())
        QMetaObject::invokeMethod(&box, &QDialog::reject, Qt::QueuedConnection);
    box.exec();
}
