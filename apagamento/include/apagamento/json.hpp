#pragma once
// The compact JSON writer behind the certificate data and every command answer: keys in the
// order the caller writes them, no white space, texts as UTF-8 (only '"', '\' and control
// characters escaped), integers in plain decimal, and doubles in their shortest round-trip
// form. A text that is not valid UTF-8 (a file name with stray bytes) is written with each
// ill-formed piece replaced by U+FFFD, so what is written is always valid JSON.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace apagamento::json {

class Writer {
public:
    // Where a writer that never holds the whole text puts each piece, in order.
    using Spill = std::function<void(std::string_view piece)>;

    Writer() = default;
    // Hands what is written to `spill` in pieces of some tens of KiB, and the rest at flush().
    explicit Writer(Spill spill) : spill_(std::move(spill)) {}

    Writer& begin_object();
    Writer& end_object();
    Writer& begin_array();
    Writer& end_array();
    // The key of the next value inside an object.
    Writer& key(std::string_view k);

    Writer& string(std::string_view s);
    Writer& null();
    Writer& boolean(bool b);
    Writer& u64(std::uint64_t v);
    Writer& i64(std::int64_t v);
    Writer& f64(double v);
    // A value already written as JSON by someone else (copied as it stands).
    Writer& raw(std::string_view json);

    Writer& optional_string(const std::optional<std::string>& s) { return s ? string(*s) : null(); }

    // Shorthands for a key and its value.
    Writer& field(std::string_view k, std::string_view s) { return key(k).string(s); }
    Writer& field(std::string_view k, const char* s) { return key(k).string(s); }
    Writer& field(std::string_view k, const std::string& s) { return key(k).string(s); }
    Writer& field(std::string_view k, bool b) { return key(k).boolean(b); }
    Writer& field(std::string_view k, std::uint64_t v) { return key(k).u64(v); }
    Writer& field(std::string_view k, std::int64_t v) { return key(k).i64(v); }
    Writer& field(std::string_view k, std::int32_t v) { return key(k).i64(v); }
    Writer& field(std::string_view k, std::uint32_t v) { return key(k).u64(v); }
    Writer& field(std::string_view k, double v) { return key(k).f64(v); }
    Writer& field(std::string_view k, const std::optional<std::string>& s) { return key(k).optional_string(s); }

    [[nodiscard]] std::string finish() &&;
    [[nodiscard]] const std::string& text() const { return out_; }
    // Hands what is still held to the spill (nothing without one).
    void flush();

private:
    void before_value();
    void spill_if_full();
    Spill spill_;
    std::string out_;
    std::vector<bool> first_;  // per open container: no value written yet
    bool after_key_ = false;
};

// Whether a byte string is well-formed UTF-8 (no overlongs, no surrogates, at most U+10FFFF).
[[nodiscard]] bool valid_utf8(std::string_view s);
// Length in bytes of the well-formed character at s[i] (1 to 4), or 0 when the bytes there are
// not one.
[[nodiscard]] std::size_t utf8_sequence(std::string_view s, std::size_t i);
// The text as UTF-8, each ill-formed piece replaced by one U+FFFD (the display form of a file
// name whose bytes are not text; the one replacement of the program).
[[nodiscard]] std::string lossy_utf8(std::string_view s);

// Appends the UTF-8 form of one code point (the one encoder of the engine: names, messages
// and disk texts all go through it).
void append_utf8(std::string& out, char32_t code_point);

// A JSON text literal (with its quotes) for valid UTF-8 input.
[[nodiscard]] std::string quote(std::string_view s);
// The same, appended to `out`.
void append_quoted(std::string& out, std::string_view s);
// Any text as a JSON string appended to `out`, ill-formed UTF-8 shown with U+FFFD (what
// Writer::string writes).
void append_text(std::string& out, std::string_view s);
// A u64 in decimal appended to `out` (what Writer::u64 writes).
void append_u64(std::string& out, std::uint64_t v);

// The shortest text that reads back as the same double: plain notation with at least one
// decimal for 1e-5 <= |x| < 1e16, otherwise mantissa, 'e', sign and exponent; null when not finite.
[[nodiscard]] std::string number(double v);

}  // namespace apagamento::json
