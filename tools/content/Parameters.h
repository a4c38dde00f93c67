#pragma once
/// Named parameters in place of the game's positional arrays. The game reads behaviours,
/// conditions, tutorial steps and shop offers as float (and int and string) arrays whose meaning
/// hangs on a type; content names each position instead (`windup = 0.5`, `bullet = "spit"`), and
/// the compiler lays the names out into the arrays.

#include "content/Fields.h"

#include <optional>
#include <string_view>
#include <vector>

namespace content {

enum class Slot { Floats, Ints, Strings };  // "parameters", "intParameters", "stringParameters"

enum class ParamKind {
    Number,  // any number
    Count,   // a whole number, not negative
    Switch,  // true or false, laid out as 1 or 0
    Choice,  // a member name of `type`, laid out as its number
    Ref,     // the name of an entry of `kind`, laid out as its id
    Text,    // a text key, laid out as its hash
    Word,    // a string, laid out as itself
};

struct Param {
    std::string_view key;
    Slot slot = Slot::Floats;
    int index = 0;
    ParamKind kind = ParamKind::Number;
    const EnumDef* type = nullptr;                  // Choice
    std::string_view entryKind = {};                // Ref: the kind of entry named
    std::optional<double> fallback = std::nullopt;  // optional when set; laid out when absent
};

/// The parameters of one type value (one behaviour, one step type, ...).
struct ParamLayout {
    std::string_view type;
    std::vector<Param> params;
};

/// Reads every parameter of `layout` from `fields` and writes the arrays that it uses into
/// `out` (every position up to the highest one named; positions no parameter names hold 0).
void LayOut(Fields& fields, const ParamLayout& layout, Json& out);

/// Reads the key `type`, a member of `type` that has a layout, into out["type"] and lays out
/// that layout's parameters; the layout, or none after reporting an unknown type.
const ParamLayout* LayOutByType(Fields& fields, const EnumDef& type, const std::vector<ParamLayout>& layouts,
                                Json& out);

/// "ATTACK takes windup, pause, ...": the hint of a mistake about a key; empty without a layout.
std::string Takes(const ParamLayout* layout);

}  // namespace content
