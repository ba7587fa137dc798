// The start-up error box and the closing message.

#include "Application.h"
#include "Dialogs.h"
#include "ErrorBoxes.h"
#include "ModalAnswer.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest/QTest>

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The text must reach both the box and stderr unchanged, its line ends included, and the box has
// no parent window.
TEST(StartupErrorBox, ShowsTheTextUnderApplicationErrorAndPrintsIt)
{
    const std::string text = "Exception EIBClientError in module Transfere at 0001F2A0.\r\nLibrary not found.\r\n";
    // Set at the end of the answer, so the test also fails when no box came up and none of the
    // checks inside ran.
    bool checked = false;
    ModalAnswer answer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->windowTitle(), "Application Error");
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box->text(), QString::fromStdString(text));
        EXPECT_EQ(box->parentWidget(), nullptr);
        checked = true;
        box->button(QMessageBox::Ok)->click();
    });
    testing::internal::CaptureStderr();
    // Returns only once the box is closed, so the answer and the capture must both be in place
    // before it.
    ShowStartupErrorBox(text);
    // Qt's own notes may follow.
    EXPECT_EQ(testing::internal::GetCapturedStderr().substr(0, text.size()), text);
    EXPECT_TRUE(checked);
}

// The end flag is never cleared: each test has an application object of its own.
class ClosingMessageTest : public testing::Test {
protected:
    std::unique_ptr<TApplication> application = std::make_unique<TApplication>();
};

TEST_F(ClosingMessageTest, IsAPlainBoxWithOkForEnterAndEscUnderTheTitle)
{
    // Each key gets a box and an answer of its own, because the key closes the box.
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        bool checked = false;
        ModalAnswer answer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_TRUE(box);
            EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
            EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
            // The cast gives both sides the same pointer type, as defaultButton() returns the
            // derived QPushButton.
            EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Ok));
            EXPECT_EQ(box->windowTitle(), application->Title());
            EXPECT_EQ(box->text(), "Processo concluido com sucesso");
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
            // The length is the horizontal plus the vertical distance. A limit of 2 allows one
            // pixel each way, which halving odd sizes to whole pixels can cost.
            EXPECT_LE((box->frameGeometry().center() - screenCentre).manhattanLength(), 2);
            checked = true;
            // Sent to the box, not to its button, so the box itself must link the key with OK.
            QTest::keyClick(box, Qt::Key(key));
        });
        ShowMessage("Processo concluido com sucesso");
        EXPECT_TRUE(checked) << key;
    }
}

TEST_F(ClosingMessageTest, ClosesByItselfWhenTheEndFlagIsSetWhileItShows)
{
    // The answer sets the end flag and leaves the box alone, so ShowMessage() has to return
    // because of the flag.
    ModalAnswer answer([&](QWidget*) { application->Terminate(); });
    ShowMessage("Processo concluido com sucesso");
    EXPECT_TRUE(answer.Answered());
    EXPECT_TRUE(application->Terminated());
}

TEST_F(ClosingMessageTest, ClosesAtOnceWhenTheEndFlagIsSetAlready)
{
    application->Terminate();
    // Processes what is pending, so that the flag is set before the message is asked for; the
    // assertion stops the test when it is not.
    application->ProcessMessages();
    ASSERT_TRUE(application->Terminated());
    // Meant not to be needed: if a box does wait, this records the failure and closes it, so that
    // the test does not hang.
    ModalAnswer waited(
        [](QWidget* modal) {
            ADD_FAILURE() << "the closing message waited";
            modal->close();
        },
        2000);
    ShowMessage("Processo concluido com sucesso");
}

}  // namespace
