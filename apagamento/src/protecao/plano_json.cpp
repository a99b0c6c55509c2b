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
    // Reached only for a value outside the four declared tags; such a value is written as
    // nao_existe.
    return "nao_existe";
}

// Each refusal is one object with "tipo" first, followed only by the fields its tag carries;
// nao_existe adds none, so it stays {"tipo":"nao_existe"}.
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

// The strings go out in vector order; an empty vector still writes its key with [].
void write_paths(json::Writer& w, std::string_view key, const std::vector<std::string>& paths) {
    w.key(key).begin_array();
    for (const std::string& p : paths) w.string(p);
    w.end_array();
}

// One item, written whole into `out` (a million of them make a plan's bulk): the same text the
// writer's calls give, key by key.
void append_item(std::string& out, const PlanItem& item) {
    out += "{\"caminho\":";
    json::append_text(out, item.caminho);
    out += ",\"bytes\":";
    json::append_u64(out, item.bytes);
    out += ",\"fluxos\":[";
    for (std::size_t i = 0; i < item.fluxos.size(); ++i) {
        if (i != 0) out += ',';
        json::append_text(out, item.fluxos[i]);
    }
    out += item.incerto ? "],\"incerto\":true}" : "],\"incerto\":false}";
}

}  // namespace

// The keys are written in a fixed order: escolhidos, itens, pastas, atalhos, recusados, bytes,
// limpar_espaco_depois.
void write_plan(json::Writer& w, const ErasePlan& plan) {
    w.begin_object();
    write_paths(w, "escolhidos", plan.escolhidos);
    w.key("itens").begin_array();
    // A single buffer serves every item: clear keeps its capacity, so it grows only to the longest
    // item.
    std::string item_text;
    for (const PlanItem& item : plan.itens) {
        item_text.clear();
        append_item(item_text, item);
        // Each item enters the array as prebuilt text instead of through per-field writer calls.
        w.raw(item_text);
    }
    w.end_array();
    write_paths(w, "pastas", plan.pastas);
    write_paths(w, "atalhos", plan.atalhos);
    w.key("recusados").begin_array();
    for (const RefusedItem& refused : plan.recusados) {
        // The refusal nests under "motivo"; write_refusal closes its own object, so the next
        // end_object closes the item.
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
    // The writer is passed as an rvalue, since w is not used after its text is taken.
    return std::move(w).finish();
}

}  // namespace apagamento
