// The certificate page: one self-contained HTML text in the current language, with the sealed
// data at its end. Every message text is escaped; the code, the language code, the direction
// and the status class hold no markup characters and go in as they are.

#include <algorithm>

#include "apagamento/certificado.hpp"
#include "apagamento/idioma.hpp"
#include "textos.hpp"

namespace apagamento {

using namespace certificado_textos;

namespace {

// Each call reads current_language() afresh, so every text on a page follows the language in force
// while build_certificate runs.
std::string message(std::string_view id, const MessageArgs& args = {}) {
    return localize(current_language(), id, args);
}

// Escaping happens after the arguments are placed, so argument values such as codes or counts are
// escaped along with the message.
std::string escaped(std::string_view id, const MessageArgs& args = {}) { return html_escape(message(id, args)); }

// Every occurrence of `what`, scanning on past each replacement.
std::string replace_all(std::string text, std::string_view what, std::string_view with) {
    // The search resumes past the inserted text, so a replacement that contains `what` is not
    // matched again. For "ab-7" with what "7" and with "<b>7</b>", the hit at 3 is replaced and
    // the next search starts at 11, the end of the new text.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// The random method breaks out of the switch to the shared return, so any value outside the three
// named ones also gets the random-method text.
std::string_view method_message(EraseMethod m) {
    switch (m) {
        case EraseMethod::zeros: return "metodo-zeros";
        case EraseMethod::tres_passagens: return "metodo-tres";
        case EraseMethod::aleatorio: break;
    }
    return "metodo-aleatorio";
}

// Built the same way as method_message: a value outside the named ones falls through to the random
// pattern text.
std::string_view pattern_message(FillPattern p) {
    switch (p) {
        case FillPattern::zeros: return "padrao-zeros";
        case FillPattern::uns: return "padrao-uns";
        case FillPattern::aleatorio: break;
    }
    return "padrao-aleatorio";
}

// The disk type and bus texts that are Portuguese words are translated; the others are names.
std::string type_text(const std::string& tipo) {
    // The comparison is against these exact texts, accents included. A type spelled any other way
    // is shown unchanged.
    if (tipo == "Disco") return message("tipo-disco");
    if (tipo == "Pendrive") return message("tipo-pendrive");
    if (tipo == "Imagem de disco") return message("tipo-imagem");
    if (tipo == "Cartão de memória") return message("tipo-cartao");
    return tipo;
}

// Same rule as type_text: only these three exact bus texts are translated, and any other is shown
// as it is.
std::string bus_text(const std::string& barramento) {
    if (barramento == "Outro") return message("barramento-outro");
    if (barramento == "Cartão") return message("barramento-cartao");
    if (barramento == "Arquivo") return message("barramento-arquivo");
    return barramento;
}

// The Recycle Bin's entries are not listed: only the files job shows what was chosen.
enum class ChosenList { Shown, Hidden };

// A file the drive may keep old copies of is not erased for good, whatever else went well.
bool files_clean(const FilesResult& r) {
    // Each of these makes the result not clean: any failed entry, a cancel, a read-back mismatch
    // or an uncertain file.
    return r.falhas.empty() && !r.cancelado && r.divergencias == 0 && r.incertos == 0;
}

// Only the two file-kind jobs have a FilesResult; the free-space and disk jobs give null. The
// pointer is into `report` and is valid only as long as `report` is.
const FilesResult* files_result(const JobReport& report) {
    if (const auto* files = std::get_if<FilesJob>(&report)) return &files->resultado;
    if (const auto* bin = std::get_if<RecycleBinJob>(&report)) return &bin->resultado;
    return nullptr;
}

bool disk_clean(const DiskResult& r) {
    // The three-pass method needs exactly three pass records and any other method needs exactly
    // one. So a three-pass run stopped after two passes is not clean, even if both passes wrote
    // everything.
    const std::size_t passes = r.metodo == EraseMethod::tres_passagens ? 3 : 1;
    // all_of over an empty pass list is true; the count check is what rejects an empty list.
    const bool all_written = std::ranges::all_of(
        r.passagens, [&](const PassRecord& p) { return p.erros == 0 && p.bytes == r.tamanho; });
    // conferidos > 0 means some bytes must have been read back, so a run with nothing read back is
    // never clean.
    return !r.cancelado && r.passagens.size() == passes && all_written && r.erros_de_leitura == 0 &&
           r.divergencias == 0 && r.conferidos > 0;
}

bool ended_clean(const JobReport& report) {
    if (const auto* files = std::get_if<FilesJob>(&report)) return files_clean(files->resultado);
    if (const auto* bin = std::get_if<RecycleBinJob>(&report)) return files_clean(bin->resultado);
    if (const auto* space = std::get_if<FreeSpaceJob>(&report))
        return !space->resultado.cancelado && !space->resultado.falha && space->resultado.limpou &&
               space->resultado.fora_do_alcance == 0;
    // Every alternative other than the three above is read as a DiskJob.
    return disk_clean(std::get<DiskJob>(report).resultado);
}

void append_head(std::string& page, const std::string& code) {
    const LanguageCode lang = current_language();
    page += "<!doctype html><html lang=\"";
    page += lang;
    page += "\" dir=\"";
    // Only Arabic is laid out right to left. This dir value is what the stylesheet's [dir=rtl]
    // rules match.
    page += lang == "ar" ? "rtl" : "ltr";
    page += "\"><head><meta charset=\"utf-8\"><meta name=\"velmora-codigo\" content=\"" + code + "\">";
    // The title repeats the code through the localized title message.
    page += "<title>" + escaped("cert-titulo-pagina", {{"codigo", code}}) + "</title><style>";
    page += certificate_stylesheet();
    page += "</style></head><body>";
}

void append_header(std::string& page, const CertificateHeader& header, std::uint64_t emitido, const std::string& code) {
    page += "<header><div class=\"marca\">Velmora</div><h1>" + escaped("cert-titulo") + "</h1>";
    // The date, the code and the computer name are gathered as plain text and escaped once at the
    // end. Escaping each piece as well would show entities such as &amp;amp; on the page.
    std::string sub = message("cert-emitido", {{"data", format_local_datetime(emitido, header.fuso_minutos)}});
    sub += " \u00B7 " + message("cert-codigo", {{"codigo", code}});
    // A computer name that is missing or only white space leaves out its part and the separator
    // before it.
    if (has_content(header.computador))
        sub += " \u00B7 " + message("cert-computador", {{"nome", json::lossy_utf8(header.computador)}});
    page += "<p class=\"sub\">" + html_escape(sub) + "</p>";
    std::string who;
    // header_row gives nothing for an absent or blank value, so only filled rows are kept, in the
    // order listed here.
    for (const auto& row : {header_row("cert-empresa", header.empresa), header_row("cert-tecnico", header.tecnico),
                            header_row("cert-cliente", header.cliente)})
        if (row) who += *row;
    // When all three values are blank, no table is written at all.
    if (!who.empty()) page += "<table class=\"kv quem\">" + who + "</table>";
    page += "</header>";
}

void append_status(std::string& page, const JobReport& report) {
    // The array is indexed by report.index(), so its order has to follow the order of JobReport's
    // alternatives.
    static constexpr std::string_view done_ids[] = {"cert-feito-arquivos", "cert-feito-lixeira", "cert-feito-espaco",
                                                    "cert-feito-disco"};
    const bool ok = ended_clean(report);
    const FilesResult* files = files_result(report);
    // Uncertain files already make files_clean false, so the uncertain sentence always sits in a
    // pending box. It takes the place of the job's usual done sentence.
    const bool uncertain = files && files->incertos != 0;
    // The ok or pend class picks the border and badge colour from the stylesheet's .res.ok and
    // .res.pend rules.
    page += ok ? "<section class=\"res ok\"><div class=\"estado\">" : "<section class=\"res pend\"><div class=\"estado\">";
    page += escaped(ok ? "cert-concluido" : "cert-pendencias");
    page += "</div><p class=\"frase\">" + escaped(uncertain ? "cert-feito-incertos" : done_ids[report.index()]) +
            "</p></section>";
}

// Entered with the details table that build_certificate opened. The rows go into that table, and
// it is closed before the lists, which stand in sections of their own.
void append_files(std::string& page, const FilesResult& r, const CertificateHeader& header, ChosenList chosen) {
    detail_row(page, "cert-inicio", format_local_datetime(r.inicio, header.fuso_minutos));
    detail_row(page, "cert-fim", end_time_text(r.fim, r.segundos, header));
    detail_row(page, "cert-metodo", message(method_message(r.metodo)));
    detail_row(page, "cert-conferencia", message(r.conferido ? "cert-conferencia-arquivos" : "cert-conferencia-nao"));
    detail_row(page, "cert-arquivos-apagados",
               message("cert-qtd-tamanho", {{"qtd", count_text(r.arquivos)}, {"tamanho", size_text(r.bytes)}}));
    // The rows for incertos, fluxos, atalhos and recusados show only when nonzero; the pastas row
    // always shows, zero included.
    if (r.incertos != 0) detail_row(page, "cert-incertos", count_text(r.incertos));
    if (r.fluxos != 0) detail_row(page, "cert-fluxos", count_text(r.fluxos));
    detail_row(page, "cert-pastas", count_text(r.pastas));
    if (r.atalhos != 0) detail_row(page, "cert-atalhos", count_text(r.atalhos));
    if (r.recusados != 0) detail_row(page, "cert-recusados", count_text(r.recusados));
    detail_row(page, "cert-como", message("cert-como-arquivos"));
    page += "</table></section>";

    // Both the chosen list and the failure table stop at 200 entries.
    constexpr std::size_t kShown = 200;
    if (chosen == ChosenList::Shown && !r.escolhidos.empty()) {
        page += "<section><h2>" + escaped("cert-escolhido") + "</h2><ul class=\"lista\">";
        // ltr_bdi escapes each path and keeps it left to right on an Arabic page.
        for (std::size_t i = 0; i < std::min(kShown, r.escolhidos.size()); ++i)
            page += "<li>" + ltr_bdi(r.escolhidos[i]) + "</li>";
        // Only the chosen list tells how many entries were left out. With 250 entries it shows 200
        // paths, then one line with the remaining 50 in count_text's form.
        if (r.escolhidos.size() > kShown)
            page += "<li>" + escaped("cert-e-mais", {{"qtd", count_text(r.escolhidos.size() - kShown)}}) + "</li>";
        page += "</ul></section>";
    }
    if (!r.falhas.empty()) {
        page += "<section><h2>" + escaped("cert-nao-apagado") + "</h2><table class=\"falhas\">";
        // Each path goes through ltr_bdi. Each reason is escaped but not isolated, so it takes the
        // page's direction.
        for (std::size_t i = 0; i < std::min(kShown, r.falhas.size()); ++i)
            page += "<tr><td>" + ltr_bdi(r.falhas[i].caminho) + "</td><td>" +
                    html_escape(json::lossy_utf8(r.falhas[i].motivo)) + "</td></tr>";
        page += "</table></section>";
    }
    // The interruption notice comes after both lists, under whatever was done before the cancel.
    if (r.cancelado) page += "<p class=\"aviso\">" + escaped("cert-interrompido-arquivos") + "</p>";
}

// Like append_files, this fills the open details table and closes it before the notices.
void append_free_space(std::string& page, const FreeSpaceResult& r, const CertificateHeader& header) {
    // isolate_bidi wraps the unit name, and detail_row then escapes it, so the value must reach
    // detail_row as plain text.
    detail_row(page, "cert-unidade", isolate_bidi(r.unidade));
    detail_row(page, "cert-inicio", format_local_datetime(r.inicio, header.fuso_minutos));
    detail_row(page, "cert-fim", end_time_text(r.fim, r.segundos, header));
    detail_row(page, "cert-metodo", message(method_message(r.metodo)));
    detail_row(page, "cert-passagens-feitas", decimal(r.passagens));
    detail_row(page, "cert-livre-comeco", size_text(r.livre));
    detail_row(page, "cert-coberto", size_text(r.coberto));
    if (r.pequenos != 0) detail_row(page, "cert-pequenos", count_text(r.pequenos));
    // The temporary-files row reads yes only when limpou is set. A false limpou alone already
    // keeps the result pending.
    detail_row(page, "cert-temporarios", message(r.limpou ? "cert-sim" : "cert-temporarios-nao"));
    detail_row(page, "cert-como", message("cert-como-espaco"));
    page += "</table></section>";
    // The failure text is a message argument, so escaping the whole message afterwards covers it
    // too.
    if (r.falha)
        page += "<p class=\"aviso\">" + html_escape(message("cert-parou-antes", {{"erro", json::lossy_utf8(*r.falha)}})) + "</p>";
    if (r.cancelado) page += "<p class=\"aviso\">" + escaped("cert-interrompido-espaco") + "</p>";
    // The three notices are checked separately, so one page can show all of them.
    if (r.fora_do_alcance != 0)
        page += "<p class=\"aviso\">" + escaped("cert-fora-do-alcance", {{"tamanho", size_text(r.fora_do_alcance)}}) + "</p>";
}

void append_disk_rows(std::string& page, const DiskJob& job, const CertificateHeader& header) {
    const DiskResult& r = job.resultado;
    // The model row is always written, even when the model is blank. The serial row appears only
    // when has_content finds a non-space character.
    detail_row(page, "cert-disco", job.disco.modelo);
    if (has_content(job.disco.serie)) detail_row(page, "cert-serie", job.disco.serie);
    detail_row(page, "cert-tipo", type_text(job.disco.tipo) + " (" + bus_text(job.disco.barramento) + ")");
    // Two sizes are shown: the formatted size of job.disco.bytes, and the exact count of
    // r.tamanho. r.tamanho is the length that disk_clean requires every pass to have written.
    detail_row(page, "cert-capacidade",
               message("cert-capacidade-valor", {{"tamanho", size_text(job.disco.bytes)}, {"bytes", count_text(r.tamanho)}}));
    detail_row(page, "cert-inicio", format_local_datetime(r.inicio, header.fuso_minutos));
    detail_row(page, "cert-fim", end_time_text(r.fim, r.segundos, header));
    detail_row(page, "cert-metodo", message(method_message(r.metodo)));
    // Any mode other than completa is described as sampling. The literal 1000 in that text matches
    // kSpreadPoints in disco_plano, so changing one means changing the other.
    if (r.conferencia == VerifyMode::completa)
        detail_row(page, "cert-conferencia", message("cert-conferencia-completa", {{"tamanho", size_text(r.conferidos)}}));
    else
        detail_row(page, "cert-conferencia",
                   message("cert-conferencia-amostras", {{"tamanho", size_text(r.conferidos)}, {"pontos", count_text(1000)}}));
    detail_row(page, "cert-divergencias", count_text(r.divergencias));
    // Refused writes are summed over every pass. This row gives the run's total; the per-pass
    // split is in the pass table below.
    std::uint64_t refused = 0;
    for (const PassRecord& p : r.passagens) refused += p.erros;
    detail_row(page, "cert-erros-gravacao", count_text(refused));
    if (r.erros_de_leitura != 0) detail_row(page, "cert-erros-leitura", count_text(r.erros_de_leitura));
    // The flags are tested in this order, so a prepared disk reads as prepared whether or not
    // tabela is also set.
    detail_row(page, "cert-depois", message(job.preparado ? "cert-depois-preparado"
                                            : job.tabela  ? "cert-depois-so-tabela"
                                                          : "cert-depois-sem-particoes"));
    detail_row(page, "cert-como", message("cert-como-disco"));
}

// append_disk_rows leaves the details table open; it is closed here before the pass table starts.
void append_disk(std::string& page, const DiskJob& job, const CertificateHeader& header) {
    append_disk_rows(page, job, header);
    const DiskResult& r = job.resultado;
    page += "</table></section><section><h2>" + escaped("cert-passagens") + "</h2><table class=\"pass\"><tr><th>#</th><th>" +
            escaped("cert-col-padrao") + "</th><th>" + escaped("cert-col-gravado") + "</th><th>" +
            escaped("cert-col-tempo") + "</th><th>" + escaped("cert-col-recusados") + "</th></tr>";
    for (std::size_t i = 0; i < r.passagens.size(); ++i) {
        const PassRecord& p = r.passagens[i];
        // Passes are numbered from 1. Every cell is escaped: the pattern through escaped(), the
        // others through html_escape.
        page += "<tr><td>" + decimal(i + 1) + "</td><td>" + escaped(pattern_message(p.padrao)) + "</td><td>" +
                html_escape(size_text(p.bytes)) + "</td><td>" + html_escape(format_duration(p.segundos)) +
                "</td><td>" + html_escape(count_text(p.erros)) + "</td></tr>";
    }
    page += "</table></section>";

    // The list may hold up to 100 offsets; the page names the first 30.
    if (!r.posicoes_com_erro.empty()) {
        std::string positions;
        // The offsets are joined with ", " and the whole list is isolated once, so on an Arabic
        // page the numbers keep their left-to-right order.
        for (std::size_t i = 0; i < std::min<std::size_t>(30, r.posicoes_com_erro.size()); ++i)
            positions += (i > 0 ? ", " : "") + count_text(r.posicoes_com_erro[i]);
        page += "<p class=\"aviso\">" + escaped("cert-posicoes", {{"posicoes", isolate_bidi(positions)}}) + "</p>";
    }
    if (r.cancelado) page += "<p class=\"aviso\">" + escaped("cert-interrompido-disco") + "</p>";
    // The note is added whenever disco.ssd is set, whether the result is clean or not.
    if (job.disco.ssd) page += "<p class=\"nota\">" + escaped("cert-nota-ssd") + "</p>";
}

void append_footer(std::string& page, const CertificateHeader& header, const std::string& code) {
    // The line is escaped first and the tags are added afterwards, so they stay markup. The code
    // holds no markup characters, so its escaped form is the same text and replace_all still finds
    // it.
    std::string code_line = escaped("cert-rodape-codigo", {{"codigo", code}});
    // Every occurrence of the code in the localized line is made bold.
    code_line = replace_all(std::move(code_line), code, "<b>" + code + "</b>");
    // The checking command the line names: Windows' own, or on Linux the standard tool.
    for (const std::string_view command : {"velmora conferir", "sha256sum"})
        code_line = replace_all(std::move(code_line), command, "<code>" + std::string(command) + "</code>");
    // The version text is escaped; maker_domain() is appended after it as it is.
    page += "<footer><p>" + escaped("cert-rodape") + "</p><p>" + code_line + "</p><p>Velmora " +
            html_escape(json::lossy_utf8(header.versao)) + " \u00B7 ";
    page += maker_domain();
    page += "</p></footer>";
}

}  // namespace

// The data text is sealed before any HTML is written. The single code it yields goes into the
// head, the header and the footer, so all three show the same code.
Certificate build_certificate(const JobReport& report, const CertificateHeader& header, std::uint64_t emitido) {
    SealedData seal = verification_code(certificate_data_text(report, header, emitido));
    std::string page;
    append_head(page, seal.code);
    append_header(page, header, emitido, seal.code);
    append_status(page, report);
    // Opens the section and details table that the job-specific part fills and then closes.
    page += "<section><h2>" + escaped("cert-o-que-foi-feito") + "</h2><table class=\"kv\">";
    // The Recycle Bin job uses the files layout, but with its chosen list hidden.
    if (const auto* files = std::get_if<FilesJob>(&report)) append_files(page, files->resultado, header, ChosenList::Shown);
    else if (const auto* bin = std::get_if<RecycleBinJob>(&report)) append_files(page, bin->resultado, header, ChosenList::Hidden);
    else if (const auto* space = std::get_if<FreeSpaceJob>(&report)) append_free_space(page, space->resultado, header);
    else append_disk(page, std::get<DiskJob>(report), header);
    append_footer(page, header, seal.code);
    // The sealed data ends the body inside a script element typed application/json, which browsers
    // do not run.
    page += "<script type=\"application/json\" id=\"velmora-dados\">" + seal.sealed + "</script></body></html>";
    // seal is not used after this point, so the page and the code are moved into the result.
    return {std::move(page), std::move(seal.code)};
}

}  // namespace apagamento
