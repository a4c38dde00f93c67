#pragma once
/// Arithmetic formulas that stand in for long number tables ("round(20 * level ^ 1.5)").
/// Numbers, named variables, + - * / ^ (right-associative power), unary minus, parentheses and
/// the functions round (halves to even, as the game rounds), floor, ceil, min and max.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace content {

using Variables = std::map<std::string, double, std::less<>>;

struct FormulaResult {
    std::optional<double> value;  // none on a mistake
    std::string error;            // why, when there is no value
};

FormulaResult Evaluate(std::string_view formula, const Variables& variables);

}  // namespace content
