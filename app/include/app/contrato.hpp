#pragma once
// What crosses between the page and the back end: a call with its arguments and its one-shot
// answer slot, the reading of arguments by kind, the rejection texts of the bridge, the error
// object of the job commands, the plan answer, and the four events with their payloads.

#include <atomic>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "apagamento/disco.hpp"
#include "apagamento/json.hpp"
#include "apagamento/protecao.hpp"
#include "apagamento/sobrescrita.hpp"

namespace app {

class AppHandle;
class Estado;

using Json = nlohmann::json;

// ---- the call ------------------------------------------------------------------------------

// What settles a call: an answer or a rejection, each one JSON text.
struct Settlement {
    enum class Kind { Answer, Rejection };
    Kind kind = Kind::Answer;
    std::string json;
    bool operator==(const Settlement&) const = default;
};

// The one-shot answer slot. Copies share the slot; the first settlement wins and later ones
// are dropped, so every call is settled exactly once.
class Responder {
public:
    using Sink = std::function<void(Settlement)>;
    // Where each piece of an answer too big to hold twice goes, in order.
    using Put = std::function<void(std::string_view piece)>;
    // Writes an answer's JSON piece by piece to the `Put` it is given.
    using AnswerWriter = std::function<void(const Put&)>;
    // Settles with an answer that is written straight where it goes.
    using StreamSink = std::function<void(const AnswerWriter&)>;
    // Without a stream sink, a streamed answer is gathered into one text for `sink`.
    explicit Responder(Sink sink, StreamSink stream = {});

    void answer(std::string json) const { settle({Settlement::Kind::Answer, std::move(json)}); }
    // An answer written as it is made (a plan of a million files is some hundred MB of JSON).
    void answer_streamed(const AnswerWriter& write) const;
    void reject(std::string json) const { settle({Settlement::Kind::Rejection, std::move(json)}); }
    // A rejection that carries a text.
    void reject_text(std::string_view text) const;
    [[nodiscard]] bool settled() const;

private:
    void settle(Settlement s) const;
    struct Slot {
        std::atomic<bool> done{false};
        Sink sink;
        StreamSink stream;
    };
    std::shared_ptr<Slot> slot_;
};

// The arguments as they came: normally a JSON value, or raw bytes when the page sent bytes.
using RawBytes = std::vector<std::uint8_t>;
using Arguments = std::variant<Json, RawBytes>;

// One call from the page, as the dispatcher receives it.
struct Call {
    std::string command;
    Arguments arguments = Json::object();
    Responder responder;
    // The bridge's context: the application the call came to.
    std::shared_ptr<AppHandle> app;
};

// ---- reading arguments ---------------------------------------------------------------------

// A value, or the bridge's rejection text.
template <class T>
using Read = std::expected<T, std::string>;

// The frame of every unreadable argument: "invalid args `key` for command `name`: " + reason.
[[nodiscard]] std::string invalid_args_text(std::string_view command, std::string_view key, std::string_view reason);

[[nodiscard]] Read<std::string> read_text(const Call& call, std::string_view key);
[[nodiscard]] Read<std::vector<std::string>> read_texts(const Call& call, std::string_view key);
[[nodiscard]] Read<std::uint32_t> read_u32(const Call& call, std::string_view key);
[[nodiscard]] Read<std::int32_t> read_i32(const Call& call, std::string_view key);
[[nodiscard]] Read<bool> read_bool(const Call& call, std::string_view key);
// Null and a missing key both read as none.
[[nodiscard]] Read<std::optional<std::string>> read_optional_text(const Call& call, std::string_view key);
[[nodiscard]] Read<apagamento::EraseMethod> read_erase_method(const Call& call, std::string_view key);
[[nodiscard]] Read<apagamento::VerifyMode> read_verify_mode(const Call& call, std::string_view key);

// The two enum forms: the name as a string, or {"name": null}.
[[nodiscard]] std::expected<apagamento::EraseMethod, std::string> deserialize_erase_method(const Json& value);
[[nodiscard]] std::expected<apagamento::VerifyMode, std::string> deserialize_verify_mode(const Json& value);
[[nodiscard]] std::expected<apagamento::EraseMethod, std::string> parse_metodo_variant(std::string_view name);

// The deepest a call's text may nest. The deepest call the page makes is three levels
// ({"args": {"metodo": {"zeros": null}}}); the limit leaves room and stays far below what a
// recursive copy or writer could take on a thread's stack.
inline constexpr int kCallDepthLimit = 32;

// A call's JSON text read without building anything deeper than kCallDepthLimit. Text that is
// not JSON or nests deeper is an error carrying the call's `id` where it could be read, else null.
[[nodiscard]] std::expected<Json, Json> read_call_text(std::string_view text);

// The bridge's rejection of a name that is not a command.
[[nodiscard]] std::string command_not_found_text(std::string_view command);

// ---- answers and rejections ----------------------------------------------------------------

// The error object of `apagar`, `limpar_espaco`, `otimizar_ssd` and `apagar_disco`.
struct CommandError {
    enum class Kind { lista_mudou, precisa_admin, abrir, interno };
    Kind kind = Kind::interno;
    std::string mensagem;  // only for abrir and interno

