#pragma once
// The folders dialog: the data folder and the template folder, each typed or chosen with
// the folder browser. Only OK changes the folders; closing the window changes nothing.
#include <QDialog>

#include "shell_core/program_folders.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tolvar {

class TDlgPath : public QDialog {
    Q_OBJECT

public:
    explicit TDlgPath(TProgramFolders& folders, QWidget* parent = nullptr);

    QLabel* const lbDataPath;
    QLineEdit* const edDataPath;
    QLabel* const lbTemplPath;
    QLineEdit* const edTemplPath;
    QPushButton* const btnOK;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void StoreTypedFolders();

    TProgramFolders& Folders;
};

}  // namespace tolvar
