#include "apagamento/idioma.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <charconv>
#include <cmath>
#include <mutex>
#include <shared_mutex>

#include "catalogo.hpp"

namespace apagamento {

namespace locales {
extern const std::string_view pt_BR, pt_PT, en, es, fr, de, it, ja, ar;
extern const std::string_view linux_pt_BR, linux_pt_PT, linux_en, linux_es, linux_fr, linux_de, linux_it,
    linux_ja, linux_ar;
}  // namespace locales

std::span<const LanguageSource> language_sources() {
    using namespace locales;
    static const LanguageSource table[] = {
        {"pt-BR", pt_BR, linux_pt_BR}, {"pt-PT", pt_PT, linux_pt_PT}, {"en", en, linux_en},
        {"es", es, linux_es},          {"fr", fr, linux_fr},          {"de", de, linux_de},
        {"it", it, linux_it},          {"ja", ja, linux_ja},          {"ar", ar, linux_ar},
    };
    return table;
}

namespace {

LanguageCode code_from_table(std::string_view code) {
    for (const auto c : kLanguageCodes)
        if (c == code) return c;
    return kLanguageCodes[0];
}

// Leading and trailing Unicode White_Space, on UTF-8 text.
std::string_view trim_white_space(std::string_view s) {
    auto is_space_at = [&](std::size_t i, std::size_t& len) {
        UChar32 c;
        int32_t off = static_cast<int32_t>(i);
        U8_NEXT(reinterpret_cast<const uint8_t*>(s.data()), off, static_cast<int32_t>(s.size()), c);
        len = static_cast<std::size_t>(off) - i;
        return c >= 0 && u_hasBinaryProperty(c, UCHAR_WHITE_SPACE);
    };
    std::size_t start = 0, len = 0;
    while (start < s.size() && is_space_at(start, len)) start += len;
    std::size_t end = s.size();
    while (end > start) {
        // Step back to the start of the last code point.
        std::size_t p = end - 1;
        while (p > start && (static_cast<unsigned char>(s[p]) & 0xC0) == 0x80) --p;
        if (!is_space_at(p, len) || p + len != end) break;
        end = p;
    }
    return s.substr(start, end - start);
}

std::shared_mutex language_lock;
LanguageCode language_cell = kLanguageCodes[0];

}  // namespace

LanguageCode resolve_language(std::string_view requested) {
    std::string tag(trim_white_space(requested));
    for (auto& ch : tag) {
        if (ch == '_') ch = '-';
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    const std::size_t dash = tag.find('-');
    const std::string_view first = std::string_view(tag).substr(0, dash);
    std::string_view second;
    if (dash != std::string::npos) {
        const std::size_t dash2 = tag.find('-', dash + 1);
        second = std::string_view(tag).substr(dash + 1, dash2 == std::string::npos ? std::string::npos : dash2 - dash - 1);
        if (second.size() != 2) second = {};
    }
    if (first.empty()) return "pt-BR";
    if (first == "pt") {
        for (const std::string_view region : {"pt", "ao", "mz", "cv", "gw", "st", "tl"})
            if (second == region) return code_from_table("pt-PT");
        return code_from_table("pt-BR");
    }
    for (const std::string_view c : {"en", "es", "fr", "de", "it", "ja", "ar"})
        if (first == c) return code_from_table(c);
    return code_from_table("en");
}

LanguageCode set_language(std::string_view requested) {
    const LanguageCode code = resolve_language(requested);
    std::unique_lock lock(language_lock);
    language_cell = code;
    return code;
}

LanguageCode current_language() {
    std::shared_lock lock(language_lock);
    return language_cell;
}

namespace {

std::string joined(const std::vector<std::string>& errors) {
    std::string list;
    for (const auto& e : errors) list += (list.empty() ? "" : "; ") + e;
    return list;
}

std::unique_ptr<fluent::Bundle> bundle_of(std::string_view code, std::string_view text, std::string_view where) {
    std::unique_ptr<fluent::Bundle> bundle;
    try {
        bundle = std::make_unique<fluent::Bundle>(std::string(code));
    } catch (const LocalisationDefect& e) {
        throw LocalisationDefect(std::string("código de idioma válido: ") + e.what());
    }
    auto resource = fluent::parse(text);
    if (!resource.errors.empty())
        throw LocalisationDefect("erro em locales/" + std::string(where) + ": " + joined(resource.errors));
    const auto errors = bundle->add_resource(std::move(resource));
    if (!errors.empty()) throw LocalisationDefect("frases repetidas no .ftl: " + joined(errors));
    return bundle;
}

}  // namespace

LanguageBundles build_bundles(std::span<const LanguageSource> sources) {
    LanguageBundles bundles;
    for (const auto& src : sources) {
        auto base = bundle_of(src.code, src.text, src.code);
        auto linux_bundle = bundle_of(src.code, src.linux_text, std::string(src.code) + "/apagamento-linux.ftl");
        // A Linux wording replaces a message; it never brings one of its own.
        for (const auto& id : linux_bundle->message_ids())
            if (!base->message(id))
                throw LocalisationDefect("frase do Linux sem par em locales/" + std::string(src.code) + ": " + id);
        bundles.base.emplace(src.code, std::move(base));
        bundles.linux_wording.emplace(src.code, std::move(linux_bundle));
    }
    return bundles;
}

const LanguageBundles& language_bundles() {
    // Built once; a build that stopped is not tried again, every later lookup stops the same way.
    struct Built {
        LanguageBundles bundles;
        std::string defect;
    };
    static const Built built = [] {
        Built b;
        try {
            b.bundles = build_bundles(language_sources());
        } catch (const LocalisationDefect& e) {
            b.defect = e.what();
        }
        return b;
    }();
    if (!built.defect.empty()) throw LocalisationDefect(built.defect);
    return built.bundles;
}

namespace {

struct Found {
    const fluent::Bundle* bundle = nullptr;
    const fluent::Entry* message = nullptr;
};

Found usable(const BundleMap& bundles, std::string_view code, std::string_view id) {
    const auto it = bundles.find(code);
    if (it == bundles.end()) return {};
    const fluent::Entry* m = it->second->message(id);
    return m && m->value ? Found{it->second.get(), m} : Found{};
}

Found find_message(const LanguageBundles& bundles, Platform platform, std::string_view code, std::string_view id) {
    for (const std::string_view used : {code, std::string_view("pt-BR")}) {
        if (platform == Platform::Linux)
            if (const Found f = usable(bundles.linux_wording, used, id); f.message) return f;
        if (const Found f = usable(bundles.base, used, id); f.message) return f;
    }
    return {};
}

}  // namespace

std::string localize_in(const LanguageBundles& bundles, std::string_view code, std::string_view id,
                        const MessageArgs& args, Platform platform) {
    const Found found = find_message(bundles, platform, code, id);
    if (!found.message) return std::string(id);
    const auto& value = *found.message->value;
    if (value.size() == 1 && std::holds_alternative<std::string>(value.front()))
        return std::get<std::string>(value.front());
    std::vector<std::string> ignored;
    return found.bundle->format(value, args, ignored);
}

std::string localize(std::string_view code, std::string_view id, const MessageArgs& args) {
    return localize_in(language_bundles(), code, id, args);
}

std::string localize_on(Platform platform, std::string_view code, std::string_view id, const MessageArgs& args) {
    return localize_in(language_bundles(), code, id, args, platform);
}

std::string localize_plain(std::string_view id) { return localize(current_language(), id); }

std::string format_count(std::string_view code, std::uint64_t value) {
    const std::string digits = std::to_string(value);
    std::string_view sep = ".";
    if (code == "en" || code == "ja" || code == "ar")
        sep = ",";
    else if (code == "fr")
        sep = "\u202F";
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += sep;
        out += digits[i];
    }
    return out;
}

std::string format_size(std::uint64_t bytes) {
    const LanguageCode code = current_language();
    if (bytes < 1000)
        return localize(code, "un-bytes",
                        {{"n", static_cast<double>(bytes)}, {"qtd", format_count(code, bytes)}});
    struct Unit { std::uint64_t below; const char* name; double divisor; };
    static constexpr Unit units[] = {
        {1'000'000ULL, "KB", 1e3}, {1'000'000'000ULL, "MB", 1e6}, {1'000'000'000'000ULL, "GB", 1e9}};
    const char* name = "TB";
    double divisor = 1e12;
    for (const auto& u : units)
        if (bytes < u.below) {
            name = u.name;
            divisor = u.divisor;
            break;
        }
    const double v = static_cast<double>(bytes) / divisor;
    const double w = std::round(v);  // halves away from zero
    const int decimals = (v >= 100 || std::fabs(v - w) < 0.05) ? 0 : 1;
    // to_chars with a precision rounds correctly, an exact half to the even digit.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    std::string number(buf, ec == std::errc{} ? end : buf);
    const bool point = code == "en" || code == "ja" || code == "ar";
    for (auto& ch : number)
        if (ch == '.') ch = point ? '.' : ',';
    return number + " " + name;
}

std::string isolate_bidi(std::string text) {
    if (current_language() != "ar") return text;
    return "\u2066" + std::move(text) + "\u2069";
}

std::string isolate_words(std::string text) {
    if (current_language() != "ar") return text;
    return "\u2068" + std::move(text) + "\u2069";
}

std::string io_error_message(const plataforma::IoError& error) {
    using plataforma::ErrorKind;
    // Errors here carry errno values, never Windows codes, so only the kinds decide. A busy
    // file reported by the system (a refused lease) is Windows' sharing violation; a bare
    // "in use" of the program's own says something else and keeps its text.
    switch (error.kind()) {
        case ErrorKind::Changed: return localize_plain("erro-mudou");
        case ErrorKind::MountPoint: return localize_plain("erro-ponto-de-montagem");
        case ErrorKind::NotFound: return localize_plain("erro-nao-existe");
        case ErrorKind::InUse: return error.os_code() ? localize_plain("erro-aberto") : error.text();
        case ErrorKind::PermissionDenied: return localize_plain("erro-sem-permissao");
        case ErrorKind::StorageFull: return localize_plain("erro-disco-cheio");
        default: break;
    }
    // The rest in the user's language too; the system's own words (or the error's own text)
    // follow only as a detail, without brackets, so that a sentence holding this one never
    // closes two at once.
    const char* id = nullptr;
    switch (error.kind()) {
        case ErrorKind::ReadOnly: id = "erro-somente-leitura"; break;
        case ErrorKind::IoFailure:
        case ErrorKind::UnexpectedEof:
        case ErrorKind::WriteZero: id = "erro-entrada-saida"; break;
        case ErrorKind::Unsupported: id = "erro-nao-suportado"; break;
        case ErrorKind::InvalidInput: id = "erro-argumento-invalido"; break;
        case ErrorKind::NoDevice: id = "erro-sem-dispositivo"; break;
        case ErrorKind::QuotaExceeded: id = "erro-cota"; break;
        default:
            // A text of the program's own says what happened already.
            if (!error.os_code()) return error.text();
            id = "erro-sistema";
    }
    std::string detail;
    if (const auto code = error.os_code()) detail = plataforma::system_message(*code);
    else if (const auto own = error.text(); own != plataforma::kind_description(error.kind())) detail = own;
    return message_with_detail(id, std::move(detail));
}

std::string message_with_detail(std::string_view id, std::string detail) {
    const auto language = current_language();
    if (detail.empty()) return localize(language, id, {});
    return localize(language, "erro-com-detalhe", {{"erro", localize(language, id, {})}, {"detalhe", std::move(detail)}});
}

}  // namespace apagamento