    [[nodiscard]] static CommandError lista_mudou() { return {Kind::lista_mudou, {}}; }
    [[nodiscard]] static CommandError precisa_admin() { return {Kind::precisa_admin, {}}; }
    [[nodiscard]] static CommandError abrir(std::string text) { return {Kind::abrir, std::move(text)}; }
    [[nodiscard]] static CommandError interno(std::string text) { return {Kind::interno, std::move(text)}; }
};

// {"erro": name} or {"erro": name, "mensagem": text}, as a JSON object value.
[[nodiscard]] nlohmann::ordered_json serialize_command_error(CommandError error);
void reject_with(const Responder& responder, CommandError error);

// The answer of `planejar` and `lixeira`.
struct PlanAnswer {
    std::uint32_t id = 0;
    std::shared_ptr<const apagamento::ErasePlan> plano;
    std::vector<std::string> em_ssd;
};
// {"id","plano","em_ssd"}.
[[nodiscard]] std::string serialize_plan_answer(PlanAnswer answer);
// The same text, handed to `put` piece by piece as it is written.
void write_plan_answer(const PlanAnswer& answer, const Responder::Put& put);

// A JSON text of any text, invalid UTF-8 replaced by U+FFFD.
[[nodiscard]] std::string quote_lossy(std::string_view text);
using apagamento::json::lossy_utf8;
// Whether valid UTF-8 text holds nothing but Unicode White_Space.
[[nodiscard]] bool only_white_space(std::string_view text);

// Field writers shared by several answers.
void write_metodo_field(apagamento::json::Writer& w, apagamento::EraseMethod metodo);
void write_caminho_field(apagamento::json::Writer& w, std::string_view caminho);
void write_atual_field(apagamento::json::Writer& w, std::string_view atual);

// ---- events --------------------------------------------------------------------------------

inline constexpr std::string_view kEventFiles = "andamento";
inline constexpr std::string_view kEventSpace = "andamento_espaco";
inline constexpr std::string_view kEventDisk = "andamento_disco";
inline constexpr std::string_view kEventOpen = "abrir";

using apagamento::DiskProgress;
using apagamento::FileProgress;

// Progress of a free-space wipe.
struct SpaceProgress {
    std::uint64_t passagem = 0;
    std::uint64_t passagens = 0;
    std::uint64_t gravados = 0;
    std::uint64_t livre = 0;
    double segundos = 0;
    double velocidade = 0;
    std::uint64_t pequenos = 0;
};

// The payloads, written by the answer rules (a value that is not finite becomes null).
[[nodiscard]] std::string file_progress_json(const FileProgress& p);
[[nodiscard]] std::string space_progress_json(const SpaceProgress& p);
[[nodiscard]] std::string disk_progress_json(const DiskProgress& p);
[[nodiscard]] std::string open_paths_json(const std::vector<std::string>& paths);

// Senders: deliver to every web view; a failed delivery is dropped.
void emit_progress_files(AppHandle& app, const FileProgress& p);
void emit_progress_space(AppHandle& app, const SpaceProgress& p);
// What the file-erase job gives the engine as its sink's `report`.
[[nodiscard]] std::function<void(const FileProgress&)> file_progress_callback(std::shared_ptr<AppHandle> app);
// What the whole-disk job gives `overwrite_disk`.
[[nodiscard]] apagamento::DiskProgressCallback emit_progress_disk(std::shared_ptr<AppHandle> app);


}  // namespace app
