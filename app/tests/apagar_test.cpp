#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "apagamento/certificado.hpp"
#include "apoio.hpp"
#include "plataforma/diretorios.hpp"

using namespace teste;
namespace fs = std::filesystem;

namespace {

class Erase : public ::testing::Test {
protected:
    LanguageScope language;
    StarterScope starter;
    TempDir root;
    EnvVar appdata{"APPDATA", (root / "data").c_str()};
    std::shared_ptr<TestApp> application = std::make_shared<TestApp>();

    // Plans the paths and returns the plan number.
    std::uint32_t plan(const std::vector<std::string>& paths) {
        const auto s = answer_of(application, "planejar", Json{{"caminhos", paths}});
        EXPECT_EQ(s.kind, app::Settlement::Kind::Answer) << s.json;
        return Json::parse(s.json)["id"].get<std::uint32_t>();
    }
    app::Settlement erase(std::uint32_t id, const char* metodo = "zeros", bool conferir = true) {
        return answer_of(application, "apagar", Json{{"id", id}, {"metodo", metodo}, {"conferir", conferir}});
    }
    // Three files a, b, c of 8 KiB in a folder.
    std::string three_files() {
        const std::string folder = root / "tres";
        for (const char* name : {"a", "b", "c"}) write_file(folder + "/" + name, std::string(8192, name[0]));
        return folder;
    }
    std::vector<Json> progress() {
        std::vector<Json> out;
        for (const auto& e : application->recorded())
            if (e.name == "andamento") out.push_back(Json::parse(e.payload));
        return out;
    }
};

}  // namespace

TEST_F(Erase, ATreeIsErasedFileByFileAndItsFoldersAndLinksRemoved) {
    const std::string tree = root / "arvore";
    write_file(tree + "/um.txt", "marcador um");
    write_file(tree + "/vazio", "");
    write_file(tree + "/sub/fundo/dois.txt", std::string(5000, 'd'));
    write_file(tree + "/so-leitura.txt", "marcador so leitura");
    fs::permissions(tree + "/so-leitura.txt", fs::perms::owner_read);
    write_file(root / "fora.txt", "alvo");
    fs::create_symlink(root / "fora.txt", tree + "/link");
    fs::create_directory(tree + "/pasta-vazia");

    const auto id = plan({tree});
    const auto s = erase(id);
    ASSERT_EQ(s.kind, app::Settlement::Kind::Answer) << s.json;
    const auto answer = Json::parse(s.json);
    EXPECT_EQ(answer["trabalho"], id + 1);
    const auto& r = answer["resultado"];
    EXPECT_EQ(r["metodo"], "zeros");
    EXPECT_EQ(r["conferido"], true);
    EXPECT_EQ(r["escolhidos"], Json::array({tree}));
    EXPECT_EQ(r["arquivos"], 4);
    EXPECT_EQ(r["bytes"], 11 + 5000 + 19);
    EXPECT_EQ(r["pastas"], 4);  // fundo, sub, pasta-vazia, the tree itself
    EXPECT_EQ(r["atalhos"], 1);
    EXPECT_EQ(r["divergencias"], 0);
    EXPECT_EQ(r["falhas"], Json::array());
    EXPECT_EQ(r["cancelado"], false);
    EXPECT_FALSE(fs::exists(tree));
    EXPECT_EQ(read_file(root / "fora.txt"), "alvo");

    // Two reports per file (start and end), the empty file counted as one byte per pass.
    const auto events = progress();
    ASSERT_GE(events.size(), 8u);
    EXPECT_EQ(events.front()["feitos"], 0);
    EXPECT_EQ(events.front()["total"], 11 + 1 + 5000 + 19);
    EXPECT_EQ(events.back()["feitos"], events.back()["total"]);
    EXPECT_EQ(events.back()["arquivos_feitos"], 4);
    EXPECT_EQ(events.back()["arquivos"], 4);

    // The plan was used up, and its number with it.
    EXPECT_EQ(erase(id), rejected(R"({"erro":"lista_mudou"})"));
    auto jobs = application->estado->finished_jobs.lock();
    ASSERT_EQ(jobs->size(), 1u);
    EXPECT_TRUE(std::holds_alternative<apagamento::FilesJob>(jobs->front().report));
}

