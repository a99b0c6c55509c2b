/*
 * Turns page calls into results and back: read_call_text parses one incoming line, the read_*
 * helpers pull typed arguments out of the call, and the write and serialize helpers build the
 * answers and progress events. Each argument reader follows the same path: find_argument looks the
 * key up, a converter checks the JSON type and range, and invalid_args_text wraps any failure. A
 * Responder holds a slot with a done flag that its answer_streamed and settle methods set, so only
 * the first settlement of a call is sent. The progress callbacks capture a shared AppHandle and
 * emit one JSON event for each report they get.
 */
#include "app/contrato.hpp"

#include <cmath>
#include <limits>
#include <span>

#include "app/shell.hpp"

namespace app {

namespace json = apagamento::json;

// ---- the call ------------------------------------------------------------------------------

Responder::Responder(Sink sink, StreamSink stream) : slot_(std::make_shared<Slot>()) {
    // The slot sits behind a shared pointer, so everything holding it sees one done flag and one
    // pair of sinks.
    slot_->sink = std::move(sink);
    slot_->stream = std::move(stream);
}

void Responder::answer_streamed(const AnswerWriter& write) const {
    // exchange returns the old value: the first caller sees false and goes on, and every later
    // answer or rejection returns here without sending anything.
    if (slot_->done.exchange(true)) return;
    if (slot_->stream) return slot_->stream(write);
    std::string json;
    // Without a stream sink the pieces are joined first; pieces "{", "\"a\":1" and "}" become
    // {"a":1}, sent as a single Answer settlement. With neither sink the call is still marked done
    // but nothing goes out.
    write([&json](std::string_view piece) { json += piece; });
    if (slot_->sink) slot_->sink({Settlement::Kind::Answer, std::move(json)});
}

void Responder::settle(Settlement s) const {
    // The same first-one-wins rule as answer_streamed, so an answer followed by a rejection sends
    // only the answer.
    if (slot_->done.exchange(true)) return;
    if (slot_->sink) slot_->sink(std::move(s));
}

// The text is made valid UTF-8 and quoted, so the rejection payload is always a JSON string.
void Responder::reject_text(std::string_view text) const { reject(quote_lossy(text)); }

// Reports true once any settlement was attempted, even if no sink was there to receive it.
bool Responder::settled() const { return slot_->done.load(); }

// ---- texts ---------------------------------------------------------------------------------

std::string quote_lossy(std::string_view text) { return json::quote(lossy_utf8(text)); }

namespace {

bool is_white_space(char32_t c) {
    // These are the code points of Unicode's White_Space property.
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

bool only_white_space(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The length comes from the lead byte alone, with no validation; a stray continuation byte
        // counts as a two-byte lead. Example: "\xC2\xA0" gives len 2, c = 0x02, then (0x02 << 6) |
        // 0x20 = 0xA0, a no-break space, so the text counts as white space. Empty text returns
        // true.
        const std::size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        for (std::size_t k = 1; k < len && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (!is_white_space(c)) return false;
        i += len;
    }
    return true;
}

// Example: command "x", key "trabalho", reason "missing" gives "invalid args `trabalho` for
// command `x`: missing".
std::string invalid_args_text(std::string_view command, std::string_view key, std::string_view reason) {
    std::string text = "invalid args `";
    text += key;
    text += "` for command `";
    text += command;
    text += "`: ";
    text += reason;
    return text;
}

// On success the parsed value is returned; on failure the error side carries the id to answer
// with, or null when no usable id was read.
std::expected<Json, Json> read_call_text(std::string_view text) {
    bool too_deep = false, id_cut = false;
    std::string top_key;
    // The id as soon as it is read: a line that fails to parse after it is still answered to it.
    Json early_id;
    // top_key keeps the last key seen at depth 1, the keys of the top-level object, so a value
    // event at depth 1 under "id" is the call's id. Nested objects and arrays are kept until they
    // reach kCallDepthLimit.
    const Json::parser_callback_t limit = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::key && depth == 1) top_key = parsed.get<std::string>();
        if (event == Json::parse_event_t::value && depth == 1 && top_key == "id" && !id_cut) early_id = parsed;
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (!opens || depth < kCallDepthLimit) return true;
        too_deep = true;
        id_cut = id_cut || top_key == "id";
        return false;  // the deep value is dropped as it is read, never built
    };
    Json value = Json::parse(text, limit, /*allow_exceptions=*/false);
    // A discarded result means a syntax error; too_deep means some value was dropped, so the call
    // cannot be trusted as read even if parsing finished.
    if (!too_deep && !value.is_discarded()) return value;
    // The id is taken from the partly built value when it survived. Example: {"id":7,"a":<too
    // deep>} gives 7 here, and {"id":7, cut off mid-line gives 7 through early_id. When the id
    // itself was too deep, null is answered.
    const auto id = value.find("id");
    if (id != value.end() && !id_cut) return std::unexpected(*id);
    return std::unexpected(id_cut ? Json() : early_id);
}

// Example: "foo" gives "Command foo not found".
std::string command_not_found_text(std::string_view command) {
    return "Command " + std::string(command) + " not found";
}

// ---- reading arguments ---------------------------------------------------------------------

namespace {

// How the JSON reader names a value it did not expect.
std::string unexpected(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return std::string("boolean `") + (v.get<bool>() ? "true" : "false") + "`";
        case Json::value_t::number_integer: return "integer `" + std::to_string(v.get<std::int64_t>()) + "`";
        case Json::value_t::number_unsigned: return "integer `" + std::to_string(v.get<std::uint64_t>()) + "`";
        case Json::value_t::number_float: return "floating point `" + json::number(v.get<double>()) + "`";
        case Json::value_t::string: return "string " + quote_lossy(v.get_ref<const std::string&>());
        case Json::value_t::array: return "sequence";
        case Json::value_t::object: return "map";
        default: return "value";
    }
}

std::string invalid_type(const Json& v, std::string_view expected) {
    return "invalid type: " + unexpected(v) + ", expected " + std::string(expected);
}

std::string invalid_value(const Json& v, std::string_view expected) {
    return "invalid value: " + unexpected(v) + ", expected " + std::string(expected);
}

// The value under `key`, or null when the arguments are not an object or lack the key.
// Raw bytes are reported through `bytes`.
const Json* find_argument(const Call& call, std::string_view key, bool& bytes) {
    // A bytes payload has no keys, so the flag lets the caller report that instead of a missing
    // key.
    bytes = std::holds_alternative<RawBytes>(call.arguments);
    if (bytes) return nullptr;
    const Json& args = std::get<Json>(call.arguments);
    // Arguments that are not an object make every required key report as missing.
    if (!args.is_object()) return nullptr;  // read as an object without keys
    const auto it = args.find(key);
    return it == args.end() ? nullptr : &*it;
}

// Looks the key up and converts it; every failure gets the bridge's frame.
template <class T, class Convert>
Read<T> read_required(const Call& call, std::string_view key, Convert convert) {
    bool bytes = false;
    const Json* value = find_argument(call, key, bytes);
    // Bytes are checked before absence and absence before the type, so each failure reports its
    // first cause only.
    if (bytes)
        return std::unexpected(invalid_args_text(call.command, key,
                                                 "command " + call.command + " expected a value for key " +
                                                     std::string(key) + " but the IPC call used a bytes payload"));
    if (!value)
        return std::unexpected(invalid_args_text(
            call.command, key, "command " + call.command + " missing required key " + std::string(key)));
    std::expected<T, std::string> converted = convert(*value);
    if (!converted) return std::unexpected(invalid_args_text(call.command, key, converted.error()));
    return std::move(*converted);
}

std::expected<std::string, std::string> to_text(const Json& v) {
    if (!v.is_string()) return std::unexpected(invalid_type(v, "a string"));
    return v.get<std::string>();
}

// Integers are judged by the token the page wrote: the reader keeps "1.0" and "1e3" as
// floating-point numbers, and those are refused like any fraction.
template <class I>
std::expected<I, std::string> to_integer(const Json& v, std::string_view name) {
    using Limits = std::numeric_limits<I>;
    // Non-negative integers come in as unsigned and negative ones as signed, so each branch checks
    // only the bound it can cross. Example for u32: 4294967296 exceeds the max, and -1 gives
    // "invalid value: integer `-1`, expected u32".
    if (v.is_number_unsigned()) {
        const auto n = v.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(Limits::max())) return std::unexpected(invalid_value(v, name));
        return static_cast<I>(n);
    }
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        if (n < static_cast<std::int64_t>(Limits::min()) || n > static_cast<std::int64_t>(Limits::max()))
            return std::unexpected(invalid_value(v, name));
        return static_cast<I>(n);
    }
    return std::unexpected(invalid_type(v, name));
}

