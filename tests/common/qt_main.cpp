#include <QApplication>
#include <gtest/gtest.h>

#include "module/guard.h"

// Widget tests need one application object for the whole run. An error the program would show
// in a message box fails the test that caused it instead: a modal box would wait for ever.
// Tests that expect an error install a presenter of their own.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    tolvar::SetErrorPresenter([](QWidget*, const QString& message) {
        ADD_FAILURE() << "error shown to the user: " << message.toStdString();
    });
    return RUN_ALL_TESTS();
}
