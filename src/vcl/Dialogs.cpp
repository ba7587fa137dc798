#include "Dialogs.h"

#include "Application.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

class ScreenCentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->geometry().center());
            move(frame.topLeft());
        }
    }
};

}  // namespace

void ShowMessage(const QString& text)
{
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
