#include <gtest/gtest.h>

#include "apagamento/protecao.hpp"

using namespace apagamento;

TEST(PlanJson, EmptyPlan) {
    EXPECT_EQ(plan_to_json(ErasePlan{}),
              R"j({"escolhidos":[],"itens":[],"pastas":[],"atalhos":[],"recusados":[],"bytes":0,"limpar_espaco_depois":false})j");
}

TEST(PlanJson, EveryListAndEveryRefusalInTheirKeyOrder) {
    ErasePlan plan;
    plan.escolhidos = {"/d", "C:\\x"};
    plan.itens = {{"/d/a \"q\"", 4097, {}, false}, {"/d/b", 0, {"Zone.Identifier"}, true}};
    plan.pastas = {"/d"};
    plan.atalhos = {"/d/link"};
    plan.recusados = {
        {"C:\\x", RefusalReason::protegida(ProtectionKind::raiz, "É a raiz")},
        {"/home", RefusalReason::contains_protected(ProtectionKind::pasta_pessoal, "t")},
        {"/d/h", RefusalReason::several_names(2)},
        {"/nada", RefusalReason::missing()},
        {"/d/s", RefusalReason::no_access("Permission denied (os error 13)")},
    };
    plan.bytes = 4097;
    plan.limpar_espaco_depois = true;
    EXPECT_EQ(plan_to_json(plan),
              R"j({"escolhidos":["/d","C:\\x"],)j"
              R"j("itens":[{"caminho":"/d/a \"q\"","bytes":4097,"fluxos":[],"incerto":false},)j"
              R"j({"caminho":"/d/b","bytes":0,"fluxos":["Zone.Identifier"],"incerto":true}],)j"
              R"j("pastas":["/d"],"atalhos":["/d/link"],)j"
              R"j("recusados":[{"caminho":"C:\\x","motivo":{"tipo":"protegida","recusa":"raiz","explicacao":"É a raiz","contem":false}},)j"
              R"j({"caminho":"/home","motivo":{"tipo":"protegida","recusa":"pasta_pessoal","explicacao":"t","contem":true}},)j"
              R"j({"caminho":"/d/h","motivo":{"tipo":"varios_nomes","nomes":2}},)j"
              R"j({"caminho":"/nada","motivo":{"tipo":"nao_existe"}},)j"
              R"j({"caminho":"/d/s","motivo":{"tipo":"sem_acesso","mensagem":"Permission denied (os error 13)"}}],)j"
              R"j("bytes":4097,"limpar_espaco_depois":true})j");
}

TEST(PlanJson, APathThatIsNotUtf8IsShownWithReplacementCharacters) {
    ErasePlan plan;
    plan.escolhidos = {"/d/\xff"};
    plan.itens = {{"/d/\xff/a\xc3\x28", 1, {}, false}};
    plan.pastas = {"/d/\xff"};
    plan.recusados = {{"/d/\xfe", RefusalReason::missing()}};
    EXPECT_EQ(plan_to_json(plan),
              "{\"escolhidos\":[\"/d/\uFFFD\"],\"itens\":[{\"caminho\":\"/d/\uFFFD/a\uFFFD(\",\"bytes\":1,\"fluxos\":[],"
              "\"incerto\":false}],\"pastas\":[\"/d/\uFFFD\"],\"atalhos\":[],\"recusados\":[{\"caminho\":\"/d/\uFFFD\","
              "\"motivo\":{\"tipo\":\"nao_existe\"}}],\"bytes\":0,\"limpar_espaco_depois\":false}");
}
