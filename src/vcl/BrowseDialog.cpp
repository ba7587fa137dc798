/*
 * Sets up Qt's own open-file dialog, presets its file name, and fixes its size and place when it
 * is shown.
 */
#include "BrowseDialog.h"

#include "Application.h"
#include "Form.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

BrowseDialog::BrowseDialog(const QString& title) : QFileDialog(nullptr, title)
{
    // Set before the other properties, and needed by SetFileName(), which looks for a child widget
    // that a native dialog would not offer.
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::HideNameFilterDetails);
    setAcceptMode(QFileDialog::AcceptOpen);
    // Neither the file nor its folder need exist.
    setFileMode(QFileDialog::AnyFile);
    setWindowModality(Qt::ApplicationModal);
    setSizeGripEnabled(false);
}

void BrowseDialog::SetFileName(const QString& fileName)
{
    // Qt would take such a path for one under the dialog's folder.
    if (!QFileInfo(fileName).absoluteDir().exists()) {
        // Found by the object name Qt gives the box; if there is none, selectFile() below takes
        // over.
        if (auto* nameBox = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            nameBox->setText(fileName);
            return;
        }
    }
    selectFile(fileName);
}

void BrowseDialog::showEvent(QShowEvent* event)
{
    QFileDialog::showEvent(event);
    setFixedSize(size());
    const TForm* mainForm = Application ? Application->MainForm() : nullptr;
    const QScreen* screen = mainForm ? mainForm->Widget()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QRect frame = frameGeometry();
    // With a 1920 by 1080 screen and a 720 by 480 frame, this leaves 600 on the left and 200
    // above; area.left() and area.top() carry the offset of a second screen.
    move(area.left() + (area.width() - frame.width()) / 2, area.top() + (area.height() - frame.height()) / 3);
}
