#include <openssl/sha.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "app/headless.hpp"
#include "apoio.hpp"

using namespace teste;
namespace fs = std::filesystem;

namespace {

std::vector<Json> lines_of(const std::string& text) {
    std::vector<Json> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(Json::parse(line));
    return lines;
}

const Json* settlement(const std::vector<Json>& lines, int id) {
    for (const auto& l : lines)
        if (l.contains("id") && l["id"] == id) return &l;
    return nullptr;
}

// Runs the driver in process, the way velmora-headless does.
std::vector<Json> drive(const std::string& input, const std::vector<std::string>& arguments = {"velmora-headless"},
                        int* code = nullptr) {
    std::istringstream in(input);
    std::ostringstream out;
    app::HeadlessShell shell(in, out);
    const int exit_code = app::run_app(shell, arguments);
    if (code) *code = exit_code;
    return lines_of(out.str());
}

// Runs the built velmora-headless program with the requests on its input, a stand-in
// xdg-open on its PATH; its lines and its exit code.
struct Run {
    std::vector<Json> lines;
    int code = -1;
};
Run run_program(const TempDir& dir, const std::string& input, const std::string& extra_args = "") {
    write_file(dir.path() / "bin/xdg-open", "#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/opened\"\n");
    fs::permissions(dir.path() / "bin/xdg-open", fs::perms::owner_all);
    write_file(dir.path() / "in", input);
    const std::string command = "PATH='" + dir / "bin" + "':\"$PATH\" APPDATA='" + dir / "data" + "' '" +
                                VELMORA_HEADLESS + "' " + extra_args + " < '" + dir / "in" + "' > '" + dir / "out" + "'";
    const int status = std::system(command.c_str());
    return {lines_of(read_file(dir.path() / "out")), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

}  // namespace

TEST(Headless, RequestsAnswersRejectionsAndEventsOneLineEach) {
    LanguageScope language;
    StarterScope starter;
    TempDir dir;
    write_file(dir / "f.txt", "conteudo");
    const std::string input = "{\"id\": 1, \"cmd\": \"sobre\"}\n"
                              "\n"
                              "{\"id\": \"dois\", \"cmd\": \"sobre\", \"args\": {}}\n"
                              "{\"id\": 3, \"cmd\": \"nada\"}\n"
                              "not json\n"
                              "{\"id\": 4}\n"
                              "{\"id\": 5, \"cmd\": \"abrir_link\", \"bytes\": [1, 2]}\n"
                              "{\"id\": 6, \"cmd\": \"definir_idioma\", \"args\": {\"codigo\": \"de\"}}\n"
                              "{\"id\": 7, \"cmd\": \"planejar\", \"args\": {\"caminhos\": [\"" + (dir / "f.txt") + "\"]}}\n";
    int code = -1;
    const auto lines = drive(input, {"velmora-headless", "--apagar", "/a", "b"}, &code);
    EXPECT_EQ(code, 0);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ((*settlement(lines, 1))["answer"]["abertos"], Json::parse(R"(["/a","b"])"));
    const Json* second = nullptr;
    for (const auto& l : lines)
        if (l["id"] == "dois") second = &l;
    ASSERT_TRUE(second);
    EXPECT_EQ((*second)["answer"]["abertos"], Json::array());
    EXPECT_EQ((*settlement(lines, 3))["rejection"], "Command nada not found");
    EXPECT_NE((*settlement(lines, 5))["rejection"].get<std::string>().find("bytes payload"), std::string::npos);
    EXPECT_EQ((*settlement(lines, 6))["answer"], "de");
    // The planning task was waited for at the end of the input.
    const Json* plan = settlement(lines, 7);
    ASSERT_TRUE(plan);
    EXPECT_EQ((*plan)["answer"]["plano"]["itens"][0]["caminho"], dir / "f.txt");
    const auto invalid = std::count_if(lines.begin(), lines.end(), [](const Json& l) {
        return l.contains("rejection") && l["rejection"].is_string() &&
               l["rejection"].get<std::string>().starts_with("invalid request");
    });
    EXPECT_EQ(invalid, 2);
}

TEST(Headless, TheProgramSpeaksTheSameLinesAndEndsWithZero) {
    TempDir dir;
    write_file(dir / "alvo/um.txt", std::string(10000, 'u'));
    write_file(dir / "alvo/dois.txt", "d");
    // The plan is asked for first; the erase needs its number, which is 1 in a fresh driver.
    const std::string input = "{\"id\": 1, \"cmd\": \"planejar\", \"args\": {\"caminhos\": [\"" + (dir / "alvo") + "\"]}}\n";
    const auto planned = run_program(dir, input + "{\"id\": 2, \"cmd\": \"sobre\"}\n", "--apagar " + dir / "x");
    EXPECT_EQ(planned.code, 0);
    ASSERT_TRUE(settlement(planned.lines, 1));
    EXPECT_EQ((*settlement(planned.lines, 1))["answer"]["id"], 1);
    EXPECT_EQ((*settlement(planned.lines, 2))["answer"]["abertos"], Json::array({dir / "x"}));
    EXPECT_EQ((*settlement(planned.lines, 2))["answer"]["certificados"], dir / "data/Orvane/Velmora/certificados");
}