// Erased files the plan called uncertain are counted, so neither the page nor the certificate
// calls them erased for good; a sparse file is one everywhere.
TEST_F(Erase, ErasedUncertainFilesAreCounted) {
    const std::string tree = root / "incertos";
    write_file(tree + "/cheio.txt", std::string(9000, 'c'));
    {
        std::ofstream sparse(tree + "/esparso.bin", std::ios::binary);
        sparse.seekp(4 << 20);
        sparse << "fim";
    }
    const auto planned = answer_of(application, "planejar", Json{{"caminhos", Json::array({tree})}});
    ASSERT_EQ(planned.kind, app::Settlement::Kind::Answer) << planned.json;
    const auto plano = Json::parse(planned.json);
    std::uint64_t uncertain = 0;
    for (const auto& item : plano["plano"]["itens"]) uncertain += item["incerto"].get<bool>() ? 1 : 0;
    ASSERT_GE(uncertain, 1u) << planned.json;

    const auto s = erase(plano["id"].get<std::uint32_t>());
    ASSERT_EQ(s.kind, app::Settlement::Kind::Answer) << s.json;
    const auto answer = Json::parse(s.json);
    EXPECT_EQ(answer["resultado"]["arquivos"], 2);
    EXPECT_EQ(answer["resultado"]["incertos"], uncertain);
}

