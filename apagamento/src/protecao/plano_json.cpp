// The plan object as the page receives it: compact, keys in a fixed order.

#include "apagamento/protecao.hpp"

namespace apagamento {

std::string_view to_name(RefusalReason::Tag tag) {
    switch (tag) {
        case RefusalReason::Tag::protegida: return "protegida";
        case RefusalReason::Tag::varios_nomes: return "varios_nomes";
        case RefusalReason::Tag::nao_existe: return "nao_existe";
        case RefusalReason::Tag::sem_acesso: return "sem_acesso";
    }
    return "nao_existe";
}

void write_refusal(json::Writer& w, const RefusalReason& r) {
    w.begin_object().field("tipo", to_name(r.tipo));
    switch (r.tipo) {
        case RefusalReason::Tag::protegida:
            w.field("recusa", to_name(r.recusa)).field("explicacao", r.explicacao).field("contem", r.contem);
            break;
        case RefusalReason::Tag::varios_nomes: w.field("nomes", r.nomes); break;
        case RefusalReason::Tag::nao_existe: break;
        case RefusalReason::Tag::sem_acesso: w.field("mensagem", r.mensagem); break;
    }
    w.end_object();
}

namespace {

void write_paths(json::Writer& w, std::string_view key, const std::vector<std::string>& paths) {
    w.key(key).begin_array();
    for (const std::string& p : paths) w.string(p);
    w.end_array();
}

}  // namespace

void write_plan(json::Writer& w, const ErasePlan& plan) {
    w.begin_object();
    write_paths(w, "escolhidos", plan.escolhidos);
    w.key("itens").begin_array();
    for (const PlanItem& item : plan.itens) {
        w.begin_object().field("caminho", item.caminho).field("bytes", item.bytes);
        write_paths(w, "fluxos", item.fluxos);
        w.field("incerto", item.incerto).end_object();
    }
    w.end_array();
    write_paths(w, "pastas", plan.pastas);
    write_paths(w, "atalhos", plan.atalhos);
    w.key("recusados").begin_array();
    for (const RefusedItem& refused : plan.recusados) {
        w.begin_object().field("caminho", refused.caminho).key("motivo");
        write_refusal(w, refused.motivo);
        w.end_object();
    }
    w.end_array();
    w.field("bytes", plan.bytes).field("limpar_espaco_depois", plan.limpar_espaco_depois).end_object();
}

std::string plan_to_json(const ErasePlan& plan) {
    json::Writer w;
    write_plan(w, plan);
    return std::move(w).finish();
}

}  // namespace apagamento
