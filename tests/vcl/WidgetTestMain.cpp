// The entry of a widget test program: one Qt application and one application object for
// all its tests. Listing the tests needs neither, so the build can list them without a
// window system.

#include "Application.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QApplication platform(argc, argv);
    TApplication application;
    return RUN_ALL_TESTS();
}
