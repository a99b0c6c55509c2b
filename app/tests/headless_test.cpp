/*
 * Tests the headless driver, which reads one JSON request per input line and writes one JSON line
 * for each answer, rejection or event. Some tests run the driver in process through HeadlessShell
 * and run_app with string streams. Others launch the built program through the shell, with a
 * scripted xdg-open on PATH and APPDATA pointing into a temporary directory. lines_of turns the
 * output back into JSON, and settlement finds the line that settles a numeric id. The checks cover
 * bad requests, plan answers written in several pieces, a burst of concurrent requests and deeply
 * nested input.
 */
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

// Every line of the output as JSON; a line that is not (a torn one) becomes a "torn" entry.
std::vector<Json> lines_of(const std::string& text) {
    std::vector<Json> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Parsing without exceptions yields a discarded value on bad input. Only the first 200
        // characters of such a line are kept so failure messages stay short.
        Json parsed = Json::parse(line, nullptr, /*allow_exceptions=*/false);
        lines.push_back(parsed.is_discarded() ? Json{{"torn", line.substr(0, 200)}} : std::move(parsed));
    }
    return lines;
}

// Returns the first line whose id equals the given number, or null. String ids such as "dois"
// never match and need their own search.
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
    // The output is parsed only after run_app returns, so lines from tasks that finished late are
    // included.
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
    // The script appends its arguments to an "opened" file beside itself, so calls to xdg-open are
    // recorded rather than acted on.
    write_file(dir.path() / "bin/xdg-open", "#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/opened\"\n");
    fs::permissions(dir.path() / "bin/xdg-open", fs::perms::owner_all);
    write_file(dir.path() / "in", input);
    // Paths are single-quoted for the shell and extra_args is inserted as is. Input and output go
    // through files so the whole output can be read after the program exits.
    const std::string command = "PATH='" + dir / "bin" + "':\"$PATH\" APPDATA='" + dir / "data" + "' '" +
                                VELMORA_HEADLESS + "' " + extra_args + " < '" + dir / "in" + "' > '" + dir / "out" + "'";
    const int status = std::system(command.c_str());
    // An exit that is not a normal one, such as death by signal, is reported as -1.
    return {lines_of(read_file(dir.path() / "out")), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

}  // namespace

TEST(Headless, RequestsAnswersRejectionsAndEventsOneLineEach) {
    LanguageScope language;
    StarterScope starter;
    TempDir dir;
    write_file(dir / "f.txt", "conteudo");
    // Ten input lines: the blank one yields nothing, so nine lines come back. "not json", the
    // request without a cmd and the non-UTF-8 one make up the three "invalid request" rejections.
    const std::string input = "{\"id\": 1, \"cmd\": \"sobre\"}\n"
                              "\n"
                              "{\"id\": \"dois\", \"cmd\": \"sobre\", \"args\": {}}\n"
                              "{\"id\": 3, \"cmd\": \"nada\"}\n"
                              "not json\n"
                              "{\"id\": 4}\n"
                              "{\"id\": 5, \"cmd\": \"abrir_link\", \"bytes\": [1, 2]}\n"
                              "{\"id\": 6, \"cmd\": \"definir_idioma\", \"args\": {\"codigo\": \"de\"}}\n"
                              "{\"id\": 7, \"cmd\": \"planejar\", \"args\": {\"caminhos\": [\"" + (dir / "f.txt") + "\"]}}\n" +
                              // Not UTF-8 after a readable id: refused to that id, so its caller hears back.
                              "{\"id\": 8, \"cmd\": \"sobre\", \"args\": {\"x\": \"\xff\"}}\n";
    int code = -1;
    // The paths after --apagar appear in the first sobre answer's "abertos"; the second sobre
    // answer gets an empty list.
    const auto lines = drive(input, {"velmora-headless", "--apagar", "/a", "b"}, &code);
    EXPECT_EQ(code, 0);
    ASSERT_EQ(lines.size(), 9u);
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
    EXPECT_EQ(invalid, 3);
    ASSERT_TRUE(settlement(lines, 8));
    EXPECT_TRUE((*settlement(lines, 8))["rejection"].get<std::string>().starts_with("invalid request"));
}

TEST(Headless, APlanAnswerWrittenAsItIsMadeIsTheWholePlanOnOneLine) {
    LanguageScope language;
    StarterScope starter;
    TempDir dir;
    // Enough files that the answer leaves in several pieces.
    for (int i = 0; i < 3000; ++i) write_file(dir / ("arvore/d" + std::to_string(i % 7) + "/f" + std::to_string(i)), "x");
    const std::string tree = dir / "arvore";
    std::istringstream in("{\"id\": 5, \"cmd\": \"planejar\", \"args\": {\"caminhos\": [\"" + tree + "\"]}}\n");
    std::ostringstream out;
    app::HeadlessShell shell(in, out);
    ASSERT_EQ(app::run_app(shell, {"velmora-headless"}), 0);

    // The expected plan is rebuilt directly through protected_locations_task and plan_to_json. The
    // output must begin with exactly that text inside an answer whose id is 1.
    const std::string plan = apagamento::plan_to_json(app::protected_locations_task({tree}));
    ASSERT_GT(plan.size(), 3u * 64 * 1024);
    const std::string start = "{\"id\": 5, \"answer\": {\"id\":1,\"plano\":" + plan + ",\"em_ssd\":[";
    const std::string text = out.str();
    EXPECT_TRUE(text.starts_with(start)) << text.substr(0, 200);
    EXPECT_TRUE(text.ends_with("]}}\n"));
    // A single newline shows the pieces were joined into one line and nothing else was written.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
}

