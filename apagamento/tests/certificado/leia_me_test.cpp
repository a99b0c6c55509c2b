// The README's way of checking a certificate with standard tools, run word for word on
// generated pages: it must print each page's code, and another code once the data is changed.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "amostras.hpp"
#include "apoio/ambiente.hpp"

namespace apagamento {
namespace {

// The indented command block of the README's section on checking a certificate.
std::string readme_check_commands() {
    const char* root = std::getenv("VELMORA_TEST_DATA");
    if (!root) return {};
    std::ifstream in(std::filesystem::path(root).parent_path() / "README.md");
    std::string line, block;
    bool in_section = false;
    while (std::getline(in, line)) {
        if (line.starts_with("## ")) in_section = line == "## Checking a certificate";
        if (!in_section) continue;
        if (line.starts_with("    ")) block += line.substr(4) + "\n";
        else if (!block.empty()) break;
    }
    return block;
}

// Runs the commands in `folder` beside its certificado.html; their standard output.
std::string run_in(const apoio::TempDir& folder, const std::string& commands) {
    std::ofstream(folder / "passos.sh") << commands;
    const std::string shell = "cd '" + folder.path().string() + "' && bash passos.sh";
    std::string out;
    if (FILE* pipe = popen(shell.c_str(), "r")) {
        std::array<char, 256> buffer{};
        while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
        pclose(pipe);
    }
    return out;
}

TEST(ReadmeCheck, PrintsTheCodeOfEachPageAndAnotherForChangedData) {
    const std::string commands = readme_check_commands();
    ASSERT_NE(commands.find("sha256sum"), std::string::npos) << "no checking commands in the README";

    FilesResult odd = teste::sample_files();
    // Names that a line-based tool could trip on: a line break, letters beyond ASCII, a closing
    // script tag, quotes and ampersands.
    odd.escolhidos = {"/home/ana/linha\num", "/home/ana/ação ✓.bin", "/home/ana/</script><b>.txt", "/home/ana/a&b\"c'.txt"};
    struct Case { const char* lang; JobReport job; };
    const Case cases[] = {
        {"pt-BR", FilesJob{teste::sample_files()}},
        {"ar", FilesJob{odd}},
        {"ja", FreeSpaceJob{teste::sample_free_space()}},
        {"de", teste::clean_disk()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        teste::LanguageGuard guard(c.lang);
        const Certificate cert = build_certificate(c.job, teste::sample_header(), teste::kEmitido);
        apoio::TempDir folder;
        std::ofstream(folder / "certificado.html", std::ios::binary) << cert.page;
        EXPECT_EQ(run_in(folder, commands), cert.code + "\n");

        // One changed digit in the data: the same steps no longer give the page's code.
        std::string changed = cert.page;
        const std::size_t at = changed.find("\"emitido\":") + 10;
        changed[at] = changed[at] == '9' ? '8' : '9';
        std::ofstream(folder / "certificado.html", std::ios::binary | std::ios::trunc) << changed;
        const std::string printed = run_in(folder, commands);
        EXPECT_EQ(printed.size(), cert.code.size() + 1);
        EXPECT_NE(printed, cert.code + "\n");
    }
}

}  // namespace
}  // namespace apagamento
