/*
 * Checks that GameInt saturates at kMin and kMax instead of wrapping, through compound assignment,
 * steps and plain stores. A table of 64-bit cases drives the sums, and its expected values hold
 * for += and -= alike.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "GameFixture.h"
#include "state/GameInt.h"

namespace zorb {
namespace {

using testing::kMax;
using testing::kMin;

struct SumCase {
    std::int64_t start;
    std::int64_t added;  // negative values subtract
    std::int64_t expected;
};

TEST(GameIntTest, SumsStopAtTheEndsOfTheRange) {
    const SumCase cases[] = {
        {kMax, 1, kMax},           {kMax - 1, 1, kMax},       {kMax - 5, 10, kMax},
        {kMin, -1, kMin},          {kMin + 1, -1, kMin},      {0, kMax + 1000, kMax},
        {-10, kMin, kMin},         {kMax, kMin, -1},          {kMin, kMax, -1},
        {123, -200, -77},          {kMax, -kMax, 0},          {kMin, 3 * kMax, kMax},
    };
    for (const SumCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " + " << c.added);
        GameInt viaPlus = c.start;
        viaPlus += c.added;
        EXPECT_EQ(viaPlus.value(), c.expected);
        GameInt viaMinus = c.start;
        // Subtracting the negated amount must land where adding did, so 123 and -200 give -77 both
        // ways. The negation happens in 64 bits, where kMin still has a positive counterpart.
        viaMinus -= -c.added;
        EXPECT_EQ(viaMinus.value(), c.expected);
    }
}

TEST(GameIntTest, StepsAndAssignmentsSaturate) {
    GameInt top = kMax;
    ++top;
    EXPECT_EQ(top.value(), kMax);
    GameInt bottom = kMin;
    --bottom;
    EXPECT_EQ(bottom.value(), kMin);

    // An expression mixing game integers is computed wide and only clamped when stored.
    GameInt a = kMax, b = kMax;
    // Clamping a + b early would leave kMax - kMax, which is 0, so a result of kMax shows the
    // intermediate sum stayed wide.
    GameInt sum = a + b - kMax;
    EXPECT_EQ(sum.value(), kMax);
    GameInt product = a * 2;
    EXPECT_EQ(product.value(), kMax);
    EXPECT_EQ(GameInt(std::int64_t{1} << 40).value(), kMax);
    EXPECT_EQ(GameInt(-(std::int64_t{1} << 40)).value(), kMin);
}

}  // namespace
}  // namespace zorb
