/*
 * Runs the message loop until the end flag is set, and frees the owned forms when the program
 * ends. Terminate() only posts an event; event() sets the flag once a loop delivers it, and Run()
 * tests the flag between messages. Errors that leave message handling end in HandleException(), so
 * the loop goes on. ShutDown() lets an error out to its caller, while the destructor swallows it.
 */
#include "Application.h"

#include "ApplicationTitle.h"
#include "ErrorBoxes.h"
#include "ErrorDescription.h"
#include "ErrorTexts.h"
#include "Form.h"
#include "FramePacer.h"
#include "Platform.h"
#include "ShowRequest.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

TApplication* Application = nullptr;

namespace {

QEvent::Type QuitRequest()
{
    // Registered once, on first use, so that the posted event and the test in event() share one
    // number.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

}  // namespace

TApplication::TApplication()
    : TComponent(nullptr),
      title_(RunningProgramTitle()),
      previous_(Application)
{
    // The desktop names the program by it; window captions stay as the forms set them.
    QCoreApplication::setApplicationName(title_);
    // Only the end flag ends the program: Qt must not end running loops by itself.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    Application = this;
}

TApplication::~TApplication()
{
    // The forms go while Application still points here, because CallGuarded() reports through it.
    FreeFormsQuietly();
    Application = previous_;
}

void TApplication::FreeFormsQuietly() noexcept
{
    // The count is read again each turn, as freeing one component may change the list.
    while (ComponentCount() > 0) {
        TComponent* newest = Components(ComponentCount() - 1);
        try {
            FreeComponent(newest);
        } catch (...) {
            // A raise from BeforeDestruction() leaves the component listed; its destructor unlists
            // it, so the loop moves on.
            delete newest;  // its error has nowhere to go while the application goes
        }
    }
}

void TApplication::Run()
{
    shutDownRegistered_ = true;
    if (mainForm_)
        ShowMainWindow(*mainForm_, ProcessShowRequest());
    while (!terminated_)
        HandleMessage();
}

void TApplication::HandleMessage()
{
    try {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } catch (...) {
        HandleException(std::current_exception());
    }
}

void TApplication::ProcessMessages()
{
    try {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        FramePacer::Instance().PaintDue();
    } catch (...) {
        HandleException(std::current_exception());
    }
}

void TApplication::Terminate()
{
    // Qt owns the posted event and deletes it after delivery, so the running handler finishes
    // first.
    QCoreApplication::postEvent(this, new QEvent(QuitRequest()));
}

bool TApplication::event(QEvent* event)
{
    if (event->type() == QuitRequest()) {
        terminated_ = true;
        emit EndFlagSet();
        return true;
    }
    return QObject::event(event);
}

void TApplication::ShutDown()
{
    if (!shutDownRegistered_)
        return;
    // Cleared before the freeing, so a second call does nothing even after an error.
    shutDownRegistered_ = false;
    try {
        FreeComponentsNewestFirst();
    } catch (...) {
        // Without this the destructor would go on to free the remaining components.
        AbandonComponents();
        mainForm_ = nullptr;
        throw;
    }
}

void TApplication::HandleException(const std::exception_ptr& error) noexcept
{
    // A handler that failed during a drag may still hold the mouse, which would keep clicks from
    // the error box.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    const ErrorDescription description = DescribeError(error);
    if (!description.silent)
        ShowException(description.message);
}

void TApplication::ShowException(const std::string& message)
{
    ShowErrorBox(ErrorBoxText(message), title_);
}

void TApplication::FormDestroyed(TForm* form) noexcept
{
    if (mainForm_ == form)
        mainForm_ = nullptr;
}
