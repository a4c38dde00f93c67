// cinderdeep-content CONTENT RESOURCES --font FONT: compiles the content folder into the resource folder.
// Every mistake is printed as "file:line: reason"; any mistake exits with 1 and writes nothing.
#include "content/Compiler.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"Compiles Cinderdeep's content into the resource folder the game reads."};
    std::filesystem::path contentFolder;
    std::filesystem::path resources;
    std::filesystem::path font;
    app.add_option("content", contentFolder, "the content folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("resources", resources, "the resource folder to fill")->required();
    app.add_option("--font", font, "the game's font, which every text must be drawable in")
        ->required()
        ->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    content::Diagnostics diagnostics;
    content::Documents documents = content::Compile(contentFolder, font, diagnostics);
    if (!diagnostics.HasErrors()) content::Check(documents, diagnostics);
    if (diagnostics.HasErrors()) {
        fmt::print(stderr, "{}{} mistake(s) in the content; nothing was written.\n", diagnostics.Report(),
                   diagnostics.mistakes().size());
        return 1;
    }
    std::string error;
    if (!content::Write(documents, resources, &error)) {
        fmt::print(stderr, "cannot write the resources: {}\n", error);
        return 1;
    }
    return 0;
}
