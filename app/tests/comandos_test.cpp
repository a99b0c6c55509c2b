#include "apoio.hpp"

#include <unistd.h>

using namespace teste;

namespace {

class Commands : public ::testing::Test {
protected:
    LanguageScope language;
    StarterScope starter;
    TempDir data;
    EnvVar appdata{"APPDATA", data.path().c_str()};
    std::shared_ptr<TestApp> application = std::make_shared<TestApp>();

    std::string certificates() const { return (data.path() / "Orvane/Velmora/certificados").string(); }
};

std::string not_supported() { return plataforma::IoError::from_errno(EOPNOTSUPP).text(); }

}  // namespace

TEST_F(Commands, OnlyTheSeventeenNamesAreHandled) {
    const char* names[] = {"sobre",         "apagar",         "lixeira",          "planejar",           "cancelar",
                           "ver_discos",    "abrir_link",     "certificado",      "ver_unidades",       "otimizar_ssd",
                           "apagar_disco",  "limpar_espaco",  "menu_contexto",    "definir_idioma",     "abrir_recuperacao",
                           "abrir_certificados", "reabrir_como_admin"};
    for (const char* name : names) EXPECT_TRUE(call(application, name, Json::object())) << name;
    for (const char* name : {"Sobre", "sobre ", " sobre", "sobr", "", "SOBRE", "ver-discos", "apagar_tudo"})
        EXPECT_FALSE(call(application, name)) << '"' << name << '"';
}

TEST_F(Commands, SobreHandsTheLaunchPathsOutOnce) {
    *application->estado->launch_paths.lock() = {"/a b", "c"};
    const auto first = Json::parse(answer_of(application, "sobre").json);
    const auto second = Json::parse(answer_of(application, "sobre").json);
    EXPECT_EQ(first["abertos"], Json::parse(R"(["/a b","c"])"));
    EXPECT_EQ(second["abertos"], Json::array());
    EXPECT_EQ(first["certificados"], second["certificados"]);
    EXPECT_EQ(first["certificados"], certificates());
    EXPECT_EQ(first["url"], std::string(app::site_addresses()[0]));
    EXPECT_EQ(first["versao"], "0.1.1");
    EXPECT_EQ(first["admin"], plataforma::running_as_admin());
    EXPECT_EQ(first["windows"], false);
    EXPECT_EQ(first["menu"], false);
    // Key order is part of the answer.
    EXPECT_TRUE(answer_of(application, "sobre").json.starts_with(R"({"url":)"));
    std::vector<std::string> keys;
    const auto ordered = nlohmann::ordered_json::parse(answer_of(application, "sobre").json);
    for (const auto& [k, v] : ordered.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"url", "versao", "admin", "windows", "menu", "certificados", "abertos"}));
    EXPECT_FALSE(std::filesystem::exists(certificates()));  // `sobre` creates nothing
}

