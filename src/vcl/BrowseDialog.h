#pragma once
// The open-file dialog of a file box: Qt's own (not the desktop's), of fixed size,
// centred across the screen that shows the main window with a third of the remaining
// height above it.

#include <QFileDialog>

class BrowseDialog : public QFileDialog {
public:
    explicit BrowseDialog(const QString& title);
    // Preselects the file, or puts the name as it is into the file name box when its
    // folder does not exist.
    void SetFileName(const QString& fileName);

protected:
    void showEvent(QShowEvent* event) override;
};
