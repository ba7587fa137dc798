#pragma once
// The application object: the title, the end flag, the message loop, the processing of
// pending messages and the default handling of an error that ends the handling of a
// message. One is current per process, reachable as Application.

#include "Component.h"

#include <QObject>
#include <QString>

#include <exception>
#include <string>

class TForm;

class TApplication : public QObject, public TComponent {
    Q_OBJECT
public:
    // Needs the Qt application. Becomes the current application object until it goes.
    TApplication();
    ~TApplication() override;

    const QString& Title() const noexcept { return title_; }
    bool Terminated() const noexcept { return terminated_; }
    TForm* MainForm() const noexcept { return mainForm_; }

    // Runs the start-up hooks of the linked libraries; none of this platform's has one.
    void Initialize() {}
    // Creates a form owned by the application; the first one becomes the main window.
    // When the creation fails the reference stays empty and the error goes on.
    template <class FormClass>
    void CreateForm(FormClass*& reference);
    // Registers the shut-down, shows the main window by the process's show request, then
    // handles messages until the end flag is set.
    void Run();
    // Handles the pending messages, waiting for one when none is there.
    void HandleMessage();
    // Handles every pending message, then returns; never waits.
    void ProcessMessages();
    // Posts a quit request: whichever loop takes it sets the end flag.
    void Terminate();
    // The shut-down that Run() registered, once: frees the main window and all that it
    // owns. An error raised there leaves whatever is not yet freed as it is (so nothing
    // more is committed or closed) and goes on to the caller.
    void ShutDown();

    // The default error handling: nothing for the silent kind, else the error box.
    void HandleException(const std::exception_ptr& error) noexcept;
    // The error box for a message, with the full-stop rule and the title as caption.
    void ShowException(const std::string& message);

signals:
    // The end flag has been set (again).
    void EndFlagSet();

protected:
    bool event(QEvent* event) override;

private:
    friend class TForm;
    void FormDestroyed(TForm* form) noexcept;
    void FreeFormsQuietly() noexcept;

    QString title_;
    bool terminated_ = false;
    bool shutDownRegistered_ = false;
    TForm* mainForm_ = nullptr;
    TApplication* previous_ = nullptr;
};

extern TApplication* Application;

template <class FormClass>
void TApplication::CreateForm(FormClass*& reference)
{
    reference = nullptr;
    FormClass* form = new FormClass(this);
    reference = form;
    if (!mainForm_)
        mainForm_ = form;
}

// Runs a handler of the tool inside the default error handling: an error that leaves
// it is shown there and goes no further.
template <class Handler>
void CallGuarded(Handler&& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        Application->HandleException(std::current_exception());
    }
}
