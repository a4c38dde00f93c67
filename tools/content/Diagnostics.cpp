/*
 * Collects mistakes in the order they are reported and formats them as lines of text, so that
 * callers can carry on and print everything at the end.
 */
#include "content/Diagnostics.h"

#include <fmt/format.h>

namespace content {

void Diagnostics::Error(const Location& where, std::string reason) {
    _mistakes.push_back({where, std::move(reason)});
}

std::string Diagnostics::Report() const {
    std::string report;
    for (const Mistake& mistake : _mistakes) {
        report += Format(mistake);
        report += '\n';
    }
    return report;
}

std::string Format(const Mistake& mistake) {
    if (mistake.where.line <= 0) return fmt::format("{}: {}", mistake.where.file, mistake.reason);
    return fmt::format("{}:{}: {}", mistake.where.file, mistake.where.line, mistake.reason);
}

}  // namespace content
