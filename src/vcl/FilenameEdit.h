#pragma once
// An edit box for a file name with a browse button inside its right end. The button, or
// the click key (Alt+Down, with no other modifier) in the box, opens an open-file dialog
// that starts from the box's text and puts the chosen path into the box. Enter in the box
// is swallowed. Typed text is never changed. The box keeps the dialog's start folder and
// file name from one browse to the next.

#include "BrowsePreset.h"
#include "Edit.h"

#include <QKeySequence>
#include <QString>

class FilenameLineEdit;

class TFilenameEdit : public TEdit {
public:
    explicit TFilenameEdit(TComponent* owner);
    ~TFilenameEdit() override;

    const QString& DialogTitle() const noexcept { return dialogTitle_; }
    const QString& Filter() const noexcept { return filter_; }
    const QKeySequence& ClickKey() const noexcept { return clickKey_; }
    int ButtonWidth() const noexcept { return buttonWidth_; }
    const BrowseStart& DialogStart() const noexcept { return dialogStart_; }

    // Opens the browse dialog, modal over the whole application, and waits for it.
    void Browse();

    void ReadProperty(const QString& property, const QJsonValue& value) override;

private:
    FilenameLineEdit* box_;  // owned as the control's widget
    QString dialogTitle_ = QStringLiteral("Browse");
    QString filter_;
    QKeySequence clickKey_{QKeyCombination(Qt::AltModifier, Qt::Key_Down)};
    int buttonWidth_ = 21;
    BrowseStart dialogStart_;
};