template <class E>
std::expected<E, std::string> variant_by_name(std::string_view name, std::span<const std::string_view> names) {
    // The position in names becomes the enum value, so the names must be listed in the
    // enumerators' order starting at 0.
    std::underlying_type_t<E> index = 0;
    for (const auto n : names) {
        if (n == name) return static_cast<E>(index);
        ++index;
    }
    // Example: "x" against kVerifyNames gives "unknown variant `x`, expected one of `amostras`,
    // `completa`".
    std::string text = "unknown variant `" + lossy_utf8(name) + "`, expected one of ";
    bool first = true;
    for (const auto n : names) {
        if (!first) text += ", ";
        first = false;
        text += "`" + std::string(n) + "`";
    }
    return std::unexpected(text);
}

// A unit variant written as its name, or as a map with exactly one key and a null value.
template <class E>
std::expected<E, std::string> deserialize_unit_enum(const Json& v, std::span<const std::string_view> names) {
    if (v.is_string()) return variant_by_name<E>(v.get_ref<const std::string&>(), names);
    if (v.is_object()) {
        // Example: {"a":null,"b":null} gives "invalid value: map with 2 elements, expected map
        // with a single key".
        if (v.size() != 1)
            return std::unexpected("invalid value: map with " + std::to_string(v.size()) +
                                   (v.size() == 1 ? " element" : " elements") + ", expected map with a single key");
        const auto it = v.begin();
        auto variant = variant_by_name<E>(it.key(), names);
        if (!variant) return variant;
        // {"zeros":null} is accepted; {"zeros":1} gives "invalid type: integer `1`, expected unit
        // variant". The name is checked before the value.
        if (!it.value().is_null()) return std::unexpected(invalid_type(it.value(), "unit variant"));
        return variant;
    }
    return std::unexpected(invalid_type(v, "string or map"));
}

