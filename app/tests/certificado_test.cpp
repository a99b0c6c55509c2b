/*
 * Tests the "certificado" command end to end: each test erases one small file through "planejar"
 * and "apagar" to get a finished job, then asks for a certificate of it. The tests check the HTML
 * page written, its folder, permissions and file name, the opener the recorder was asked to start,
 * and what each refusal leaves behind. The fixture points APPDATA into a temporary folder, swaps
 * the program starter for a recorder and pins the language to pt-BR, so nothing real is opened and
 * every page goes away with the folder.
 */
#include <stdexcept>

#include "apoio.hpp"

using namespace teste;
namespace fs = std::filesystem;

namespace {

class Certificate : public ::testing::Test {
protected:
    LanguageScope language;
    StarterScope starter;
    TempDir root;
    // Certificates land under root/data/Orvane/Velmora/certificados, the path that folder()
    // returns.
    EnvVar appdata{"APPDATA", (root / "data").c_str()};
    std::shared_ptr<TestApp> application = std::make_shared<TestApp>();

    // A finished job to certify: one small file erased.
    std::uint32_t finished_job() {
        write_file(root / "f.txt", "x");
        // The plan's id is fed straight to "apagar", whose answer carries the job number under
        // "trabalho".
        const auto plan = Json::parse(answer_of(application, "planejar", Json{{"caminhos", {root / "f.txt"}}}).json);
        const auto job = answer_of(application, "apagar", Json{{"id", plan["id"]}, {"metodo", "zeros"}, {"conferir", false}});
        return Json::parse(job.json)["trabalho"].get<std::uint32_t>();
    }
    std::string folder() const { return root / "data/Orvane/Velmora/certificados"; }
};

// The sealed data of a page.
Json page_data(const std::string& page) {
    const std::string open = "<script type=\"application/json\" id=\"velmora-dados\">";
    // start is the first character after the opening tag, and the length runs up to the next
    // closing script tag.
    const auto start = page.find(open) + open.size();
    return Json::parse(page.substr(start, page.find("</script>", start) - start));
}

}  // namespace

