#pragma once
// The German message with which an operation refuses.
#include <string>

#include "platform/error.h"

namespace tolvar::test {

// The message of the EUserError that `run` throws; empty when it throws none.
template <typename Run>
std::string Refusal(Run run)
{
    try {
        run();
    } catch (const EUserError& e) {
        return e.what();
    }
    return {};
}

}  // namespace tolvar::test