// The order here fixes which enum value each name maps to, through variant_by_name.
constexpr std::string_view kMethodNames[] = {"aleatorio", "zeros", "tres_passagens"};
constexpr std::string_view kVerifyNames[] = {"amostras", "completa"};

}  // namespace

// Accepts only the bare name, not the single-key map form.
std::expected<apagamento::EraseMethod, std::string> parse_metodo_variant(std::string_view name) {
    return variant_by_name<apagamento::EraseMethod>(name, kMethodNames);
}

std::expected<apagamento::EraseMethod, std::string> deserialize_erase_method(const Json& value) {
    return deserialize_unit_enum<apagamento::EraseMethod>(value, kMethodNames);
}

std::expected<apagamento::VerifyMode, std::string> deserialize_verify_mode(const Json& value) {
    return deserialize_unit_enum<apagamento::VerifyMode>(value, kVerifyNames);
}

Read<std::string> read_text(const Call& call, std::string_view key) {
    return read_required<std::string>(call, key, to_text);
}

Read<std::vector<std::string>> read_texts(const Call& call, std::string_view key) {
    return read_required<std::vector<std::string>>(
        call, key, [](const Json& v) -> std::expected<std::vector<std::string>, std::string> {
            if (!v.is_array()) return std::unexpected(invalid_type(v, "a sequence"));
            std::vector<std::string> texts;
            // The first element that is not a string fails the whole list; no partial list is
            // returned.
            texts.reserve(v.size());
            for (const auto& element : v) {
                auto text = to_text(element);
                if (!text) return std::unexpected(text.error());
                texts.push_back(std::move(*text));
            }
            return texts;
        });
}

Read<std::uint32_t> read_u32(const Call& call, std::string_view key) {
    return read_required<std::uint32_t>(call, key, [](const Json& v) { return to_integer<std::uint32_t>(v, "u32"); });
}

Read<std::int32_t> read_i32(const Call& call, std::string_view key) {
    return read_required<std::int32_t>(call, key, [](const Json& v) { return to_integer<std::int32_t>(v, "i32"); });
}

Read<bool> read_bool(const Call& call, std::string_view key) {
    return read_required<bool>(call, key, [](const Json& v) -> std::expected<bool, std::string> {
        if (!v.is_boolean()) return std::unexpected(invalid_type(v, "a boolean"));
        return v.get<bool>();
    });
}

Read<std::optional<std::string>> read_optional_text(const Call& call, std::string_view key) {
    bool bytes = false;
    const Json* value = find_argument(call, key, bytes);
    // An absent key or null means no value, with no error. A bytes payload still goes through
    // read_required so it gets the bytes-payload error.
    if (!bytes && (!value || value->is_null())) return std::optional<std::string>{};
    return read_required<std::optional<std::string>>(
        call, key, [](const Json& v) -> std::expected<std::optional<std::string>, std::string> {
            auto text = to_text(v);
            if (!text) return std::unexpected(text.error());
            return std::optional<std::string>(std::move(*text));
        });
}

Read<apagamento::EraseMethod> read_erase_method(const Call& call, std::string_view key) {
    return read_required<apagamento::EraseMethod>(call, key, deserialize_erase_method);
}

