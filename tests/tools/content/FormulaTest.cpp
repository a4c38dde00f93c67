/*
 * Runs Evaluate over two tables of formulas, one with the numbers they must give and one with the
 * reasons they must be refused for. A result carries either a value or an error text, and the
 * tests read the matching one.
 */
#include "content/Formula.h"

#include <gtest/gtest.h>

namespace content {
namespace {

struct FormulaCase {
    // `level` is handed to every formula and is 0 where the formula does not use it.
    const char* formula;
    double level;
    double expected;
};

TEST(FormulaTest, EvaluatesWithTheUsualPrecedenceAndTheGamesRounding) {
    const FormulaCase cases[] = {
        {"1 + 2 * 3", 0, 7},
        {"(1 + 2) * 3", 0, 9},
        {"2 ^ 3 ^ 2", 0, 512},  // power binds to the right
        {"-2 ^ 2", 0, -4},      // and tighter than the minus in front
        {"2 ^ -1", 0, 0.5},
        {"10 - 4 - 3", 0, 3},               // minus binds to the left
        {"round(2.5) + round(3.5)", 0, 6},  // halves go to the even neighbour
        {"round(-0.5)", 0, 0},
        {"1 + floor(level / 3)", 7, 3},
        {"ceil(level / 2)", 7, 4},
        {"max(1, min(level, 3))", 9, 3},
        {"round(25 * level ^ 1.4)", 2, 66},
    };
    for (const FormulaCase& c : cases) {
        FormulaResult result = Evaluate(c.formula, {{"level", c.level}});
        // Must be fatal: the optional is dereferenced next.
        ASSERT_TRUE(result.value.has_value()) << c.formula << ": " << result.error;
        EXPECT_DOUBLE_EQ(*result.value, c.expected) << c.formula;
    }
}

TEST(FormulaTest, RefusesWhatItCannotEvaluate) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 +", "ends too early"},
        {"1 2", "unexpected '2'"},
        {"(1 + 2", "missing ')'"},
        {"lvl * 2", "unknown name 'lvl'"},
        {"sqrt(4)", "unknown function 'sqrt'"},
        {"min(1)", "takes two arguments"},
        {"1 / (level - 3)", "division by zero"},
        {"10 ^ 400", "not a finite number"},
        {"1.2.3", "bad number"},
    };
    for (const auto& [formula, reason] : cases) {
        // Level 3 makes `level - 3` zero for the division case, while 10 ^ 400 exceeds the range
        // of a double.
        FormulaResult result = Evaluate(formula, {{"level", 3}});
        EXPECT_FALSE(result.value.has_value()) << formula;
        // Compares a part of the message, leaving its remaining wording free.
        EXPECT_NE(result.error.find(reason), std::string::npos) << formula << ": " << result.error;
    }
}

}  // namespace
}  // namespace content