TEST_F(Certificate, IsWrittenForTheUserAloneUnderItsCodeAndOpened) {
    const auto job = finished_job();
    EnvVar computer("COMPUTERNAME", "ESTACAO-7");
    const auto s = answer_of(application, "certificado",
                             Json{{"trabalho", job}, {"empresa", "A<B"}, {"tecnico", nullptr}, {"fusoMinutos", -180}});
    ASSERT_EQ(s.kind, app::Settlement::Kind::Answer) << s.json;
    const std::string path = Json::parse(s.json)["caminho"];
    EXPECT_EQ(Json::parse(s.json)["aberto"], true);
    EXPECT_EQ(fs::path(path).parent_path().string(), folder());
    // Only the owner may enter the folder (0700) and only the owner may read or write the page
    // (0600).
    EXPECT_EQ(fs::status(folder()).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    const std::string page = read_file(path);
    const auto data = page_data(page);
    EXPECT_EQ(data["cabecalho"]["empresa"], "A<B");
    EXPECT_EQ(data["cabecalho"]["tecnico"], nullptr);
    EXPECT_EQ(data["cabecalho"]["cliente"], nullptr);
    EXPECT_EQ(data["cabecalho"]["computador"], "ESTACAO-7");
    EXPECT_EQ(data["cabecalho"]["versao"], "0.1.1");
    EXPECT_EQ(data["cabecalho"]["fuso_minutos"], -180);
    EXPECT_EQ(data["trabalho"]["tipo"], "arquivos");
    // certificado-<code without dashes>-<issue time>.html, the code as the page shows it.
    const std::string name = fs::path(path).filename();
    const std::string emitido = std::to_string(data["emitido"].get<std::uint64_t>());
    // "certificado-" is 12 characters, the code 20, then a dash, the issue time's digits and
    // ".html" (5); a 10-digit issue time gives 12+20+1+10+5 = 48.
    ASSERT_EQ(name.size(), std::string("certificado-").size() + 20 + 1 + emitido.size() + 5) << name;
    std::string code = name.substr(12, 20);
    // Dashes go in at 16, 12, 8 and then 4, right to left so earlier positions do not shift: 20
    // characters become five groups of four, 24 characters in all.
    for (int i = 16; i > 0; i -= 4) code.insert(static_cast<std::size_t>(i), "-");
    EXPECT_NE(page.find("content=\"" + code + "\""), std::string::npos) << code;
    EXPECT_TRUE(name.ends_with("-" + emitido + ".html"));
    ASSERT_EQ(starter.recorder->started.size(), 1u);
    EXPECT_EQ(starter.recorder->started[0], (std::vector<std::string>{"xdg-open", path}));

    // The job stays: another certificate, in another language, with other names.
    EXPECT_EQ(answer_of(application, "definir_idioma", Json{{"codigo", "ja"}}).kind, app::Settlement::Kind::Answer);
    EXPECT_EQ(answer_of(application, "certificado", Json{{"trabalho", job}, {"empresa", ""}, {"fusoMinutos", 0}}).kind,
              app::Settlement::Kind::Answer);
}

TEST_F(Certificate, AnOpenerThatCannotStartLeavesTheFileAndSaysSo) {
    const auto job = finished_job();
    // The recorder still records the start but reports ENOENT, and the page must survive with
    // "aberto" false.
    starter.recorder->fail_start = true;
    const auto s = answer_of(application, "certificado", Json{{"trabalho", job}, {"fusoMinutos", 0}});
    ASSERT_EQ(s.kind, app::Settlement::Kind::Answer) << s.json;
    const auto answer = Json::parse(s.json);
    EXPECT_EQ(answer["aberto"], false);
    EXPECT_TRUE(fs::exists(answer["caminho"].get<std::string>()));
}

TEST_F(Certificate, TheHostNameStandsInForAMissingComputerName) {
    const auto job = finished_job();
    // With COMPUTERNAME cleared, the header falls back to the platform's host name.
    EnvVar computer("COMPUTERNAME", nullptr);
    const auto s = answer_of(application, "certificado", Json{{"trabalho", job}, {"fusoMinutos", 0}});
    const auto data = page_data(read_file(Json::parse(s.json)["caminho"].get<std::string>()));
    EXPECT_EQ(data["cabecalho"]["computador"], plataforma::host_name().value());
}

TEST_F(Certificate, RefusalsLeaveNothingBehind) {
    const auto job = finished_job();
    const auto gone = rejected_text(apagamento::localize_plain("erro-trabalho-sumiu"));
    // job + 1 has not been issued yet, so it gets the same localized refusal as a number that
    // belongs to a plan.
    EXPECT_EQ(answer_of(application, "certificado", Json{{"trabalho", job + 1}, {"fusoMinutos", 0}}), gone);
    EXPECT_EQ(answer_of(application, "certificado", Json{{"trabalho", job - 1}, {"fusoMinutos", 0}}), gone);  // a plan
    const auto mistyped = answer_of(application, "certificado", Json{{"trabalho", job}, {"empresa", 5}, {"fusoMinutos", 0}});
    EXPECT_TRUE(Json::parse(mistyped.json).get<std::string>().starts_with("invalid args `empresa` for command `certificado`"));
    // Without "fusoMinutos" the call is refused.
    EXPECT_EQ(answer_of(application, "certificado", Json{{"trabalho", job}}).kind, app::Settlement::Kind::Rejection);
    EXPECT_FALSE(fs::exists(folder()));
    EXPECT_TRUE(starter.recorder->started.empty());

    // A failure while the list was held leaves it broken for every later certificate.
    try {
        // The guard is still held when the exception unwinds, which poisons the list, so the next
        // certificate call is refused with the poisoned-lock text.
        auto jobs = application->estado->finished_jobs.lock();
        throw std::runtime_error("failed while rendering");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(answer_of(application, "certificado", Json{{"trabalho", job}, {"fusoMinutos", 0}}),
              rejected_text("poisoned lock: another task failed inside"));

    // A plain file named Orvane blocks the creation of the certificates folder beneath it.
    write_file(root / "blocked/Orvane", "a file where a folder should be");
    EnvVar blocked("APPDATA", (root / "blocked").c_str());
    auto other = std::make_shared<TestApp>();
    // A fresh TestApp brings a fresh state whose job list is not poisoned, so only the blocked
    // folder can cause the failure.
    std::swap(application, other);
    const auto job2 = finished_job();
    const auto s = answer_of(application, "certificado", Json{{"trabalho", job2}, {"fusoMinutos", 0}});
    // A file where a folder must go: said in the user's words, not the system's.
    EXPECT_EQ(Json::parse(s.json).get<std::string>(), apagamento::localize_plain("erro-nao-existe")) << s.json;
}