TEST_F(Erase, AFileHeldOpenElsewhereFailsAndKeepsItsFolders) {
    const std::string tree = root / "arvore";
    write_file(tree + "/livre.txt", "l");
    write_file(tree + "/preso/aberto.txt", "a");
    const int held = open((tree + "/preso/aberto.txt").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    const auto s = erase(plan({tree}));
    close(held);
    const auto r = Json::parse(s.json)["resultado"];
    EXPECT_EQ(r["arquivos"], 1);
    ASSERT_EQ(r["falhas"].size(), 1u);  // the folders that keep it are passed over in silence
    EXPECT_EQ(r["falhas"][0]["caminho"], tree + "/preso/aberto.txt");
    EXPECT_EQ(r["pastas"], 0);
    EXPECT_EQ(read_file(tree + "/preso/aberto.txt"), "a");
    EXPECT_FALSE(fs::exists(tree + "/livre.txt"));
}

TEST_F(Erase, ACancelInsideAFileStopsTheJobThere) {
    const auto folder = three_files();
    application->on_event = [&](std::string_view, const std::string& payload) {
        const auto p = Json::parse(payload);
        // The start of the second file.
        if (p["arquivos_feitos"] == 1 && p["atual"] == folder + "/b") application->estado->cancel_flag->store(true);
    };
    const auto id = plan({folder});
    const auto r = Json::parse(erase(id).json)["resultado"];
    EXPECT_EQ(r["cancelado"], true);
    EXPECT_EQ(r["arquivos"], 1);
    ASSERT_EQ(r["falhas"].size(), 1u);
    EXPECT_EQ(r["falhas"][0], Json({{"caminho", folder + "/b"}, {"motivo", apagamento::localize_plain("falha-interrompido")}}));
    EXPECT_EQ(read_file(folder + "/c"), std::string(8192, 'c'));  // untouched and not listed
    EXPECT_TRUE(fs::exists(folder));
    EXPECT_EQ(r["pastas"], 0);
    // No end-of-file report for the cancelled file.
    EXPECT_EQ(progress().back()["arquivos_feitos"], 1);
    // The cancelled job is still filed and its plan cleared.
    EXPECT_EQ(application->estado->finished_jobs.lock()->size(), 1u);
    EXPECT_FALSE(application->estado->current_plan.lock()->has_value());
}

TEST_F(Erase, ACancelBetweenFilesAndACancelBeforeTheJob) {
    const auto folder = three_files();
    // A cancel before the job starts is forgotten.
    EXPECT_EQ(answer_of(application, "cancelar"), answered("null"));
    application->on_event = [&](std::string_view, const std::string& payload) {
        if (Json::parse(payload)["arquivos_feitos"] == 1) application->estado->cancel_flag->store(true);
    };
    const auto r = Json::parse(erase(plan({folder})).json)["resultado"];
    EXPECT_EQ(r["cancelado"], true);
    EXPECT_EQ(r["arquivos"], 1);
    EXPECT_EQ(r["falhas"], Json::array());  // stopped before an item: nothing was interrupted
    EXPECT_EQ(read_file(folder + "/b"), std::string(8192, 'b'));
}

TEST_F(Erase, AJobThatFailsAbnormallyIsInternoAndKeepsThePlan) {
    const auto folder = three_files();
    application->on_event = [](std::string_view, const std::string&) { throw std::runtime_error("sem janela"); };
    const auto id = plan({folder});
    const auto s = erase(id);
    ASSERT_EQ(s.kind, app::Settlement::Kind::Rejection);
    const auto error = Json::parse(s.json);
    EXPECT_EQ(error["erro"], "interno");
    EXPECT_TRUE(error["mensagem"].get<std::string>().starts_with("task ")) << error;
    EXPECT_NE(error["mensagem"].get<std::string>().find("panicked with message \"sem janela\""), std::string::npos);
    EXPECT_TRUE(application->estado->finished_jobs.lock()->empty());
    // The same number is accepted again.
    application->on_event = nullptr;
    const auto again = erase(id);
    ASSERT_EQ(again.kind, app::Settlement::Kind::Answer) << again.json;
    EXPECT_EQ(Json::parse(again.json)["resultado"]["arquivos"], 3);
}

TEST_F(Erase, ArgumentsAreReadBeforeThePlanIsLookedAt) {
    const auto folder = three_files();
    const auto id = plan({folder});
    for (const char* bad : {R"({"id":-1,"metodo":"zeros","conferir":true})", R"({"id":4294967296,"metodo":"zeros","conferir":true})",
                            R"({"id":1.5,"metodo":"zeros","conferir":true})", R"({"id":1,"metodo":"Zeros","conferir":true})",
                            R"({"id":1,"metodo":"zeros","conferir":"true"})", R"({"id":1,"metodo":"zeros"})"}) {
        const auto s = answer_of(application, "apagar", Json::parse(bad));
        ASSERT_EQ(s.kind, app::Settlement::Kind::Rejection) << bad;
        EXPECT_TRUE(Json::parse(s.json).get<std::string>().starts_with("invalid args `")) << s.json;
    }
    EXPECT_EQ((*application->estado->current_plan.lock())->number, id);
    EXPECT_EQ(erase(id, "tres_passagens", false).kind, app::Settlement::Kind::Answer);
    const auto events = progress();
    EXPECT_EQ(events.back()["passagens"], 3);
    EXPECT_EQ(events.back()["total"], 3 * 3 * 8192);
}

TEST_F(Erase, APlanWithoutFilesSendsNoProgressAndARecycleBinPlanIsFiledAsSuch) {
    const std::string tree = root / "so-pastas";
    fs::create_directories(tree + "/a/b");
    write_file(root / "alvo/dentro", "d");
    fs::create_directory_symlink(root / "alvo", tree + "/link-pasta");
    const auto r = Json::parse(erase(plan({tree})).json)["resultado"];
    EXPECT_EQ(r["pastas"], 3);
    EXPECT_EQ(r["atalhos"], 1);
    EXPECT_TRUE(progress().empty());
    EXPECT_EQ(read_file(root / "alvo/dentro"), "d");

    const std::string data = root / "share";
    EnvVar data_var("XDG_DATA_HOME", data.c_str());
    write_file(data + "/Trash/files/x", "x");
    const auto s = Json::parse(answer_of(application, "lixeira").json);
    for (const auto& chosen : s["plano"]["escolhidos"])
        if (!chosen.get<std::string>().starts_with(data))
            GTEST_SKIP() << "this machine's own trash holds " << chosen << ": not erasing it in a test";
    const auto trash_id = s["id"].get<std::uint32_t>();
    ASSERT_EQ(erase(trash_id).kind, app::Settlement::Kind::Answer);
    EXPECT_FALSE(fs::exists(data + "/Trash/files/x"));
    auto jobs = application->estado->finished_jobs.lock();
    EXPECT_TRUE(std::holds_alternative<apagamento::RecycleBinJob>(jobs->back().report));
}

// A folder of the tree swapped for a link to a folder outside it after the plan: what the link
// leads to keeps its files and its links, and the items below the swapped folder fail.
TEST_F(Erase, AFolderSwappedForALinkAfterThePlanLeadsNowhere) {
    struct Case {
        const char* swapped;  // the folder made a link, relative to the tree
        const char* item;     // the file below it, relative to the tree
        const char* folder;   // a planned folder below the swapped one, or ""
    };
    for (const Case c : {Case{"sub", "sub/f.txt", ""}, Case{"sub", "sub/fundo/f.txt", "sub/fundo"}}) {
        SCOPED_TRACE(c.item);
        TempDir place;
        const std::string tree = place / "arvore";
        const std::string outside = place / "fora";
        write_file(tree + "/" + c.item, "plano");
        fs::create_symlink(place / "alvo-do-link", tree + "/sub/atalho");
        write_file(tree + "/outro.txt", "o");
        const auto id = plan({tree});

        // The same names outside, then the swap.
        write_file(outside + "/" + std::string(c.item).substr(4), "alheio");
        fs::create_symlink(place / "alvo-do-link", outside + "/atalho");
        fs::remove_all(tree + "/" + c.swapped);
        fs::create_directory_symlink(outside, tree + "/" + c.swapped);

        const auto s = erase(id);
        ASSERT_EQ(s.kind, app::Settlement::Kind::Answer) << s.json;
        const auto r = Json::parse(s.json)["resultado"];
        EXPECT_EQ(read_file(outside + "/" + std::string(c.item).substr(4)), "alheio");
        EXPECT_TRUE(fs::is_symlink(outside + "/atalho"));
        EXPECT_EQ(r["arquivos"], 1);  // outro.txt
        EXPECT_EQ(r["atalhos"], 0);
        std::vector<std::string> failed;
        for (const auto& f : r["falhas"]) failed.push_back(f["caminho"]);
        std::vector<std::string> expected{tree + "/" + c.item, tree + "/sub/atalho"};
        if (*c.folder) expected.push_back(tree + "/" + c.folder);
        expected.push_back(tree + "/sub");  // no longer the folder the plan saw
        EXPECT_EQ(failed, expected);
        EXPECT_TRUE(fs::is_symlink(tree + "/sub"));
    }
}

// A chosen path is still looked up as the plan looked it up: a link among its own folders leads on.
TEST_F(Erase, AChosenPathReachedThroughALinkIsErased) {
    write_file(root / "real/arvore/a.txt", "a");
    fs::create_directory_symlink(root / "real", root / "via");
    const auto r = Json::parse(erase(plan({root / "via/arvore"})).json)["resultado"];
    EXPECT_EQ(r["arquivos"], 1);
    EXPECT_EQ(r["pastas"], 1);
    EXPECT_EQ(r["falhas"], Json::array());
    EXPECT_FALSE(fs::exists(root / "real/arvore"));
}

// A planned link replaced by a file or a folder since the plan is neither deleted nor counted.
TEST_F(Erase, AShortcutReplacedByAFileOrAFolderIsLeftAndFails) {
    const std::string tree = root / "arvore";
    fs::create_directories(tree);
    fs::create_symlink(root / "nada", tree + "/vira-arquivo");
    fs::create_symlink(root / "nada", tree + "/vira-pasta");
    fs::create_symlink(root / "nada", tree + "/continua-link");
    const auto id = plan({tree});
    fs::remove(tree + "/vira-arquivo");
    write_file(tree + "/vira-arquivo", "dados");
    fs::remove(tree + "/vira-pasta");
    fs::create_directory(tree + "/vira-pasta");

    const auto r = Json::parse(erase(id).json)["resultado"];
    EXPECT_EQ(r["atalhos"], 1);
    ASSERT_EQ(r["falhas"].size(), 2u);
    EXPECT_EQ(r["falhas"][0]["caminho"], tree + "/vira-arquivo");
    EXPECT_EQ(r["falhas"][1]["caminho"], tree + "/vira-pasta");
    EXPECT_EQ(read_file(tree + "/vira-arquivo"), "dados");
    EXPECT_TRUE(fs::is_directory(tree + "/vira-pasta"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(tree + "/continua-link")));
}

// While a plan's job runs, the same plan number is refused and the job's cancel flag is left as
// the user set it.
TEST_F(Erase, ASecondEraseOfARunningPlanIsRefusedAndKeepsTheCancel) {
    const auto folder = three_files();
    const auto id = plan({folder});
    std::atomic<bool> asked{false};
    std::optional<app::Settlement> second;
    application->on_event = [&](std::string_view, const std::string&) {
        if (asked.exchange(true)) return;  // once, whichever job reports
        application->estado->cancel_flag->store(true);
        second = erase(id);
    };
    const auto r = Json::parse(erase(id).json)["resultado"];
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(*second, rejected(R"({"erro":"lista_mudou"})"));
    EXPECT_EQ(r["cancelado"], true);
    EXPECT_EQ(r["arquivos"], 0);
    EXPECT_EQ(read_file(folder + "/b"), std::string(8192, 'b'));
    EXPECT_EQ(application->estado->finished_jobs.lock()->size(), 1u);
}

// Files near 8 EiB: the job's total and progress stop at the largest count instead of wrapping
// round to small numbers that would show the job as nearly done, or done before it began.
TEST_F(Erase, TotalsAndProgressOfHugeFilesSaturate) {
    apagamento::ErasePlan huge;
    const std::uint64_t near_8_eib = std::uint64_t{1} << 63;
    for (const char* name : {"a", "b"}) {
        huge.escolhidos.push_back(root / name);
        huge.itens.push_back({root / name, near_8_eib, {}, true});  // missing: each fails, and still counts
        huge.identities.itens.push_back({});
        huge.identities.chosen_parents.push_back(plataforma::identity_of(root.path().string()).value());
    }
    const auto result = app::file_erase_task(application, std::make_shared<const apagamento::ErasePlan>(huge),
                                             std::make_shared<std::atomic<bool>>(false), false,
                                             apagamento::EraseMethod::tres_passagens);
    EXPECT_EQ(result.falhas.size(), 2u);
    const auto events = progress();
    ASSERT_EQ(events.size(), 4u);
    for (const auto& e : events) EXPECT_EQ(e["total"].get<std::uint64_t>(), UINT64_MAX) << e;
    EXPECT_EQ(events[1]["feitos"].get<std::uint64_t>(), UINT64_MAX);  // the first file's budget is all
    EXPECT_EQ(events.back()["feitos"].get<std::uint64_t>(), UINT64_MAX);
}

// "folder/." and "folder/.." name a folder by a name it cannot be removed by: the folder named
// is what is erased and removed.
TEST_F(Erase, AFolderChosenAsDotOrDotDotIsRemovedWhole) {
    for (const char* spelling : {"/.", "/sub/.."}) {
        const std::string tree = root / "pontos";
        write_file(tree + "/f.txt", "marcador");
        std::filesystem::create_directories(tree + "/sub");
        const auto s = erase(plan({tree + spelling}));
        ASSERT_EQ(s.kind, app::Settlement::Kind::Answer) << s.json;
        const auto result = Json::parse(s.json)["resultado"];
        EXPECT_TRUE(result["falhas"].empty()) << spelling << result;
        EXPECT_EQ(result["arquivos"], 1) << spelling;
        EXPECT_EQ(result["pastas"], 2) << spelling;
        EXPECT_FALSE(std::filesystem::exists(tree)) << spelling;
    }
}

// A folder sync that fails is a failure, never a quiet success: after renames, the renamed files
// fail and keep their random names; after removals, the folder fails and stays. The folder that
// held the chosen tree is synced at the end, a cancelled job's folder as well, and a folder with
// more files than wait for one sync (128) has its earlier removals synced with the next renames.
TEST_F(Erase, AFolderThatCannotBeSyncedFails) {
    const std::string io_error = apagamento::io_error_message(plataforma::IoError::from_errno(EIO, "fsync"));
    const auto entries = [](const fs::path& folder) {
        return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
    };
    std::vector<std::string> many;
    for (int i = 100; i < 230; ++i) many.push_back("f" + std::to_string(i));
    struct Case {
        const char* what;
        std::vector<std::string> files;                // below root/pai/arvore
        const char* folder;                            // whose sync fails, below root
        std::function<bool(const fs::path&)> failing;  // given that folder
        bool cancel;                                   // after the first file
        std::vector<std::string> failed;               // below root
        int arquivos;
        int pastas;
    };
    const Case cases[] = {
        {"after a rename", {"sub/a", "c"}, "pai/arvore/sub", [&](const fs::path& f) { return entries(f) > 0; }, false,
         {"pai/arvore/sub/a"}, 1, 0},
        {"after the removals", {"sub/a", "c"}, "pai/arvore/sub", [&](const fs::path& f) { return entries(f) == 0; },
         false, {"pai/arvore/sub"}, 2, 0},
        {"the folder above the chosen one", {"sub/a", "c"}, "pai", [&](const fs::path& f) { return entries(f) == 0; },
         false, {"pai"}, 2, 2},
        {"a cancelled job", {"a", "b"}, "pai/arvore", [&](const fs::path& f) { return entries(f) == 1; }, true,
         {"pai/arvore"}, 1, 0},
        {"the last renames of a full folder", many, "pai/arvore", [&](const fs::path& f) { return entries(f) == 2; },
         false, {"pai/arvore/f228", "pai/arvore/f229", "pai/arvore"}, 128, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path tree = root / "pai/arvore";
        for (const auto& file : c.files) write_file(tree / file, file);
        const auto id = plan({tree});
        const fs::path folder = root / c.folder;
        plataforma::test_hooks::FolderHooks hooks{[&](std::string_view call, std::string_view name) {
            return call == "fsync" && name == folder.string() && c.failing(folder) ? EIO : 0;
        }};
        application->on_event = [&](std::string_view, const std::string& payload) {
            if (c.cancel && Json::parse(payload)["arquivos_feitos"] == 1) application->estado->cancel_flag->store(true);
        };
        plataforma::test_hooks::install_folder_hooks(&hooks);
        const auto s = erase(id);
        plataforma::test_hooks::install_folder_hooks(nullptr);
        application->on_event = nullptr;

        ASSERT_EQ(s.kind, app::Settlement::Kind::Answer) << s.json;
        const auto r = Json::parse(s.json)["resultado"];
        Json failed = Json::array();
        for (const auto& f : c.failed) failed.push_back(Json{{"caminho", root / f}, {"motivo", io_error}});
        EXPECT_EQ(r["falhas"], failed);
        EXPECT_EQ(r["arquivos"], c.arquivos);
        EXPECT_EQ(r["pastas"], c.pastas);
        EXPECT_TRUE(fs::exists(folder));
        if (!c.cancel) {
            for (const auto& file : c.files) EXPECT_FALSE(fs::exists(tree / file)) << file;
        }
        fs::remove_all(root / "pai");
    }
}

// A file renamed for removal waits for its folder's sync; whatever is swapped in under its random
// name meanwhile is not the file, and stays.
TEST_F(Erase, AnEntrySwappedInUnderTheRandomNameIsLeft) {
    const std::string tree = root / "arvore";
    write_file(tree + "/a.txt", "plano");
    const auto id = plan({tree});
    std::string swapped;
    plataforma::test_hooks::FolderHooks hooks{[&](std::string_view call, std::string_view name) {
        if (call != "fsync" || name != tree || !swapped.empty()) return 0;
        swapped = fs::directory_iterator(tree)->path();
        fs::rename(swapped, root / "o-arquivo");
        write_file(swapped, "alheio");
        return 0;
    }};
    plataforma::test_hooks::install_folder_hooks(&hooks);
    const auto s = erase(id);
    plataforma::test_hooks::install_folder_hooks(nullptr);

    ASSERT_EQ(s.kind, app::Settlement::Kind::Answer) << s.json;
    const auto r = Json::parse(s.json)["resultado"];
    EXPECT_EQ(r["falhas"], Json::array({Json{{"caminho", tree + "/a.txt"}, {"motivo", apagamento::localize_plain("erro-mudou")}}}));
    EXPECT_EQ(r["arquivos"], 0);
    ASSERT_FALSE(swapped.empty());
    EXPECT_EQ(read_file(swapped), "alheio");
}

// File names are bytes on Linux: names that are not UTF-8 are planned, shown with U+FFFD, and
// erased by their own bytes; the job's certificate holds them as shown, sealed.
TEST_F(Erase, NamesThatAreNotUtf8AreErasedByTheirBytesAndShownWithReplacements) {
    const std::string tree = root / "nomes";
    const std::string outside = root / "fora";
    for (const std::string name : {"a\xff", "b\xc3\x28", "p\xff/dentro", "ok.txt"}) write_file(tree + "/" + name, name);
    // Outside the plan: the same bytes, and other bytes that are shown the same.
    for (const std::string name : {"a\xff", "a\xfe"}) write_file(outside + "/" + name, "alheio");

    const auto planned = answer_of(application, "planejar", Json{{"caminhos", Json::array({tree})}});
    ASSERT_EQ(planned.kind, app::Settlement::Kind::Answer) << planned.json;
    const auto plan = Json::parse(planned.json);  // valid UTF-8, or this throws
    std::vector<std::string> items;
    for (const auto& item : plan["plano"]["itens"]) items.push_back(item["caminho"]);
    EXPECT_EQ(items, (std::vector<std::string>{tree + "/a\uFFFD", tree + "/b\uFFFD(", tree + "/ok.txt",
                                               tree + "/p\uFFFD/dentro"}));
    EXPECT_EQ(plan["plano"]["pastas"], Json::array({tree + "/p\uFFFD", tree}));

    const auto s = erase(plan["id"].get<std::uint32_t>());
    ASSERT_EQ(s.kind, app::Settlement::Kind::Answer) << s.json;
    const auto answer = Json::parse(s.json);
    EXPECT_EQ(answer["resultado"]["falhas"], Json::array());
    EXPECT_EQ(answer["resultado"]["arquivos"], 4);
    EXPECT_EQ(answer["resultado"]["pastas"], 2);
    EXPECT_FALSE(fs::exists(tree));
    for (const std::string name : {"a\xff", "a\xfe"}) EXPECT_EQ(read_file(outside + "/" + name), "alheio");
    std::vector<std::string> shown;
    for (const auto& e : progress()) shown.push_back(e["atual"]);
    EXPECT_NE(std::find(shown.begin(), shown.end(), tree + "/b\uFFFD("), shown.end());

    const auto issued = answer_of(application, "certificado", Json{{"trabalho", answer["trabalho"]}, {"fusoMinutos", 0}});
    ASSERT_EQ(issued.kind, app::Settlement::Kind::Answer) << issued.json;
    const std::string path = Json::parse(issued.json)["caminho"];
    const std::string page = read_file(path);
    const std::string open = "<script type=\"application/json\" id=\"velmora-dados\">";
    const std::size_t start = page.find(open) + open.size();
    const std::string data = page.substr(start, page.find("</script>", start) - start);
    ASSERT_FALSE(data.empty());
    EXPECT_EQ(Json::parse(data)["trabalho"]["resultado"]["escolhidos"], Json::array({tree}));
    EXPECT_EQ(Json::parse(data)["trabalho"]["resultado"]["arquivos"], 4);
    // The file's name carries the code, which is the SHA-256 of the data.
    std::string code = apagamento::verification_code(data).code;
    std::erase(code, '-');
    EXPECT_TRUE(fs::path(path).filename().string().starts_with("certificado-" + code + "-")) << path;
}

// A trash that holds a name that is not UTF-8 can be emptied.
TEST_F(Erase, ATrashHoldingNamesThatAreNotUtf8IsEmptied) {
    const std::string data = root / "share";
    EnvVar data_var("XDG_DATA_HOME", data.c_str());
    const std::string trash = data + "/Trash";
    write_file(trash + "/files/x\xff", "x");
    write_file(trash + "/files/d\xc3\x28/dentro", "d");
    write_file(trash + "/info/x\xff.trashinfo", "[Trash Info]\n");
    write_file(trash + "/info/d\xc3\x28.trashinfo", "[Trash Info]\n");
    const auto s = answer_of(application, "lixeira");
    ASSERT_EQ(s.kind, app::Settlement::Kind::Answer) << s.json;
    const auto plan = Json::parse(s.json);
    std::vector<std::string> chosen;
    for (const auto& c : plan["plano"]["escolhidos"]) {
        if (!c.get<std::string>().starts_with(data))
            GTEST_SKIP() << "this machine's own trash holds " << c << ": not erasing it in a test";
        chosen.push_back(c);
    }
    EXPECT_EQ(chosen, (std::vector<std::string>{trash + "/files/d\uFFFD(", trash + "/files/x\uFFFD",
                                                trash + "/info/d\uFFFD(.trashinfo", trash + "/info/x\uFFFD.trashinfo"}));
    const auto r = Json::parse(erase(plan["id"].get<std::uint32_t>()).json)["resultado"];
    EXPECT_EQ(r["falhas"], Json::array());
    EXPECT_EQ(r["arquivos"], 4);
    EXPECT_TRUE(fs::is_empty(trash + "/files"));
    EXPECT_TRUE(fs::is_empty(trash + "/info"));
}
