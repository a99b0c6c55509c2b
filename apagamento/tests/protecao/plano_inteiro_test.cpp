// The whole plan of a small tree that holds one of everything the plan tells apart, as JSON,
// byte for byte: a change of content or of order anywhere in the walk shows here.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "apagamento/idioma.hpp"
#include "apagamento/protecao.hpp"
#include "arvore_teste.hpp"

using namespace apagamento;
using namespace arvore_teste;

namespace {

// The JSON with the temporary folder written as "@".
std::string with_root_as_at(std::string json, const std::string& root) {
    for (std::size_t at = json.find(root); at != std::string::npos; at = json.find(root, at + 1))
        json.replace(at, root.size(), "@");
    return json;
}

// Each recorded identity is the item found under its path now (nothing changed since the walk).
void expect_identities_of_paths(const ErasePlan& plan) {
    const auto identity = [](const std::string& path) {
        struct stat st {};
        EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
        return std::pair<std::uint64_t, std::uint64_t>{st.st_dev, st.st_ino};
    };
    const auto check = [&](const std::vector<std::string>& paths, const std::vector<plataforma::FileIdentity>& ids) {
        ASSERT_EQ(paths.size(), ids.size());
        for (std::size_t i = 0; i < paths.size(); ++i)
            EXPECT_EQ(identity(paths[i]), std::pair(ids[i].device, ids[i].inode)) << paths[i];
    };
    std::vector<std::string> items;
    for (const PlanItem& item : plan.itens) items.push_back(item.caminho);
    check(items, plan.identities.itens);
    check(plan.pastas, plan.identities.pastas);
    check(plan.atalhos, plan.identities.atalhos);
    EXPECT_EQ(plan.identities.chosen_parents.size(), plan.escolhidos.size());
}

}  // namespace