TEST(Headless, TheProgramSpeaksTheSameLinesAndEndsWithZero) {
    TempDir dir;
    write_file(dir / "alvo/um.txt", std::string(10000, 'u'));
    write_file(dir / "alvo/dois.txt", "d");
    // The plan is asked for first; the erase needs its number, which is 1 in a fresh driver.
    const std::string input = "{\"id\": 1, \"cmd\": \"planejar\", \"args\": {\"caminhos\": [\"" + (dir / "alvo") + "\"]}}\n";
    // The argument makes dir/x the only "abertos" path. "certificados" lies under the APPDATA
    // folder that run_program sets.
    const auto planned = run_program(dir, input + "{\"id\": 2, \"cmd\": \"sobre\"}\n", "--apagar " + dir / "x");
    EXPECT_EQ(planned.code, 0);
    ASSERT_TRUE(settlement(planned.lines, 1));
    EXPECT_EQ((*settlement(planned.lines, 1))["answer"]["id"], 1);
    EXPECT_EQ((*settlement(planned.lines, 2))["answer"]["abertos"], Json::array({dir / "x"}));
    EXPECT_EQ((*settlement(planned.lines, 2))["answer"]["certificados"], dir / "data/Orvane/Velmora/certificados");
}

TEST(Headless, ABurstOfRequestsGetsExactlyOneWholeLineEach) {
    TempDir dir;
    write_file(dir / "pequena/a.txt", "a");
    const std::string folder = (dir / "pequena");
    // Task commands that settle on the jobs' threads while the input is still being read.
    const std::string kinds[] = {
        R"("cmd": "apagar", "args": {"id": 4000000, "metodo": "zeros", "conferir": false}})",
        R"("cmd": "otimizar_ssd", "args": {"letra": "/nenhuma"}})",
        R"("cmd": "planejar", "args": {"caminhos": [")" + folder + R"("]}})",
    };
    constexpr int kRequests = 20000;
    std::string input;
    for (int id = 1; id <= kRequests; ++id) input += "{\"id\": " + std::to_string(id) + ", " + kinds[id % 3] + "\n";
    const auto run = run_program(dir, input);
    EXPECT_EQ(run.code, 0);
    // Counts the settling lines per id. Any line that is neither torn, a settlement of an id in
    // 1..20000, nor an event counts as a stray.
    std::vector<int> settled(kRequests + 1, 0);
    int torn = 0, strays = 0;
    for (const auto& l : run.lines) {
        if (l.contains("torn")) {
            // Only the first three torn lines are reported, to keep the failure output short.
            if (++torn <= 3) ADD_FAILURE() << "torn line: " << l["torn"];
        } else if (l.contains("id") && l["id"].is_number_integer() && l["id"] >= 1 && l["id"] <= kRequests &&
                   (l.contains("answer") || l.contains("rejection"))) {
            ++settled[l["id"].get<int>()];
        } else if (!l.contains("event")) {
            ++strays;
        }
    }
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(strays, 0);
    int missing = 0, twice = 0;
    for (int id = 1; id <= kRequests; ++id) {
        missing += settled[id] == 0;
        twice += settled[id] > 1;
    }
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(twice, 0);
}

TEST(Headless, RequestsNestedPastAnyCallAreRefusedAndTheProgramLivesOn) {
    TempDir dir;
    // 90000 nested arrays in args, and an id that is 90000 nested objects deep. Both must be
    // refused without ending the program, and the third request must still be answered.
    const std::string open(90000, '['), close(90000, ']');
    std::string deep_id;
    for (int i = 0; i < 90000; ++i) deep_id += R"({"a":)";
    deep_id += "1" + std::string(90000, '}');
    const std::string input = R"({"id": 1, "cmd": "sobre", "args": )" + open + close + "}\n" +
                              R"({"id": )" + deep_id + R"(, "cmd": "sobre"})" + "\n" +
                              R"({"id": 3, "cmd": "sobre"})" + "\n";
    const auto run = run_program(dir, input);
    EXPECT_EQ(run.code, 0);
    ASSERT_EQ(run.lines.size(), 3u);
    const std::string refused = "invalid request: expected {\"id\", \"cmd\", \"args\"}";
    ASSERT_TRUE(settlement(run.lines, 1));
    EXPECT_EQ((*settlement(run.lines, 1))["rejection"], refused);
    // The deep id cannot be read, so its refusal carries a null id, and exactly one such line must
    // appear.
    EXPECT_EQ(std::count(run.lines.begin(), run.lines.end(), Json({{"id", nullptr}, {"rejection", refused}})), 1);
    ASSERT_TRUE(settlement(run.lines, 3));
    EXPECT_TRUE((*settlement(run.lines, 3))["answer"].contains("versao")) << *settlement(run.lines, 3);
}
