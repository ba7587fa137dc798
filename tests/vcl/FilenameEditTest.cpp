// A file box browsing through the real Qt file dialog.

#include "FilenameEdit.h"
#include "Form.h"
#include "ModalAnswer.h"

#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QFile>
#include <QFileDialog>
#include <QJsonValue>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest/QTest>

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Drives a file box through Qt's own widget-based file dialog and checks the text, start folder
// and focus that result. Each test gets a fresh temporary folder with one path that holds a blank
// and one that does not, plus a shown form with the box on it. Browse() sets up the answer first
// and then opens the dialog, so the action passed in runs while the dialog is up and has to accept
// or reject it. The checks after Browse() then see the finished result.
void Touch(const QString& path)
{
    // QFile::open creates a missing file but not a missing folder, so the folder has to be made
    // first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed ASSERT here leaves only Touch; SetUp still goes on to its next line, with the
    // failure recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Counts key presses that reach the widget it is installed on. Qt passes a key press that a child
// ignores on to its parent, so on the window it sees just the keys the box let through. Returning
// false lets every event carry on as usual.
class KeyLogger : public QObject {
public:
    int keys = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++keys;
        return false;
    }
};

class FilenameEditTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        blankPath = folder.path() + "/my files/origem.fdb";
        plainPath = folder.path() + "/plain/destino.fdb";
        Touch(blankPath);
        Touch(plainPath);
        Touch(folder.path() + "/plain/README");
        form.SetClientSize(480, 100);
        edit->SetParent(&form);
        edit->SetBounds(8, 62, 465, 21);
        // Description and pattern are parted by a bar, so this is one filter: the type list should
        // show "All files (*.*)" and nothing else.
        edit->ReadProperty("Filter", QJsonValue("All files (*.*)|*.*"));
        form.Show();
        // Keys and clicks need a window that is really on the screen, so the tests start only once
        // it is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()));
    }

    // Browses and lets the action answer the dialog.
    void Browse(const std::function<void(QFileDialog*)>& action)
    {
        ModalAnswer answer([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            // ASSERT leaves just this lambda, so the action never runs on a window that is not a
            // file dialog.
            ASSERT_TRUE(dialog) << "another modal window came up";
            action(dialog);
        });
        edit->Browse();
        EXPECT_TRUE(answer.Answered());
    }

    // Types the path into the dialog's file name box and opens it, as the operator does.
    static void Choose(QFileDialog* dialog, const QString& path)
    {
        // Qt's own name for the line edit inside its widget dialog. The native dialog has no such
        // child, so this lookup depends on DontUseNativeDialog.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_TRUE(name);
        name->setText(path);
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's version with its path checks still runs.
        static_cast<QDialog*>(dialog)->accept();
    }

    // Presses the key in the box; gives whether a browse dialog came up.
    bool DialogComesUpOn(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        // No dialog is a valid outcome here, hence MayStayAway. Whatever modal window does come up
        // is closed, so the key click can return.
        ModalAnswer answer([](QWidget* modal) { modal->close(); }, 500, ModalAnswer::MayStayAway);
        QTest::keyClick(edit->Widget(), key, modifiers);
        QTest::qWait(600);
        return answer.Answered();
    }

    QTemporaryDir folder;
    QString blankPath;
    QString plainPath;
    TForm form{nullptr};
    // Declared after the form because members are initialised in order and the box needs its
    // owner. The form frees it; the fixture must not.
    TFilenameEdit* edit = new TFilenameEdit(&form);
};

TEST_F(FilenameEditTest, DialogIsTitledBrowseAndListsEveryFileUnderAllFiles)
{
    Browse([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Browse");
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        ASSERT_TRUE(types);
        EXPECT_EQ(types->count(), 1);
        EXPECT_EQ(types->currentText(), "All files (*.*)");

        // The folder is read in the background, so its rows may appear late; the check below polls
        // for up to five seconds instead of looking once.
        dialog->setDirectory(folder.path() + "/plain");
        auto* list = dialog->findChild<QListView*>("listView");
        ASSERT_TRUE(list);
        const auto listed = [list](const QString& name) {
            const QAbstractItemModel* model = list->model();
            // The model is a tree of the file system and the view shows one folder of it, so rows
            // must be counted under the view's root index.
            const QModelIndex root = list->rootIndex();
            for (int row = 0; row < model->rowCount(root); ++row)
                if (model->index(row, 0, root).data().toString() == name)
                    return true;
            return false;
        };
        // README has no dot in its name. A literal match of *.* would drop it, so finding it shows
        // that the filter stands for every file.
        EXPECT_TRUE(QTest::qWaitFor([&] { return listed("README") && listed("destino.fdb"); }, 5000));
        dialog->reject();
    });
}

TEST_F(FilenameEditTest, ChosenPathWithABlankGoesInQuotedAndPresetsTheNextBrowse)
{
    Browse([&](QFileDialog* dialog) { Choose(dialog, blankPath); });
    // The blank in "my files" is what brings the quotes; the same kind of path without a blank
    // goes in bare.
    EXPECT_EQ(edit->Text(), '"' + blankPath + '"');

    Browse([&](QFileDialog* dialog) {
        // The start comes from the quoted text, so the quotes must be gone again before the path
        // is split into folder and file.
        EXPECT_EQ(dialog->directory().absolutePath(), folder.path() + "/my files");
        EXPECT_EQ(dialog->selectedFiles(), QStringList{blankPath});
        dialog->reject();
    });
    EXPECT_EQ(edit->Text(), '"' + blankPath + '"');  // Cancel leaves the text
}

