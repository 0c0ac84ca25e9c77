#include "ryCore/dataManager/DataController.h"

#include <cstdio>

/// Adds answers to the process file that its argument names until it is killed, and prints a dot after each.
int main(int argc, char** argv)
{
    using ry::XML;
    constexpr int ballastSize = 200'000; // Enough that a save takes several writes.

    ry::DataController data;
    data.createModuleNode("ballast").setText(QString(ballastSize, u'x'));
    const XML answers = data.createModuleNode("answers");
    if (argc != 2 || !data.setDataSave(QString::fromLocal8Bit(argv[1])))
        return EXIT_FAILURE;

    do
        answers.append(XML("answer", "yes"));
    while (std::putchar('.') != EOF && std::fflush(stdout) == 0);
    return EXIT_FAILURE;
}
