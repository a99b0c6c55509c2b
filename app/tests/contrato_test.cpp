#include <cmath>
#include <limits>

#include "apoio.hpp"

using namespace teste;
using app::Call;
using app::Responder;

namespace {

Call call_with(const std::string& command, const std::string& args_json) {
    return Call{command, Json::parse(args_json), Responder([](app::Settlement) {}), nullptr};
}

const std::string kFrameU32 = "invalid args `id` for command `apagar`: ";

}  // namespace

TEST(ReadingArguments, IntegersAreJudgedByTheTokenThePageWrote) {
    struct Case {
        std::string token;
        std::optional<std::uint32_t> u32;
        std::optional<std::int32_t> i32;
    };
    const Case cases[] = {
        {"0", 0u, 0},
        {"4294967295", 4294967295u, std::nullopt},
        {"2147483647", 2147483647u, 2147483647},
        {"-2147483648", std::nullopt, std::numeric_limits<std::int32_t>::min()},
        {"-1", std::nullopt, -1},
        {"4294967296", std::nullopt, std::nullopt},
        {"2147483648", 2147483648u, std::nullopt},
        {"-2147483649", std::nullopt, std::nullopt},
        {"18446744073709551616", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
        {"1.0", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"\"7\"", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto u = app::read_u32(call_with("apagar", "{\"id\":" + c.token + "}"), "id");
        const auto i = app::read_i32(call_with("certificado", "{\"fusoMinutos\":" + c.token + "}"), "fusoMinutos");
        EXPECT_EQ(u ? std::optional(*u) : std::nullopt, c.u32) << c.token;
        EXPECT_EQ(i ? std::optional(*i) : std::nullopt, c.i32) << c.token;
        if (!u) {
            EXPECT_TRUE(u.error().starts_with(kFrameU32)) << u.error();
            EXPECT_NE(u.error().find("u32"), std::string::npos) << u.error();
        }
    }
    // The reader's words name what it found.
    EXPECT_EQ(app::read_u32(call_with("apagar", R"({"id":-1})"), "id").error(),
              kFrameU32 + "invalid value: integer `-1`, expected u32");
    EXPECT_EQ(app::read_u32(call_with("apagar", R"({"id":1.5})"), "id").error(),
              kFrameU32 + "invalid type: floating point `1.5`, expected u32");
}

TEST(ReadingArguments, MissingKeysBytesAndNonObjects) {
    EXPECT_EQ(app::read_texts(call_with("planejar", "{}"), "caminhos").error(),
              "invalid args `caminhos` for command `planejar`: command planejar missing required key caminhos");
    // Arguments that are not an object read as an object without keys.
    EXPECT_EQ(app::read_text(call_with("abrir_link", "[\"https://x\"]"), "url").error(),
              "invalid args `url` for command `abrir_link`: command abrir_link missing required key url");
    const Call bytes{"abrir_link", app::RawBytes{1, 2, 3}, Responder([](app::Settlement) {}), nullptr};
    EXPECT_EQ(app::read_text(bytes, "url").error(),
              "invalid args `url` for command `abrir_link`: command abrir_link expected a value for key url but the "
              "IPC call used a bytes payload");
    // Bytes are refused even for an optional text: there is no key to be missing.
    EXPECT_FALSE(app::read_optional_text(bytes, "empresa"));
    // Extra keys, and an `estado` key the page should not send, change nothing.
    EXPECT_EQ(app::read_text(call_with("abrir_link", R"({"estado":1,"url":"u","x":[]})"), "url").value(), "u");
}

TEST(ReadingArguments, TextsListsBooleansAndOptionalTexts) {
    const auto c = call_with("x", R"({"t":"a","n":5,"l":["a","b"],"bad":["a",1],"b":true,"s":"true",
                                      "o":"","nul":null,"num":5})");
    EXPECT_EQ(app::read_text(c, "t").value(), "a");
    EXPECT_NE(app::read_text(c, "n").error().find("invalid type: integer `5`, expected a string"), std::string::npos);
    EXPECT_EQ(app::read_texts(c, "l").value(), (std::vector<std::string>{"a", "b"}));
    EXPECT_NE(app::read_texts(c, "bad").error().find("integer `1`"), std::string::npos);
    EXPECT_NE(app::read_texts(c, "t").error().find("expected a sequence"), std::string::npos);
    EXPECT_TRUE(app::read_bool(c, "b").value());
    EXPECT_NE(app::read_bool(c, "s").error().find("invalid type: string \"true\", expected a boolean"),
              std::string::npos);
    EXPECT_EQ(app::read_optional_text(c, "o").value(), std::optional<std::string>(""));
    EXPECT_EQ(app::read_optional_text(c, "nul").value(), std::nullopt);
    EXPECT_EQ(app::read_optional_text(c, "absent").value(), std::nullopt);
    EXPECT_NE(app::read_optional_text(c, "num").error().find("invalid args `num`"), std::string::npos);
}

TEST(ReadingArguments, EnumsByNameOrAsASingleKeyMap) {
    using M = apagamento::EraseMethod;
    struct Case {
        std::string json;
        std::optional<M> method;
        std::string error_part;
    };
    const Case cases[] = {
        {R"("zeros")", M::zeros, ""},
        {R"({"zeros":null})", M::zeros, ""},
        {R"("aleatorio")", M::aleatorio, ""},
        {R"({"tres_passagens":null})", M::tres_passagens, ""},
        {R"({"zeros":null,"aleatorio":null})", std::nullopt, "invalid value: map with 2 elements, expected map with a single key"},
        {R"("Zeros")", std::nullopt, "unknown variant `Zeros`, expected one of `aleatorio`, `zeros`, `tres_passagens`"},
        {"1", std::nullopt, "invalid type: integer `1`, expected string or map"},
        {R"({"zeros":1})", std::nullopt, "invalid type: integer `1`, expected unit variant"},
        {R"({"Zeros":null})", std::nullopt, "unknown variant `Zeros`"},
        {"{}", std::nullopt, "map with 0 elements"},
    };
    for (const auto& c : cases) {
        const auto m = app::deserialize_erase_method(Json::parse(c.json));
        EXPECT_EQ(m ? std::optional(*m) : std::nullopt, c.method) << c.json;
        if (!m) {
            EXPECT_NE(m.error().find(c.error_part), std::string::npos) << m.error();
        }
    }
    using V = apagamento::VerifyMode;
    EXPECT_EQ(app::deserialize_verify_mode(Json::parse(R"("completa")")).value(), V::completa);
    EXPECT_EQ(app::deserialize_verify_mode(Json::parse(R"({"completa":null})")).value(), V::completa);
    EXPECT_EQ(app::deserialize_verify_mode(Json::parse(R"("amostras")")).value(), V::amostras);
    EXPECT_FALSE(app::deserialize_verify_mode(Json::parse("{}")));
    EXPECT_NE(app::read_erase_method(call_with("apagar", R"({"metodo":"x"})"), "metodo")
                  .error()
                  .find("invalid args `metodo` for command `apagar`: unknown variant `x`"),
              std::string::npos);
}

TEST(ReadingCalls, NestingPastTheLimitIsRefusedWithTheIdWhereItCanBeRead) {
    const auto nest = [](int levels, const std::string& open, const std::string& inner, const std::string& close) {
        std::string text;
        for (int i = 0; i < levels; ++i) text += open;
        text += inner;
        for (int i = 0; i < levels; ++i) text += close;
        return text;
    };
    // The request object is the first level, so args may nest one level less than the limit.
    const int args_room = app::kCallDepthLimit - 1;
    struct Case {
        std::string name, text;
        bool read;
        Json id;
    };
    const std::vector<Case> cases = {
        {"args at the limit", R"({"id":1,"cmd":"sobre","args":)" + nest(args_room, "[", "", "]") + "}", true, 1},
        {"args one past", R"({"id":2,"cmd":"sobre","args":)" + nest(args_room + 1, "[", "", "]") + "}", false, 2},
        {"args far past", R"({"id":3,"cmd":"sobre","args":)" + nest(90000, "[", "", "]") + "}", false, 3},
        {"deep id", R"({"id":)" + nest(90000, R"({"a":)", "1", "}") + R"(,"cmd":"sobre"})", false, nullptr},
        // A line that breaks off after its id is still answered to it.
        {"deep and unclosed", R"({"id":4,"args":)" + std::string(90000, '['), false, 4},
        {"not JSON", "{\"id\":5,", false, 5},
        {"not UTF-8", "{\"id\":7,\"args\":\"\xff\"}", false, 7},
        // Brackets inside texts are not nesting.
        {"brackets in a text", R"({"id":6,"cmd":"x","args":")" + std::string(100, '[') + R"("})", true, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = app::read_call_text(c.text);
        ASSERT_EQ(read.has_value(), c.read);
        EXPECT_EQ(read ? (*read)["id"] : read.error(), c.id);
    }
}

TEST(Answers, CommandErrorsCarryAMessageOnlyWhereTheyHaveOne) {
    EXPECT_EQ(app::serialize_command_error(app::CommandError::lista_mudou()).dump(), R"({"erro":"lista_mudou"})");
    EXPECT_EQ(app::serialize_command_error(app::CommandError::precisa_admin()).dump(), R"({"erro":"precisa_admin"})");
    EXPECT_EQ(app::serialize_command_error(app::CommandError::abrir("não \"abriu\"")).dump(),
              R"({"erro":"abrir","mensagem":"não \"abriu\""})");
    EXPECT_EQ(app::serialize_command_error(app::CommandError::interno("task 3 panicked")).dump(),
              R"({"erro":"interno","mensagem":"task 3 panicked"})");
}

TEST(Answers, PlanAnswerInItsKeyOrderWithNamesThatAreNotUtf8Shown) {
    auto plan = std::make_shared<apagamento::ErasePlan>();
    const auto empty = app::serialize_plan_answer({7, plan, {}});
    EXPECT_TRUE(empty.starts_with(R"({"id":7,"plano":{"escolhidos":[])")) << empty;
    EXPECT_TRUE(empty.ends_with(R"(,"em_ssd":[]})")) << empty;
    plan->escolhidos.push_back("/tmp/\xff");
    EXPECT_TRUE(app::serialize_plan_answer({8, plan, {"/"}}).starts_with("{\"id\":8,\"plano\":{\"escolhidos\":[\"/tmp/\uFFFD\"]"));
}

TEST(Answers, TheSlotTakesOneSettlementOnly) {
    std::vector<app::Settlement> seen;
    const Responder r([&](app::Settlement s) { seen.push_back(std::move(s)); });
    const Responder copy = r;
    copy.reject_text("first");
    r.answer("null");
    EXPECT_TRUE(r.settled());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], rejected_text("first"));
    EXPECT_EQ(app::command_not_found_text("Sobre"), "Command Sobre not found");
    EXPECT_EQ(app::lossy_utf8("a\xff" "b\xe2\x82"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
    EXPECT_EQ(app::lossy_utf8("ação"), "ação");
}

TEST(Events, PayloadsInTheirKeyOrderWithNonFiniteNumbersAsNull) {
    app::FileProgress f;
    f.feitos = 1;
    f.total = 2;
    f.arquivos_feitos = 3;
    f.arquivos = 4;
    f.atual = "/a/b";
    f.passagem = 5;
    f.passagens = 6;
    f.segundos = 0.5;
    EXPECT_EQ(app::file_progress_json(f),
              R"({"feitos":1,"total":2,"arquivos_feitos":3,"arquivos":4,"atual":"/a/b","passagem":5,"passagens":6,"segundos":0.5})");
    app::SpaceProgress s{1, 3, 10, 20, 2.0, std::numeric_limits<double>::infinity(), 0};
    EXPECT_EQ(app::space_progress_json(s),
              R"({"passagem":1,"passagens":3,"gravados":10,"livre":20,"segundos":2.0,"velocidade":null,"pequenos":0})");
    s.velocidade = std::nan("");
    EXPECT_NE(app::space_progress_json(s).find(R"("velocidade":null)"), std::string::npos);
    app::DiskProgress d{};
    d.velocidade = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(app::disk_progress_json(d).starts_with(R"({"fase":"gravando","passagem":0,)"));
    EXPECT_NE(app::disk_progress_json(d).find(R"("velocidade":null)"), std::string::npos);
    EXPECT_EQ(app::open_paths_json({"a", "b\xff"}), "[\"a\",\"b\xEF\xBF\xBD\"]");

    TestApp application;
    app::emit_progress_files(application, f);
    f.atual = "/a/\xff";  // a name that is not UTF-8 is shown with U+FFFD
    app::emit_progress_files(application, f);
    app::emit_progress_disk(std::shared_ptr<app::AppHandle>(&application, [](auto*) {}))(d);
    const auto events = application.recorded();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "andamento");
    EXPECT_NE(events[1].payload.find("\"atual\":\"/a/\uFFFD\""), std::string::npos) << events[1].payload;
    EXPECT_EQ(events[2].name, "andamento_disco");
}
