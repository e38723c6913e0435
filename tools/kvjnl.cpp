// KVJnl <journal> <result>: evaluates a filtered operating journal into the result file that
// the A 131 dialog reads. Exit code 0, or 1 with the reason on standard error and no file.
#include <cstdio>
#include <exception>
#include <string>

#include "platform/error.h"
#include "resources/texts.h"
#include "tools/journal_statistics.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "%s\n", std::string(tolvar::texts::journal::Usage).c_str());
        return 2;
    }
    try {
        tolvar::EvaluateJournalFile(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
