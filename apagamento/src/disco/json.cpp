// Names and JSON forms of the whole-disk records.
#include "apagamento/disco.hpp"

namespace apagamento {

// The return after the switch gives "amostras" for any value outside the two named ones.
std::string_view to_name(VerifyMode mode) {
    switch (mode) {
        case VerifyMode::amostras: return "amostras";
        case VerifyMode::completa: return "completa";
    }
    return "amostras";
}

// Same shape as above: any phase outside the two named ones is written as "gravando".
std::string_view to_name(DiskPhase phase) {
    switch (phase) {
        case DiskPhase::gravando: return "gravando";
        case DiskPhase::conferindo: return "conferindo";
    }
    return "gravando";
}

// Accepts only the exact names that to_name produces, case included; anything else gives nullopt.
std::optional<VerifyMode> verify_mode_from_name(std::string_view name) {
    if (name == "amostras") return VerifyMode::amostras;
    if (name == "completa") return VerifyMode::completa;
    return std::nullopt;
}

void write_json(json::Writer& w, const PassRecord& pass) {
    w.begin_object()
        .field("padrao", to_name(pass.padrao))
        .field("bytes", pass.bytes)
        .field("segundos", pass.segundos)
        .field("erros", pass.erros)
        .end_object();
}

// Keys are written in call order. The pass list and the offset list sit in the middle as arrays,
// and the offsets go out as plain u64 numbers.
void write_json(json::Writer& w, const DiskResult& result) {
    w.begin_object()
        .field("metodo", to_name(result.metodo))
        .field("conferencia", to_name(result.conferencia))
        .field("tamanho", result.tamanho);
    // Each pass is written as its own object through the PassRecord overload.
    w.key("passagens").begin_array();
    for (const PassRecord& pass : result.passagens) write_json(w, pass);
    w.end_array();
    w.field("conferidos", result.conferidos)
        .field("divergencias", result.divergencias)
        .field("erros_de_leitura", result.erros_de_leitura);
    w.key("posicoes_com_erro").begin_array();
    for (std::uint64_t offset : result.posicoes_com_erro) w.u64(offset);
    w.end_array();
    w.field("cancelado", result.cancelado)
        .field("inicio", result.inicio)
        .field("fim", result.fim)
        .field("segundos", result.segundos)
        .end_object();
}

// Progress snapshots use the same writer, with the phase written by name.
void write_json(json::Writer& w, const DiskProgress& progress) {
    w.begin_object()
        .field("fase", to_name(progress.fase))
        .field("passagem", progress.passagem)
        .field("passagens", progress.passagens)
        .field("feitos", progress.feitos)
        .field("total", progress.total)
        .field("erros", progress.erros)
        .field("segundos", progress.segundos)
        .field("velocidade", progress.velocidade)
        .end_object();
}

// These records hold no text of outside origin, so the writing cannot fail.
std::string to_json(const DiskResult& result) {
    // A fresh writer is used for each call, so every string returned is one complete JSON object.
    json::Writer w;
    write_json(w, result);
    return w.text();
}

std::string to_json(const DiskProgress& progress) {
    json::Writer w;
    write_json(w, progress);
    return w.text();
}

}  // namespace apagamento
