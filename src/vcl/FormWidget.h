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
    // Keeps the window at that size in its normal state: it can be maximised (its
    // controls stay where they are and the added area stays empty), but a border dragged
    // to another size springs back. Window managers offer maximising only to a window
    // that they may resize, so its size is not pinned for them.
    void KeepNormalSize(const QSize& size);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PutBackNormalSize();

    TForm* form_;
    QSize normalSize_;  // invalid: any size goes
    bool putBackPending_ = false;
};