Read<apagamento::VerifyMode> read_verify_mode(const Call& call, std::string_view key) {
    return read_required<apagamento::VerifyMode>(call, key, deserialize_verify_mode);
}

// ---- answers and rejections ----------------------------------------------------------------

nlohmann::ordered_json serialize_command_error(CommandError error) {
    // Indexed by the kind's numeric value, so this order must match the enumerators of
    // CommandError::Kind.
    static constexpr std::string_view kNames[] = {"lista_mudou", "precisa_admin", "abrir", "interno"};
    // ordered_json keeps "erro" ahead of "mensagem" in the dumped text.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["erro"] = kNames[static_cast<int>(error.kind)];
    // Only these two kinds carry a message; the others are known by their name alone.
    if (error.kind == CommandError::Kind::abrir || error.kind == CommandError::Kind::interno)
        object["mensagem"] = lossy_utf8(error.mensagem);
    return object;
}

void reject_with(const Responder& responder, CommandError error) {
    // Unlike reject_text, the rejection payload here is a JSON object, not a quoted string.
    responder.reject(serialize_command_error(std::move(error)).dump());
}

std::string serialize_plan_answer(PlanAnswer answer) {
    std::string text;
    // Joins the streamed pieces into the same text write_plan_answer would send in parts.
    write_plan_answer(answer, [&text](std::string_view piece) { text += piece; });
    return text;
}

void write_plan_answer(const PlanAnswer& answer, const Responder::Put& put) {
    json::Writer w(put);
    w.begin_object().field("id", answer.id).key("plano");
    // A missing plan is written as null, and em_ssd is written even when it is empty.
    if (answer.plano) apagamento::write_plan(w, *answer.plano);
    else w.null();
    w.key("em_ssd").begin_array();
    for (const auto& drive : answer.em_ssd) w.string(drive);
    w.end_array().end_object();
    w.flush();
}

void write_metodo_field(json::Writer& w, apagamento::EraseMethod metodo) {
    w.field("metodo", apagamento::to_name(metodo));
}

void write_caminho_field(json::Writer& w, std::string_view caminho) { w.field("caminho", caminho); }

void write_atual_field(json::Writer& w, std::string_view atual) { w.field("atual", atual); }

// ---- events --------------------------------------------------------------------------------

std::string file_progress_json(const FileProgress& p) {
    json::Writer w;
    w.begin_object()
        .field("feitos", p.feitos)
        .field("total", p.total)
        .field("arquivos_feitos", p.arquivos_feitos)
        .field("arquivos", p.arquivos);
    // atual is written between the file counts and the pass fields, so the key order stays fixed.
    write_atual_field(w, p.atual);
    w.field("passagem", p.passagem).field("passagens", p.passagens).field("segundos", p.segundos).end_object();
    return std::move(w).finish();
}

std::string space_progress_json(const SpaceProgress& p) {
    json::Writer w;
    w.begin_object()
        .field("passagem", p.passagem)
        .field("passagens", p.passagens)
        .field("gravados", p.gravados)
        .field("livre", p.livre)
        .field("segundos", p.segundos)
        .field("velocidade", p.velocidade)
        .field("pequenos", p.pequenos)
        .end_object();
    return std::move(w).finish();
}

std::string disk_progress_json(const DiskProgress& p) {
    json::Writer w;
    apagamento::write_json(w, p);
    return std::move(w).finish();
}

std::string open_paths_json(const std::vector<std::string>& paths) {
    json::Writer w;
    w.begin_array();
    for (const auto& p : paths) w.string(p);
    w.end_array();
    return std::move(w).finish();
}

void emit_progress_files(AppHandle& app, const FileProgress& p) {
    app.emit(kEventFiles, file_progress_json(p));
}

void emit_progress_space(AppHandle& app, const SpaceProgress& p) {
    app.emit(kEventSpace, space_progress_json(p));
}

std::function<void(const FileProgress&)> file_progress_callback(std::shared_ptr<AppHandle> app) {
    // The shared pointer in the capture keeps the AppHandle alive for as long as any copy of the
    // callback exists.
    return [app = std::move(app)](const FileProgress& p) { emit_progress_files(*app, p); };
}

apagamento::DiskProgressCallback emit_progress_disk(std::shared_ptr<AppHandle> app) {
    // Each report is serialized and emitted at once under kEventDisk, with no throttling here.
    return [app = std::move(app)](const DiskProgress& p) {
        app->emit(kEventDisk, disk_progress_json(p));
    };
}


}  // namespace app
