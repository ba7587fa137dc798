// The log-in tests' own start. From its first attach on, the client library turns the
// log-in values from the process's character set into UTF-8, so this process runs in UTF-8
// from the start, whatever its environment says (the tool takes the user's, through Qt).

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C.UTF-8");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