TEST_F(Commands, SobreWithABrokenLaunchPathsLockAnswersNoPaths) {
    *application->estado->launch_paths.lock() = {"/a"};
    try {
        auto held = application->estado->launch_paths.lock();
        throw std::runtime_error("failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Json::parse(answer_of(application, "sobre").json)["abertos"], Json::array());
}

TEST_F(Commands, CancelarBeforeAnyJobJustSetsTheFlag) {
    EXPECT_EQ(answer_of(application, "cancelar"), answered("null"));
    EXPECT_TRUE(application->estado->cancel_flag->load());
    EXPECT_EQ(answer_of(application, "cancelar", Json::parse(R"({"estado":5})")), answered("null"));
}

TEST_F(Commands, DefinirIdiomaAnswersTheCodeInForce) {
    struct Case {
        const char* tag;
        const char* code;
    };
    for (const auto& c : {Case{"de-AT", "de"}, Case{"pt_pt", "pt-PT"}, Case{"xx", "en"}, Case{"", "pt-BR"}}) {
        EXPECT_EQ(answer_of(application, "definir_idioma", Json{{"codigo", c.tag}}), answered(Json(c.code).dump()));
        EXPECT_EQ(apagamento::current_language(), c.code);
    }
    EXPECT_EQ(answer_of(application, "definir_idioma", Json{{"codigo", 5}}).kind, app::Settlement::Kind::Rejection);
    EXPECT_EQ(answer_of(application, "definir_idioma"),
              rejected_text("invalid args `codigo` for command `definir_idioma`: command definir_idioma missing "
                            "required key codigo"));
}

TEST_F(Commands, AbrirLinkOpensOnlyTheMakersAddresses) {
    const std::string first(app::site_addresses()[0]);
    const std::string last(app::site_addresses()[4]);
    struct Case {
        std::string url;
        bool opened;
    };
    const Case cases[] = {
        {first, true},
        {first + "/precos/x", true},
        {first + "#baixar", true},
        {last + "/", true},
        {first + "?q=1", false},
        {first + "x", false},
        {first + ".evil.example", false},
        {" " + first, false},
        {"HTTPS" + first.substr(5), false},
        {first.substr(0, first.size() - 1), false},
        {"", false},
    };
    const std::string refused = apagamento::localize_plain("erro-endereco");
    for (const auto& c : cases) {
        starter.recorder->started.clear();
        const auto s = answer_of(application, "abrir_link", Json{{"url", c.url}});
        if (c.opened) {
            EXPECT_EQ(s, answered("null")) << c.url;
            ASSERT_EQ(starter.recorder->started.size(), 1u);
            EXPECT_EQ(starter.recorder->started[0], (std::vector<std::string>{"xdg-open", c.url}));
        } else {
            EXPECT_EQ(s, rejected_text(refused)) << c.url;
            EXPECT_TRUE(starter.recorder->started.empty()) << c.url;
        }
    }
    starter.recorder->fail_start = true;
    const auto failed = answer_of(application, "abrir_link", Json{{"url", first}});
    EXPECT_EQ(failed, rejected_text(apagamento::localize_plain("erro-nao-existe")));
}

TEST_F(Commands, FoldersAndSettingsThatHaveNoCounterpartHere) {
    // The recovery settings do not exist here.
    EXPECT_EQ(answer_of(application, "abrir_recuperacao"), rejected_text(not_supported()));
    EXPECT_TRUE(starter.recorder->started.empty());

    // The certificates folder is made (only the user may enter it) and opened; twice is fine.
    EXPECT_EQ(answer_of(application, "abrir_certificados"), answered("null"));
    EXPECT_EQ(answer_of(application, "abrir_certificados"), answered("null"));
    EXPECT_EQ(std::filesystem::status(certificates()).permissions(), std::filesystem::perms::owner_all);
    ASSERT_EQ(starter.recorder->started.size(), 2u);
    EXPECT_EQ(starter.recorder->started[0], (std::vector<std::string>{"xdg-open", certificates()}));

    write_file(data.path() / "blocked/Orvane", "a file where a folder should be");
    EnvVar blocked("APPDATA", (data.path() / "blocked").c_str());
    const auto s = answer_of(application, "abrir_certificados");
    EXPECT_EQ(s.kind, app::Settlement::Kind::Rejection);
    EXPECT_EQ(s, rejected_text(apagamento::localize_plain("erro-nao-existe")));
}

TEST_F(Commands, ReabrirComoAdminEndsTheProgramOnlyWhenTheElevationStarted) {
    EXPECT_EQ(answer_of(application, "reabrir_como_admin"),
              rejected_text(apagamento::localize_plain("erro-admin-recusado")));
    EXPECT_TRUE(application->exit_codes.empty());

    EnvVar display("DISPLAY", ":7");
    EnvVar launch("LANG", "fr_FR.UTF-8");
    EnvVar runtime("XDG_RUNTIME_DIR", "/run/user/1000");
    EnvVar wayland("WAYLAND_DISPLAY", "wayland-0");
    starter.recorder->elevation = plataforma::Elevation::Started;
    *application->estado->launch_paths.lock() = {"/a"};
    EXPECT_EQ(answer_of(application, "reabrir_como_admin"), answered("null"));
    EXPECT_EQ(application->exit_codes, std::vector<int>{0});
    // pkexec is asked to run the program itself (its dialog and polkit's action name it), with
    // the display and language as arguments: no other arguments for the new copy.
    const auto& argv = starter.recorder->elevated.back();
    ASSERT_FALSE(argv.empty());
    EXPECT_EQ(argv.front(), plataforma::own_program_path().value());
    const auto handed = [&](const std::string& pair) {
        for (std::size_t i = 1; i + 1 < argv.size(); i += 2)
            if (argv[i] == app::kHandedVariableOption && argv[i + 1] == pair) return true;
        return false;
    };
    EXPECT_EQ(argv.size() % 2, 1u);
    EXPECT_TRUE(handed("DISPLAY=:7"));
    EXPECT_TRUE(handed("LANG=fr_FR.UTF-8"));
    // The user's runtime folder stays the user's: the Wayland display goes by its full path.
    EXPECT_TRUE(handed("WAYLAND_DISPLAY=/run/user/1000/wayland-0"));
    EXPECT_EQ(std::count_if(argv.begin(), argv.end(), [](const std::string& a) { return a.starts_with("XDG_RUNTIME_DIR="); }),
              0);
    EXPECT_EQ(std::count(argv.begin(), argv.end(), "/a"), 0);
}

TEST_F(Commands, VerUnidadesListsTheMountedDrives) {
    const auto s = answer_of(application, "ver_unidades");
    ASSERT_EQ(s.kind, app::Settlement::Kind::Answer);
    const auto drives = Json::parse(s.json);
    ASSERT_TRUE(drives.is_array());
    for (const auto& d : drives) {
        EXPECT_EQ(d.size(), 9u);
        EXPECT_TRUE(d["letra"].is_string());
    }
}

TEST_F(Commands, LongCommandsReadTheirArgumentsFirst) {
    using K = app::Settlement::Kind;
    EXPECT_EQ(answer_of(application, "otimizar_ssd", Json{{"letra", 1}}).kind, K::Rejection);
    const auto disk = Json::parse(R"({"numero":0,"id":"x","metodo":{"zeros":null},"conferencia":{"completa":null},
                                      "prepararDepois":false})");
    // No disk has the identity "x".
    EXPECT_EQ(answer_of(application, "apagar_disco", disk),
              rejected(::geteuid() == 0 ? R"({"erro":"lista_mudou"})" : R"({"erro":"precisa_admin"})"));
    auto bad = disk;
    bad["conferencia"] = Json::object();
    const auto refused = answer_of(application, "apagar_disco", bad);
    EXPECT_EQ(refused.kind, K::Rejection);
    EXPECT_TRUE(Json::parse(refused.json).is_string());  // the bridge's text, not an error object
    EXPECT_EQ(answer_of(application, "ver_discos").kind, K::Answer);
}
