/*
 * Table tests for two functions on headings in degrees. HeadingStep moves a heading towards a
 * target by at most a limit, and HeadingReached tells whether a heading has arrived. The rows pin
 * down the wrap at 360, the tie at a half turn, negative limits and how close counts as arrived.
 */
#include <gtest/gtest.h>

#include <limits>

#include "cars/HeadingStep.h"

namespace fc {
namespace {

struct StepCase {
    const char* name;
    float current;
    float target;
    float limit;
    float expected;
};

class HeadingStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(HeadingStepTest, StepsTheShorterWayBoundedByTheLimit) {
    const StepCase& c = GetParam();
    // The result is not wrapped back into 0 to 360: stepping from 0 away from 90 with a limit of
    // -10 must give -10, not 350.
    EXPECT_FLOAT_EQ(HeadingStep(c.current, c.target, c.limit), c.expected);
}

// From 350 to 10 the shorter way is 20 degrees up, so a limit of 5 gives 355; from 358 to 1 it is
// 3 degrees, within the limit of 10, so the result is the target itself. A negative limit reverses
// the direction. No distance counts as the upward way, as a half turn does, hence 80 from 90 on 90
// with -10.
INSTANTIATE_TEST_SUITE_P(
    Table, HeadingStepTest,
    ::testing::Values(StepCase{"bounded_step", 0.0f, 90.0f, 10.0f, 10.0f},
                      StepCase{"bounded_step_down", 90.0f, 0.0f, 10.0f, 80.0f},
                      StepCase{"wraps_up_through_360", 350.0f, 10.0f, 5.0f, 355.0f},
                      StepCase{"wraps_down_through_0", 10.0f, 350.0f, 5.0f, 5.0f},
                      StepCase{"within_a_step_lands_on_target", 85.0f, 90.0f, 10.0f, 90.0f},
                      StepCase{"within_a_step_across_0", 358.0f, 1.0f, 10.0f, 1.0f},
                      StepCase{"exactly_one_step", 0.0f, 10.0f, 10.0f, 10.0f},
                      StepCase{"half_turn_goes_up", 0.0f, 180.0f, 10.0f, 10.0f},
                      StepCase{"reverse_turns_away", 0.0f, 90.0f, -10.0f, -10.0f},
                      StepCase{"reverse_turns_away_other_side", 0.0f, 270.0f, -10.0f, 10.0f},
                      StepCase{"reverse_on_target_leaves_it", 90.0f, 90.0f, -10.0f, 80.0f},
                      StepCase{"zero_limit_on_target", 30.0f, 30.0f, 0.0f, 30.0f},
                      StepCase{"zero_limit_off_target_stays", 30.0f, 60.0f, 0.0f, 30.0f}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReachedCase {
    const char* name;
    float heading;
    float target;
    bool reached;
};

class HeadingReachedTest : public ::testing::TestWithParam<ReachedCase> {};

TEST_P(HeadingReachedTest, ComparesUpToRounding) {
    const ReachedCase& c = GetParam();
    EXPECT_EQ(HeadingReached(c.heading, c.target), c.reached);
}

// Near 90 neighbouring floats lie about 0.0000076 apart, so 90.00001f is the very next one and
// passes. Near zero the allowance shrinks with the values: even 1000 times the smallest float is
// not zero.
INSTANTIATE_TEST_SUITE_P(
    Table, HeadingReachedTest,
    ::testing::Values(ReachedCase{"equal", 90.0f, 90.0f, true},
                      ReachedCase{"rounding_of_a_read_back", 90.00001f, 90.0f, true},
                      ReachedCase{"a_thousandth_off", 90.001f, 90.0f, false},
                      ReachedCase{"zero", 0.0f, 0.0f, true},
                      ReachedCase{"tiny_but_not_zero",
                                  1000.0f * std::numeric_limits<float>::denorm_min(), 0.0f, false},
                      // Headings are compared as numbers: 359.99 is not 0.
                      ReachedCase{"no_wrap_around", 359.99f, 0.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fc
