#pragma once
// The top-level Qt window of a form.

#include <QWidget>

class TForm;

class FormWidget : public QWidget {
    Q_OBJECT
public:
    explicit FormWidget(TForm* form);
    // The form is going: no event reaches it any more.
    void Detach() noexcept { form_ = nullptr; }
    // Takes the window's system resources away; the widget itself stays.
    void DestroyNativeWindow() { destroy(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TForm* form_;
};
