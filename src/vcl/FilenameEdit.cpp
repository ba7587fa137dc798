/*
 * Joins an edit box to an open-file dialog. The line edit's button and click key call back into
 * Browse, which works out a start place from the text and the last browse, runs the dialog and, on
 * acceptance, writes the path into the box and remembers it for next time. Properties from the
 * form definition are stored, passed on to the line edit, or only checked.
 */
#include "FilenameEdit.h"

#include "BrowseDialog.h"
#include "FilenameLineEdit.h"
#include "PropertyValues.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonValue>

namespace {

bool FileExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool FolderExists(const QString& path)
{
    return QFileInfo(path).isDir();
}

}  // namespace

TFilenameEdit::TFilenameEdit(TComponent* owner)
    : TEdit(owner, std::make_unique<FilenameLineEdit>()), box_(static_cast<FilenameLineEdit*>(LineEdit()))
{
    // The fields' defaults go to the widget, whose own click key starts empty.
    box_->SetButtonWidth(buttonWidth_);
    box_->SetClickKey(clickKey_);
    box_->SetOnBrowse([this] { Browse(); });
}

TFilenameEdit::~TFilenameEdit()
{
    // The widget belongs to a base class and outlives this destructor's body, so the callback that
    // captures this is dropped first.
    box_->SetOnBrowse({});
}

void TFilenameEdit::Browse()
{
    const QString preset = BrowsePresetText(Text(), FileExists);
    // Stored before the dialog runs, so the new start place stays even if the dialog is cancelled.
    dialogStart_ = DialogStartFor(preset, dialogStart_, FolderExists);

    BrowseDialog dialog(dialogTitle_);
    dialog.setNameFilters(DialogNameFilters(filter_));
    if (!dialogStart_.folder.isEmpty())
        dialog.setDirectory(dialogStart_.folder);
    if (!dialogStart_.fileName.isEmpty())
        dialog.SetFileName(dialogStart_.fileName);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    // Done before the check for a choice, so that the focus returns to the box after a cancel too.
    if (box_->isEnabled() && box_->isVisible())
        box_->setFocus(Qt::OtherFocusReason);

    const QStringList files = dialog.selectedFiles();
    if (!chosen || files.isEmpty())
        return;
    const QString path = files.first();
    SetText(BoxTextForChosenPath(path));
    dialogStart_ = {FolderOfChosenPath(path), path};
}

void TFilenameEdit::ReadProperty(const QString& property, const QJsonValue& value)
{
    if (property == QLatin1String("DialogTitle")) {
        dialogTitle_ = StringProperty(*this, property, value);
    } else if (property == QLatin1String("Filter")) {
        filter_ = StringProperty(*this, property, value);
    } else if (property == QLatin1String("ClickKey")) {
        clickKey_ = QKeySequence(StringProperty(*this, property, value), QKeySequence::PortableText);
        if (clickKey_.isEmpty())
            InvalidPropertyValue(*this, property);
        box_->SetClickKey(clickKey_);
    } else if (property == QLatin1String("ButtonWidth")) {
        buttonWidth_ = IntegerProperty(*this, property, value);
        box_->SetButtonWidth(buttonWidth_);
    } else if (property == QLatin1String("DialogKind")) {
        // Only the kind of dialog that Browse opens is accepted, and nothing is stored.
        // DialogOptions, DirectInput and AcceptFiles below are checked the same way.
        if (StringProperty(*this, property, value) != QLatin1String("dkOpen"))
            InvalidPropertyValue(*this, property);
    } else if (property == QLatin1String("DialogOptions")) {
        // Qt's dialog has no read-only check box to hide: the one option is what it does.
        if (value.toArray() != QJsonArray{QStringLiteral("ofHideReadOnly")})
            InvalidPropertyValue(*this, property);
    } else if (property == QLatin1String("DirectInput")) {
        if (!BooleanProperty(*this, property, value))
            InvalidPropertyValue(*this, property);
    } else if (property == QLatin1String("AcceptFiles")) {
        if (BooleanProperty(*this, property, value))
            InvalidPropertyValue(*this, property);
    } else if (property == QLatin1String("NumGlyphs")) {
        // The button's picture is the desktop style's open-folder sign.
        IntegerProperty(*this, property, value);
    } else {
        TEdit::ReadProperty(property, value);
    }
}
