#pragma once
// A private copy of the starter content that a test changes, so that each mistake is shown in
// otherwise sound content and is the only one the compiler reports.

#include "content/Compiler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace content {

inline const std::filesystem::path STARTER_CONTENT = CINDERDEEP_CONTENT_DIR;
inline const std::filesystem::path GAME_FONT = CINDERDEEP_FONT;

class ContentFolder {
public:
    ContentFolder() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("cinderdeep-content-") + test->test_suite_name() + "-" + test->name();
        std::replace(name.begin(), name.end(), '/', '-');  // parameterised tests are named "Suite/Case"
        name += "-" + std::to_string(::getpid());          // builds side by side run the same tests
        _root = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
        std::filesystem::copy(STARTER_CONTENT, _root / "content", std::filesystem::copy_options::recursive);
    }
    ~ContentFolder() { std::filesystem::remove_all(_root); }

    std::filesystem::path folder() const { return _root / "content"; }
    std::filesystem::path resources() const { return _root / "resources"; }
    std::filesystem::path File(const std::string& relative) const { return folder() / relative; }

    std::string Read(const std::string& relative) const {
        std::ifstream in(File(relative));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories(File(relative).parent_path());
        std::ofstream(File(relative)) << text;
    }
    /// Replaces the first `from` in the file; fails the test when it is not there.
    void Replace(const std::string& relative, const std::string& from, const std::string& to) const {
        std::string text = Read(relative);
        std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from << " is not in " << relative;
        Write(relative, text.replace(at, from.size(), to));
    }
    /// The line (from 1) of the first line holding `text`.
    int LineOf(const std::string& relative, const std::string& text) const {
        std::istringstream lines(Read(relative));
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number)
            if (line.find(text) != std::string::npos) return number;
        ADD_FAILURE() << text << " is not in " << relative;
        return -1;
    }

    /// Compiles and, when that finds nothing, runs the game's check as the build does.
    Documents Compile(Diagnostics& diagnostics) const {
        Documents documents = content::Compile(folder(), GAME_FONT, diagnostics);
        if (!diagnostics.HasErrors()) Check(documents, diagnostics);
        return documents;
    }

private:
    std::filesystem::path _root;
};

/// The one mistake expected: in `relative`, on `line`, with a reason that contains `reason`.
inline void ExpectOnlyMistake(const Diagnostics& diagnostics, const ContentFolder& content,
                              const std::string& relative, int line, const std::string& reason) {
    ASSERT_EQ(diagnostics.mistakes().size(), 1u) << diagnostics.Report();
    const Mistake& mistake = diagnostics.mistakes().front();
    EXPECT_EQ(std::filesystem::path(mistake.where.file), content.File(relative)) << Format(mistake);
    EXPECT_EQ(mistake.where.line, line) << Format(mistake);
    EXPECT_NE(mistake.reason.find(reason), std::string::npos) << Format(mistake);
}

/// A mistake made by one change to the starter content, and where and why it must be refused.
struct ChangeRefusal {
    const char* name;
    const char* file;
    const char* from;  // replaced in the starter content
    const char* to;
    const char* line;  // the text of the line the mistake is reported on (after the change)
    const char* reason;
};

/// Makes the change in a fresh copy of the starter content and expects its mistake alone.
inline void ExpectRefused(const ChangeRefusal& refusal) {
    ContentFolder content;
    content.Replace(refusal.file, refusal.from, refusal.to);
    Diagnostics diagnostics;
    content.Compile(diagnostics);
    ExpectOnlyMistake(diagnostics, content, refusal.file, content.LineOf(refusal.file, refusal.line),
                      refusal.reason);
}

inline std::string RefusalName(const ::testing::TestParamInfo<ChangeRefusal>& info) {
    return info.param.name;
}

}  // namespace content
