/*
 * Works out a formula in one pass over its text, without building a tree. Each level of the
 * grammar is a method that calls the next tighter one, so the depth of the calls gives the
 * precedence. They share one position in the text, which only moves forward. Any mistake is thrown
 * from where it is found, and Evaluate turns it into a message for the caller.
 */
#include "content/Formula.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <stdexcept>

namespace content {
namespace {

// Recursive descent over: sum := product (('+'|'-') product)*; product := unary (('*'|'/') unary)*;
// unary := '-' unary | power; power := atom ('^' unary)?; atom := number | name | name '(' args ')'
// | '(' sum ')'. So -2 ^ 2 is -4, and 2 ^ 3 ^ 2 is 2 ^ 9, as in mathematics.
class Parser final {
public:
    // Keeps a view and a reference, so the text and the variables must outlive the parser.
    Parser(std::string_view text, const Variables& variables) : _text(text), _variables(variables) {}

    // The check for leftover text matters because Sum stops quietly at whatever it cannot use: "2
    // 3" would otherwise pass as 2.
    double Whole() {
        double value = Sum();
        SkipBlanks();
        if (_at < _text.size()) Fail(fmt::format("unexpected '{}'", _text[_at]));
        return value;
    }

private:
    // Columns count from 1: "1 + " ends too early at column 5. Being noreturn, it lets Atom and
    // NameOrCall end without a return.
    [[noreturn]] void Fail(const std::string& why) const {
        throw std::runtime_error(fmt::format("{} at column {}", why, _at + 1));
    }

    void SkipBlanks() {
        while (_at < _text.size() && std::isspace(static_cast<unsigned char>(_text[_at]))) ++_at;
    }

    // Moves past the character only on a match. Blanks are skipped either way, so callers can try
    // one operator after another.
    bool Accept(char c) {
        SkipBlanks();
        if (_at < _text.size() && _text[_at] == c) {
            ++_at;
            return true;
        }
        return false;
    }

    // Adds up from the left as it reads: 10 - 4 - 3 is 6 - 3, so 3. In 2 + 3 * 4, Product returns
    // 12 before the sum is made.
    double Sum() {
        double value = Product();
        for (;;) {
            if (Accept('+'))
                value += Product();
            else if (Accept('-'))
                value -= Product();
            else
                return value;
        }
    }

    double Product() {
        double value = Unary();
        for (;;) {
            if (Accept('*'))
                value *= Unary();
            else if (Accept('/')) {
                double divisor = Unary();
                // Caught here so that the mistake names the cause and the column; the final check
                // could only say that the result is not finite.
                if (divisor == 0) Fail("division by zero");
                value /= divisor;
            } else
                return value;
        }
    }

    double Unary() {
        // Calls itself, so "--2" is 2.
        if (Accept('-')) return -Unary();
        return Power();
    }

    double Power() {
        double base = Atom();
        // The exponent is read by Unary, which allows 2 ^ -1 and lets a chain of powers group from
        // the right.
        if (Accept('^')) return std::pow(base, Unary());
        return base;
    }

    double Atom() {
        SkipBlanks();
        if (Accept('(')) {
            double value = Sum();
            if (!Accept(')')) Fail("missing ')'");
            return value;
        }
        if (_at >= _text.size()) Fail("formula ends too early");
        char c = _text[_at];
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') return Number();
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') return NameOrCall();
        Fail(fmt::format("unexpected '{}'", c));
    }

    double Number() {
        std::size_t start = _at;
        while (_at < _text.size() &&
               (std::isdigit(static_cast<unsigned char>(_text[_at])) || _text[_at] == '.'))
            ++_at;
        // The scan takes digits and dots freely, and stod judges the result. For "1.2.3" it uses 3
        // of 5 characters, so the number is refused. A lone "." makes it throw, which sets `used`
        // to 0 and fails the same comparison.
        std::string digits(_text.substr(start, _at - start));
        std::size_t used = 0;
        double value = 0;
        try {
            value = std::stod(digits, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used != digits.size()) Fail(fmt::format("bad number '{}'", digits));
        return value;
    }

    double NameOrCall() {
        std::size_t start = _at;
        while (_at < _text.size() &&
               (std::isalnum(static_cast<unsigned char>(_text[_at])) || _text[_at] == '_'))
            ++_at;
        std::string_view name = _text.substr(start, _at - start);
        // The bracket alone decides between a call and a variable, so a variable may be called
        // `min` too.
        if (!Accept('(')) {
            auto found = _variables.find(name);
            if (found == _variables.end()) Fail(fmt::format("unknown name '{}'", name));
            return found->second;
        }
        double first = Sum();
        if (name == "min" || name == "max") {
            if (!Accept(',')) Fail(fmt::format("{}() takes two arguments", name));
            double second = Sum();
            if (!Accept(')')) Fail("missing ')'");
            return name == "min" ? std::min(first, second) : std::max(first, second);
        }
        if (!Accept(')')) Fail("missing ')'");
        if (name == "round") return std::nearbyint(first);  // the default rounding mode sends halves to even
        if (name == "floor") return std::floor(first);
        if (name == "ceil") return std::ceil(first);
        // An unknown function is noticed only after its argument, so a mistake inside the brackets
        // is reported first.
        Fail(fmt::format("unknown function '{}'", name));
    }

    std::string_view _text;
    const Variables& _variables;
    std::size_t _at = 0;
};

}  // namespace

FormulaResult Evaluate(std::string_view formula, const Variables& variables) {
    try {
        double value = Parser(formula, variables).Whole();
        // Overflow and powers without a real result, such as (-1) ^ 0.5, do not throw; they end up
        // here as infinity or NaN.
        if (!std::isfinite(value)) return {std::nullopt, "the result is not a finite number"};
        return {value, {}};
    } catch (const std::runtime_error& error) {
        return {std::nullopt, error.what()};
    }
}

}  // namespace content