TEST(PlanWhole, EveryKindOfEntryInItsPlaceByteForByte) {
    set_language("pt-BR");
    TempTree t;
    t.file("tree/B.txt", 3);
    t.file("tree/a", 1);
    t.file("tree/a.txt", 2);
    t.file("tree/sub/z", 5);
    t.file("tree/sub/deep/er/est", 7);
    t.dir("tree/empty");
    t.dir("tree/sub/deep/vazio");
    t.file("tree/ção/ñ.txt", 4);
    t.file("tree/日本/ファイル", 6);
    t.file("tree/bad-\xff-name", 1);
    t.link("/etc", "tree/link");
    t.link(t / "nowhere", "tree/sub/dangling");
    ASSERT_EQ(::mkfifo((t / "tree/fifo").c_str(), 0600), 0);
    t.file("tree/twin", 2);
    std::filesystem::create_hard_link(t / "tree/twin", t / "tree/sub/twin-again");
    std::filesystem::resize_file(t.file("tree/sub/sparse", 0), 1 << 20);
    t.file("tree/locked/inside");
    t.file("tree/sub/unstatable");
    t.file("other/guarded/x", 9);
    t.file("other/holds/own/y", 9);
    t.file("other/loose", 8);
    const std::vector<ProtectedEntry> list{
        {normalize_path(t / "other/guarded"), ProtectionKind::sistema, CoversContents::Yes},
        {normalize_path(t / "other/holds/own"), ProtectionKind::proprio_programa, CoversContents::Yes},
    };
    const plataforma::test_hooks::FolderHooks hooks{[](std::string_view call, std::string_view name) {
        if (call == "openat" && name == "locked") return EACCES;
        if (call == "statx" && name == "unstatable") return EACCES;
        return 0;
    }};
    // A file chosen before its folder, the folder, a repeat, a missing path, a protected item, a
    // folder holding a protected place, a root, and a loose file chosen by a longer spelling.
    const std::vector<std::string> chosen{t / "tree/sub/z",      t / "tree",          t / "tree/sub",
                                          t / "missing",         t / "other/guarded/x", t / "other/holds",
                                          "/",                   t / "other/../other/loose"};
    plataforma::test_hooks::install_folder_hooks(&hooks);
    const ErasePlan plan = build_plan(chosen, list);
    plataforma::test_hooks::install_folder_hooks(nullptr);

    EXPECT_EQ(
        with_root_as_at(plan_to_json(plan), t.root()),
        R"j({"escolhidos":["@/tree/sub/z","@/tree","@/missing","@/other/guarded/x","@/other/holds","/","@/other/../other/loose"],)j"
        R"j("itens":[)j"
        R"j({"caminho":"@/tree/sub/z","bytes":5,"fluxos":[],"incerto":false},)j"
        R"j({"caminho":"@/tree/B.txt","bytes":3,"fluxos":[],"incerto":false},)j"
        R"j({"caminho":"@/tree/a","bytes":1,"fluxos":[],"incerto":false},)j"
        R"j({"caminho":"@/tree/a.txt","bytes":2,"fluxos":[],"incerto":false},)j"
        R"j({"caminho":"@/tree/bad-�-name","bytes":1,"fluxos":[],"incerto":false},)j"
        R"j({"caminho":"@/tree/sub/deep/er/est","bytes":7,"fluxos":[],"incerto":false},)j"
        R"j({"caminho":"@/tree/sub/sparse","bytes":1048576,"fluxos":[],"incerto":true},)j"
        R"j({"caminho":"@/tree/ção/ñ.txt","bytes":4,"fluxos":[],"incerto":false},)j"
        R"j({"caminho":"@/tree/日本/ファイル","bytes":6,"fluxos":[],"incerto":false},)j"
        R"j({"caminho":"@/other/../other/loose","bytes":8,"fluxos":[],"incerto":false}],)j"
        R"j("pastas":["@/tree/empty","@/tree/sub/deep/er","@/tree/sub/deep/vazio","@/tree/sub/deep","@/tree/sub",)j"
        R"j("@/tree/ção","@/tree/日本","@/tree"],)j"
        R"j("atalhos":["@/tree/fifo","@/tree/link","@/tree/sub/dangling"],)j"
        R"j("recusados":[)j"
        R"j({"caminho":"@/tree/locked","motivo":{"tipo":"sem_acesso","mensagem":"sem permissão para gravar neste arquivo"}},)j"
        R"j({"caminho":"@/tree/sub/twin-again","motivo":{"tipo":"varios_nomes","nomes":2}},)j"
        R"j({"caminho":"@/tree/sub/unstatable","motivo":{"tipo":"sem_acesso","mensagem":"sem permissão para gravar neste arquivo"}},)j"
        R"j({"caminho":"@/tree/twin","motivo":{"tipo":"varios_nomes","nomes":2}},)j"
        R"j({"caminho":"@/missing","motivo":{"tipo":"nao_existe"}},)j"
        R"j({"caminho":"@/other/guarded/x","motivo":{"tipo":"protegida","recusa":"sistema",)j"
        R"j("explicacao":"É uma pasta do sistema. Apagá-la estragaria o Linux.","contem":false}},)j"
        R"j({"caminho":"@/other/holds","motivo":{"tipo":"protegida","recusa":"proprio_programa",)j"
        R"j("explicacao":"Dentro desta pasta há uma pasta do sistema, de programas ou uma pasta pessoal inteira. )j"
        R"j(Escolha as pastas de dentro.","contem":true}},)j"
        R"j({"caminho":"/","motivo":{"tipo":"protegida","recusa":"raiz","explicacao":"É a raiz de uma unidade. )j"
        R"j(Para apagar um disco inteiro, use \"Disco inteiro\"; para o que já foi apagado, \"Espaço livre\".",)j"
        R"j("contem":false}}],)j"
        R"j("bytes":1048613,"limpar_espaco_depois":true})j");
    expect_identities_of_paths(plan);
}