TEST_F(FilenameEditTest, ChosenPathWithoutABlankGoesInBare)
{
    Browse([&](QFileDialog* dialog) { Choose(dialog, plainPath); });
    EXPECT_EQ(edit->Text(), plainPath);
    // The second part of the start is the full path, not just the file name.
    EXPECT_EQ(edit->DialogStart(), (BrowseStart{folder.path() + "/plain", plainPath}));
}

TEST_F(FilenameEditTest, TypedPathWithABlankThatNamesNoFilePresetsThePartBeforeTheBlank)
{
    // Typed without quotes and naming no file, the text is cut at the blank: ".../my
    // files/missing.fdb" becomes ".../my", which gives the temporary folder as directory and "my"
    // as the file.
    const QString typed = folder.path() + "/my files/missing.fdb";
    edit->SetText(typed);
    Browse([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->directory().absolutePath(), folder.path());
        EXPECT_EQ(dialog->selectedFiles(), QStringList{folder.path() + "/my"});
        dialog->reject();
    });
    EXPECT_EQ(edit->Text(), typed);
}

TEST_F(FilenameEditTest, TypedPathInAFolderThatDoesNotExistIsOfferedAsItIs)
{
    // No blank and no such folder: the whole path is still offered, and accepting it gives back
    // the same text.
    const QString typed = folder.path() + "/nowhere/x.fdb";
    edit->SetText(typed);
    Browse([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->selectedFiles(), QStringList{typed});
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(edit->Text(), typed);
}

TEST_F(FilenameEditTest, EmptyBoxOpensWhereThePreviousBrowseLeftOff)
{
    EXPECT_EQ(edit->DialogStart(), BrowseStart{});
    Browse([&](QFileDialog* dialog) { Choose(dialog, plainPath); });
    // With the text gone, the folder and file checked below can only come from the previous
    // browse.
    edit->SetText("");
    Browse([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->directory().absolutePath(), folder.path() + "/plain");
        EXPECT_EQ(dialog->selectedFiles(), QStringList{plainPath});
        dialog->reject();
    });
    EXPECT_EQ(edit->Text(), "");
}

TEST_F(FilenameEditTest, FileThatNeedNotExistCanBeChosen)
{
    // Neither the folder nor the file exists; AnyFile mode accepts the path all the same, and its
    // blank brings the quotes.
    const QString path = folder.path() + "/new folder/new.fdb";
    Browse([&](QFileDialog* dialog) { Choose(dialog, path); });
    EXPECT_EQ(edit->Text(), '"' + path + '"');
}

TEST_F(FilenameEditTest, AltDownAloneOpensTheDialogAndEnterIsSwallowed)
{
    EXPECT_TRUE(DialogComesUpOn(Qt::Key_Down, Qt::AltModifier));
    EXPECT_FALSE(DialogComesUpOn(Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier));
    EXPECT_FALSE(DialogComesUpOn(Qt::Key_Down, Qt::AltModifier | Qt::ControlModifier));
    EXPECT_FALSE(DialogComesUpOn(Qt::Key_Down, Qt::NoModifier));

    KeyLogger windowKeys;
    // The filter sits on the window, not on the box, so a count of zero means the box kept both
    // Enter keys to itself.
    form.Widget()->installEventFilter(&windowKeys);
    edit->SetText("typed");
    QTest::keyClick(edit->Widget(), Qt::Key_Return);
    QTest::keyClick(edit->Widget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(windowKeys.keys, 0);
    EXPECT_EQ(edit->Text(), "typed");
}

TEST_F(FilenameEditTest, BrowseButtonFillsTheRightEndInsideTheBorder)
{
    auto* box = static_cast<QLineEdit*>(edit->Widget());
    auto* button = box->findChild<QToolButton*>();
    ASSERT_TRUE(button);
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    // The box is 465 by 21 and the button 21 wide. With a frame of 2 it would start at x = 465 - 2
    // - 21 = 442, y = 2, and be 21 - 4 = 17 high.
    EXPECT_EQ(button->geometry(), QRect(465 - frame - 21, frame, 21, 21 - 2 * frame));
    EXPECT_EQ(button->iconSize(), QSize(14, 12));
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);

    ModalAnswer answer([&](QWidget* modal) {
        EXPECT_TRUE(qobject_cast<QFileDialog*>(modal));
        modal->close();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(answer.Answered());
    // The button takes no focus, so after the click and the closed dialog the box is still the
    // focus widget.
    EXPECT_EQ(form.Widget()->focusWidget(), box);
}

TEST_F(FilenameEditTest, TakesNoDropOfTextOrOfFiles)
{
    edit->SetText("typed.fdb");
    QWidget* box = edit->Widget();
    // A QLineEdit takes drops by default, so the box has to turn this off itself.
    EXPECT_FALSE(box->acceptDrops());
    QMimeData text;
    text.setText("dropped.fdb");
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(plainPath)});
    // Both payloads are tried, plain text and a file URL, each as a drag entering and then as a
    // drop; the text must survive all of it.
    for (const QMimeData* data : {&text, &files}) {
        const QPoint point = box->rect().center();
        QDragEnterEvent enter(point, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &enter);
        EXPECT_FALSE(enter.isAccepted()) << data->formats().join(' ').toStdString();
        QDropEvent drop(point, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &drop);
        EXPECT_FALSE(drop.isAccepted()) << data->formats().join(' ').toStdString();
        EXPECT_EQ(edit->Text(), "typed.fdb");
    }
}

}  // namespace
