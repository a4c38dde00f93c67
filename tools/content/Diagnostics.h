#pragma once
/// The compiler's mistakes list. Compiling goes on after a mistake so that one run reports as
/// many as it can; any mistake makes the whole run fail and nothing is written.

#include <string>
#include <string_view>
#include <vector>

namespace content {

/// A place in a content file; line 0 means the file as a whole.
struct Location {
    std::string file;
    int line = 0;
};

struct Mistake {
    Location where;
    std::string reason;
};

class Diagnostics final {
public:
    void Error(const Location& where, std::string reason);

    bool HasErrors() const { return !_mistakes.empty(); }
    const std::vector<Mistake>& mistakes() const { return _mistakes; }
    /// One "file:line: reason" line per mistake, in the order found.
    std::string Report() const;

private:
    std::vector<Mistake> _mistakes;
};

std::string Format(const Mistake& mistake);

}  // namespace content
