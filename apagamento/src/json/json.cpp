#include "apagamento/json.hpp"

#include <charconv>
#include <cmath>

namespace apagamento::json {

namespace {

// The piece of UTF-8 at s[i]: how many bytes it takes and whether they are one well-formed
// character. An ill-formed piece is its maximal subpart (the bytes that could still have begun
// a character), at least one byte, so each becomes one U+FFFD as browsers decode.
struct Piece {
    std::size_t length;
    bool well_formed;
};

Piece piece_at(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return {1, true};
    std::size_t need;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        need = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
        need = 2;
        if (c == 0xE0) lo = 0xA0;  // no overlong forms
        if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        need = 3;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return {1, false};
    }
    std::size_t got = 0;
    while (got < need && i + 1 + got < s.size() && byte(i + 1 + got) >= lo && byte(i + 1 + got) <= hi) {
        ++got;
        lo = 0x80;
        hi = 0xBF;
    }
    return {1 + got, got == need};
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

}  // namespace

std::size_t utf8_sequence(std::string_view s, std::size_t i) {
    if (i >= s.size()) return 0;
    const Piece piece = piece_at(s, i);
    return piece.well_formed ? piece.length : 0;
}

bool valid_utf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        // Runs of ASCII, most of any path, need no decoding.
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        const Piece piece = piece_at(s, i);
        if (!piece.well_formed) return false;
        i += piece.length;
    }
    return true;
}

std::string lossy_utf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const Piece piece = piece_at(s, i);
        if (piece.well_formed) out.append(s.substr(i, piece.length));
        else out += kReplacement;
        i += piece.length;
    }
    return out;
}

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void append_quoted(std::string& out, std::string_view s) {
    out += '"';
    std::size_t plain = 0;  // start of the run of characters copied as they are
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(s, plain, i - plain);
        plain = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case 0x08: out += "\\b"; break;
            case 0x09: out += "\\t"; break;
            case 0x0A: out += "\\n"; break;
            case 0x0C: out += "\\f"; break;
            case 0x0D: out += "\\r"; break;
            default: {
                static constexpr char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 15];
            }
        }
    }
    out.append(s, plain, s.size() - plain);
    out += '"';
}

void append_text(std::string& out, std::string_view s) {
    if (valid_utf8(s)) append_quoted(out, s);
    else append_quoted(out, lossy_utf8(s));
}

void append_u64(std::string& out, std::uint64_t v) {
    char digits[20];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    out.append(digits, static_cast<std::size_t>(end - digits));
}

std::string quote(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    append_quoted(out, s);
    return out;
}

std::string number(double v) {
    if (!std::isfinite(v)) return "null";
    char buf[64];
    // Shortest round-trip digits in scientific form: d[.ddd]e±XX.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string_view sci(buf, static_cast<std::size_t>(end - buf));
    std::string out;
    if (sci.front() == '-') {
        out += '-';
        sci.remove_prefix(1);
    }
    const std::size_t e = sci.find('e');
    std::string digits;
    for (const char c : sci.substr(0, e))
        if (c != '.') digits += c;
    int exp = 0;
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+'), sci.data() + sci.size(), exp);
    if (exp >= -5 && exp < 16) {
        if (exp < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-exp - 1), '0');
            out += digits;
        } else {
            const auto int_len = static_cast<std::size_t>(exp) + 1;
            if (digits.size() <= int_len) {
                out += digits;
                out.append(int_len - digits.size(), '0');
                out += ".0";
            } else {
                out += digits.substr(0, int_len);
                out += '.';
                out += digits.substr(int_len);
            }
        }
    } else {
        out += digits.substr(0, 1);
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += exp < 0 ? "e-" : "e+";
        out += std::to_string(exp < 0 ? -exp : exp);
    }
    return out;
}

void Writer::before_value() {
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) out_ += ',';
        first_.back() = false;
    }
}

Writer& Writer::begin_object() {
    before_value();
    out_ += '{';
    first_.push_back(true);
    return *this;
}
Writer& Writer::end_object() {
    out_ += '}';
    first_.pop_back();
    spill_if_full();
    return *this;
}
Writer& Writer::begin_array() {
    before_value();
    out_ += '[';
    first_.push_back(true);
    return *this;
}
Writer& Writer::end_array() {
    out_ += ']';
    first_.pop_back();
    spill_if_full();
    return *this;
}
Writer& Writer::key(std::string_view k) {
    before_value();
    append_quoted(out_, k);
    out_ += ':';
    after_key_ = true;
    return *this;
}
Writer& Writer::string(std::string_view s) {
    before_value();
    append_text(out_, s);
    spill_if_full();
    return *this;
}
Writer& Writer::null() {
    before_value();
    out_ += "null";
    return *this;
}
Writer& Writer::boolean(bool b) {
    before_value();
    out_ += b ? "true" : "false";
    return *this;
}
Writer& Writer::u64(std::uint64_t v) {
    before_value();
    append_u64(out_, v);
    return *this;
}
Writer& Writer::i64(std::int64_t v) {
    before_value();
    out_ += std::to_string(v);
    return *this;
}
Writer& Writer::f64(double v) {
    before_value();
    out_ += number(v);
    return *this;
}
Writer& Writer::raw(std::string_view json) {
    before_value();
    out_ += json;
    spill_if_full();
    return *this;
}

std::string Writer::finish() && {
    flush();
    return std::move(out_);
}

void Writer::flush() {
    if (!spill_ || out_.empty()) return;
    spill_(out_);
    out_.clear();
}

void Writer::spill_if_full() {
    // Pieces large enough that handing them over costs little per byte.
    constexpr std::size_t kPiece = 64 * 1024;
    if (spill_ && out_.size() >= kPiece) flush();
}

}  // namespace apagamento::json
