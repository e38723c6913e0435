#pragma once
// Tables of expected results of whole-record calculations, and the tolerance they are held to.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "data/record.h"

namespace tolvar::reference {

// One double of every load case.
struct TCaseExpectation {
    const char* name;
    double TLoadCase::*field;
    std::array<double, LoadCaseCount> values;
};

// One double of a sub-record.
template <typename Rec>
struct TFieldExpectation {
    const char* name;
    double Rec::*field;
    double value;
};

inline void ExpectClose(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, 1e-6 * std::fabs(expected) + 1e-12) << what;
}

}  // namespace tolvar::reference
