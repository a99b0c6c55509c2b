#include "fluent.hpp"

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "apagamento/json.hpp"

namespace apagamento::fluent {
namespace {

struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool is_ident_start(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_ident_char(char c) {
    return is_ident_start(c) || (c >= '0' && c <= '9') || c == '_' || c == '-';
}
bool is_digit(char c) { return c >= '0' && c <= '9'; }

class Parser {
public:
    explicit Parser(std::string source) : s_(std::move(source)) {}

    Resource run() {
        Resource r;
        while (pos_ < s_.size()) {
            const char c = s_[pos_];
            if (c == '\n') {
                ++pos_;
                continue;
            }
            const std::size_t start = pos_;
            try {
                if (c == '#') {
                    comment();
                } else if (c == '-' || is_ident_start(c)) {
                    r.entries.push_back(entry());
                } else {
                    fail("expected an entry");
                }
            } catch (const ParseError& e) {
                r.errors.push_back("line " + std::to_string(line_of(start)) + ": " + e.what());
                skip_junk();
            }
        }
        return r;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw ParseError(what + " (at line " + std::to_string(line_of(pos_)) + ")");
    }
    std::size_t line_of(std::size_t p) const {
        return 1 + static_cast<std::size_t>(std::count(s_.begin(), s_.begin() + static_cast<long>(std::min(p, s_.size())), '\n'));
    }
    char peek(std::size_t ahead = 0) const { return pos_ + ahead < s_.size() ? s_[pos_ + ahead] : '\0'; }
    bool eof() const { return pos_ >= s_.size(); }
    void expect(char c) {
        if (peek() != c) fail(std::string("expected '") + c + "'");
        ++pos_;
    }
    void skip_inline_blank() {
        while (peek() == ' ') ++pos_;
    }
    // Spaces and line ends.
    void skip_blank() {
        while (peek() == ' ' || peek() == '\n') ++pos_;
    }
    // Junk runs to the next line that can start an entry.
    void skip_junk() {
        while (!eof()) {
            const std::size_t nl = s_.find('\n', pos_);
            if (nl == std::string::npos) {
                pos_ = s_.size();
                return;
            }
            pos_ = nl + 1;
            const char c = peek();
            if (c == '#' || c == '-' || is_ident_start(c)) return;
        }
    }

    void comment() {
        std::size_t hashes = 0;
        while (peek() == '#') ++pos_, ++hashes;
        if (hashes > 3) fail("a comment starts with one to three '#'");
        if (peek() != ' ' && peek() != '\n' && !eof()) fail("expected a space after '#'");
        const std::size_t nl = s_.find('\n', pos_);
        pos_ = nl == std::string::npos ? s_.size() : nl + 1;
    }

    std::string identifier() {
        if (!is_ident_start(peek())) fail("expected an identifier");
        const std::size_t start = pos_;
        while (is_ident_char(peek())) ++pos_;
        return s_.substr(start, pos_ - start);
    }

    Entry entry() {
        Entry e;
        if (peek() == '-') {
            ++pos_;
            e.is_term = true;
        }
        e.id = identifier();
        skip_inline_blank();
        expect('=');
        skip_inline_blank();
        e.value = pattern();
        while (attribute_ahead()) {
            skip_blank();
            expect('.');
            std::string name = identifier();
            skip_inline_blank();
            expect('=');
            skip_inline_blank();
            auto value = pattern();
            if (!value) fail("an attribute needs a value");
            e.attributes.emplace_back(std::move(name), std::move(*value));
        }
        if (e.is_term && !e.value) fail("a term needs a value");
        if (!e.value && e.attributes.empty()) fail("expected a value or an attribute");
        if (!eof() && peek() != '\n') fail("unexpected text at the end of the entry");
        return e;
    }

    // After a line end: blank lines, then an indented line that starts with '.'.
    bool attribute_ahead() const {
        std::size_t p = pos_;
        while (p < s_.size() && (s_[p] == '\n' || s_[p] == ' ')) {
            if (s_[p] == '\n') {
                std::size_t q = p + 1, indent = 0;
                while (q < s_.size() && s_[q] == ' ') ++q, ++indent;
                if (indent > 0 && q < s_.size() && s_[q] == '.') return true;
            }
            ++p;
        }
        return false;
    }

    // Where a continuation line of a pattern begins, or npos. Starting at a line end, skips
    // blank lines and wants an indented line whose first character can continue a pattern.
    std::size_t continuation_at(std::size_t p, std::size_t& indent) const {
        while (p < s_.size() && s_[p] == '\n') {
            std::size_t q = p + 1;
            indent = 0;
            while (q < s_.size() && s_[q] == ' ') ++q, ++indent;
            if (q >= s_.size()) return std::string::npos;
            if (s_[q] == '\n') {
                p = q;
                continue;
            }
            if (indent == 0) return std::string::npos;
            const char c = s_[q];
            if (c == '}' || c == '[' || c == '*' || c == '.') return std::string::npos;
            return q;
        }
        return std::string::npos;
    }

    // A pattern: inline text and placeables, continued on indented lines. Returns nullopt
    // when there is no pattern at all.
    std::optional<Pattern> pattern() {
        struct Piece {
            std::string text;
            std::shared_ptr<const Expression> placeable;
            bool line_start = false;  // text that begins an indented line
            std::size_t indent = 0;
        };
        std::vector<Piece> pieces;
        bool first_line_empty = true;
        std::size_t common = std::string::npos;

        auto add_text = [&](std::string t, bool line_start, std::size_t indent) {
            pieces.push_back({std::move(t), nullptr, line_start, indent});
        };

        auto line = [&](bool first) {
            while (!eof() && peek() != '\n') {
                if (peek() == '{') {
                    ++pos_;
                    pieces.push_back({{}, placeable_body(), false, 0});
                    if (first) first_line_empty = false;
                } else if (peek() == '}') {
                    fail("unbalanced '}'");
                } else {
                    const std::size_t start = pos_;
                    while (!eof() && peek() != '\n' && peek() != '{' && peek() != '}') ++pos_;
                    add_text(s_.substr(start, pos_ - start), false, 0);
                    if (first) first_line_empty = false;
                }
            }
        };

        line(true);
        for (;;) {
            std::size_t indent = 0;
            const std::size_t at = continuation_at(pos_, indent);
            if (at == std::string::npos) break;
            // Line ends between here and the continuation (blank lines included).
            const std::size_t breaks = static_cast<std::size_t>(std::count(s_.begin() + static_cast<long>(pos_), s_.begin() + static_cast<long>(at), '\n'));
            if (!(pieces.empty() && first_line_empty)) add_text(std::string(breaks, '\n'), false, 0);
            pos_ = at;
            common = std::min(common, indent);
            // Placeholder for the indentation, cut to the common indent below.
            add_text(std::string(indent, ' '), true, indent);
            line(false);
        }
        if (pieces.empty()) return std::nullopt;

        Pattern out;
        for (auto& p : pieces) {
            if (p.placeable) {
                out.emplace_back(Placeable{p.placeable});
                continue;
            }
            std::string t = p.line_start ? p.text.substr(std::min(common, p.text.size())) : p.text;
            if (!out.empty() && std::holds_alternative<std::string>(out.back()))
                std::get<std::string>(out.back()) += t;
            else
                out.emplace_back(std::move(t));
        }
        // Trailing white space of the pattern is not part of it.
        if (!out.empty() && std::holds_alternative<std::string>(out.back())) {
            auto& t = std::get<std::string>(out.back());
            while (!t.empty() && (t.back() == ' ' || t.back() == '\n')) t.pop_back();
            if (t.empty()) out.pop_back();
        }
        // Leading inline blanks were skipped by the caller; a first element that is only the
        // empty remainder of the first line goes too.
        if (!out.empty() && std::holds_alternative<std::string>(out.front()) && std::get<std::string>(out.front()).empty())
            out.erase(out.begin());
        if (out.empty()) return std::nullopt;
        return out;
    }

    // After '{': an inline expression or a select expression, then '}'.
    std::shared_ptr<const Expression> placeable_body() {
        if (++depth_ > 50) fail("placeables nested too deep");
        skip_blank();
        auto expr = inline_expression();
        skip_blank();
        if (peek() == '-' && peek(1) == '>') {
            pos_ += 2;
            if (!std::holds_alternative<VariableReference>(expr->node) &&
                !std::holds_alternative<StringLiteral>(expr->node) &&
                !std::holds_alternative<NumberLiteral>(expr->node) &&
                !std::holds_alternative<TermReference>(expr->node))
                fail("this expression cannot select");
            skip_inline_blank();
            if (peek() != '\n') fail("expected a line end after '->'");
            SelectExpression sel{expr, variants()};
            skip_blank();
            expect('}');
            --depth_;
            return std::make_shared<Expression>(Expression{std::move(sel)});
        }
        expect('}');
        --depth_;
        return expr;
    }

    std::vector<Variant> variants() {
        std::vector<Variant> out;
        int defaults = 0;
        for (;;) {
            skip_blank();
            bool is_default = false;
            if (peek() == '*') {
                ++pos_;
                is_default = true;
                ++defaults;
            }
            if (peek() != '[') {
                if (is_default) fail("expected '[' after '*'");
                break;
            }
            ++pos_;
            skip_blank();
            Variant v;
            v.is_default = is_default;
            if (is_digit(peek()) || peek() == '-')
                v.key = number_literal();
            else
                v.key = identifier();
            skip_blank();
            expect(']');
            skip_inline_blank();
            auto value = pattern();
            if (!value) fail("a variant needs a value");
            v.value = std::move(*value);
            out.push_back(std::move(v));
        }
        if (out.empty()) fail("a select expression needs variants");
        if (defaults != 1) fail("a select expression needs exactly one default variant");
        return out;
    }

    NumberLiteral number_literal() {
        const std::size_t start = pos_;
        if (peek() == '-') ++pos_;
        if (!is_digit(peek())) fail("expected a number");
        while (is_digit(peek())) ++pos_;
        if (peek() == '.') {
            ++pos_;
            if (!is_digit(peek())) fail("expected digits after '.'");
            while (is_digit(peek())) ++pos_;
        }
        NumberLiteral n{s_.substr(start, pos_ - start), 0.0};
        std::from_chars(n.source.data(), n.source.data() + n.source.size(), n.value);
        return n;
    }

    std::shared_ptr<const Expression> inline_expression() {
        const char c = peek();
        if (c == '"') return std::make_shared<Expression>(Expression{string_literal()});
        if (is_digit(c) || (c == '-' && is_digit(peek(1))))
            return std::make_shared<Expression>(Expression{number_literal()});
        if (c == '$') {
            ++pos_;
            return std::make_shared<Expression>(Expression{VariableReference{identifier()}});
        }
        if (c == '-') {
            ++pos_;
            TermReference t{identifier()};
            if (peek() == '.' || peek() == '(') fail("term attributes and arguments are not supported");
            return std::make_shared<Expression>(Expression{std::move(t)});
        }
        if (c == '{') {
            ++pos_;
            return std::make_shared<Expression>(Expression{Placeable{placeable_body()}});
        }
        if (is_ident_start(c)) {
            MessageReference m{identifier(), std::nullopt};
            if (peek() == '(') fail("functions are not supported");
            if (peek() == '.') {
                ++pos_;
                m.attribute = identifier();
            }
            return std::make_shared<Expression>(Expression{std::move(m)});
        }
        fail("expected an expression");
    }

    StringLiteral string_literal() {
        expect('"');
        std::string v;
        for (;;) {
            const char c = peek();
            if (eof() || c == '\n') fail("unterminated string literal");
            ++pos_;
            if (c == '"') break;
            if (c != '\\') {
                v += c;
                continue;
            }
            const char e = peek();
            ++pos_;
            if (e == '\\' || e == '"') {
                v += e;
            } else if (e == 'u' || e == 'U') {
                const std::size_t len = e == 'u' ? 4 : 6;
                if (pos_ + len > s_.size()) fail("bad unicode escape");
                std::uint32_t cp = 0;
                auto [ptr, ec] = std::from_chars(s_.data() + pos_, s_.data() + pos_ + len, cp, 16);
                if (ec != std::errc{} || ptr != s_.data() + pos_ + len || cp > 0x10FFFF) fail("bad unicode escape");
                pos_ += len;
                json::append_utf8(v, static_cast<char32_t>(cp));
            } else {
                fail("unknown escape in a string literal");
            }
        }
        return {v};
    }

    std::string s_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

std::string number_text(double v) {
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc{} ? std::string(buf, ptr) : std::string("NaN");
}

}  // namespace

Resource parse(std::string_view source) {
    std::string text;
    text.reserve(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i] == '\r' && i + 1 < source.size() && source[i + 1] == '\n') continue;
        text += source[i];
    }
    return Parser(std::move(text)).run();
}

Bundle::Bundle(std::string locale_tag) : locale_(std::move(locale_tag)) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale loc = icu::Locale::forLanguageTag(locale_, status);
    if (U_FAILURE(status)) throw LocalisationDefect(std::string("bad locale: ") + u_errorName(status));
    rules_.reset(icu::PluralRules::forLocale(loc, status));
    if (U_FAILURE(status) || !rules_) throw LocalisationDefect(std::string("no plural rules: ") + u_errorName(status));
}

Bundle::~Bundle() = default;

std::vector<std::string> Bundle::add_resource(Resource resource) {
    std::vector<std::string> errors;
    for (auto& e : resource.entries) {
        auto& table = e.is_term ? terms_ : messages_;
        if (table.contains(e.id)) {
            errors.push_back("duplicated " + std::string(e.is_term ? "term -" : "message ") + e.id);
            continue;
        }
        if (!e.is_term) order_.push_back(e.id);
        std::string id = e.id;
        table.emplace(std::move(id), std::move(e));
    }
    return errors;
}

const Entry* Bundle::message(std::string_view id) const {
    const auto it = messages_.find(std::string(id));
    return it == messages_.end() ? nullptr : &it->second;
}

std::string Bundle::plural_category(double n) const {
    std::lock_guard lock(rules_mutex_);
    const icu::UnicodeString cat = rules_->select(n);
    std::string out;
    cat.toUTF8String(out);
    return out;
}

std::string Bundle::format(const Pattern& pattern, const MessageArgs& args, std::vector<std::string>& errors) const {
    std::string out;
    write(out, pattern, args, errors, 0);
    return out;
}

void Bundle::write(std::string& out, const Pattern& pattern, const MessageArgs& args,
                   std::vector<std::string>& errors, int depth) const {
    if (depth > 20) {
        errors.push_back("too many nested references");
        out += "{???}";
        return;
    }
    for (const auto& el : pattern) {
        if (const auto* text = std::get_if<std::string>(&el)) {
            out += *text;
            continue;
        }
        const auto& expr = *std::get<Placeable>(el).expression;
        std::string written;
        if (auto v = resolve(expr, args, errors, depth, written)) {
            if (const auto* s = std::get_if<std::string>(&*v))
                out += *s;
            else
                out += number_text(std::get<double>(*v));
        } else {
            out += written;
        }
    }
}

// Resolves an expression to a value; expressions that produce text directly (references,
// selections, failures) append to `out` instead and return nullopt.
std::optional<ArgValue> Bundle::resolve(const Expression& e, const MessageArgs& args,
                                        std::vector<std::string>& errors, int depth, std::string& out) const {
    return std::visit(
        [&](const auto& node) -> std::optional<ArgValue> {
            using T = std::decay_t<decltype(node)>;
            if constexpr (std::is_same_v<T, StringLiteral>) {
                return node.value;
            } else if constexpr (std::is_same_v<T, NumberLiteral>) {
                return node.value;
            } else if constexpr (std::is_same_v<T, VariableReference>) {
                for (const auto& [name, value] : args)
                    if (name == node.name) return value;
                errors.push_back("unknown variable $" + node.name);
                out += "{$" + node.name + "}";
                return std::nullopt;
            } else if constexpr (std::is_same_v<T, MessageReference>) {
                const Entry* m = message(node.id);
                const Pattern* p = nullptr;
                if (m && !node.attribute) p = m->value ? &*m->value : nullptr;
                if (m && node.attribute)
                    for (const auto& [name, value] : m->attributes)
                        if (name == *node.attribute) p = &value;
                if (!p) {
                    errors.push_back("unknown message " + node.id);
                    out += "{" + node.id + (node.attribute ? "." + *node.attribute : "") + "}";
                    return std::nullopt;
                }
                write(out, *p, args, errors, depth + 1);
                return std::nullopt;
            } else if constexpr (std::is_same_v<T, TermReference>) {
                const auto it = terms_.find(node.id);
                if (it == terms_.end() || !it->second.value) {
                    errors.push_back("unknown term -" + node.id);
                    out += "{-" + node.id + "}";
                    return std::nullopt;
                }
                write(out, *it->second.value, {}, errors, depth + 1);
                return std::nullopt;
            } else if constexpr (std::is_same_v<T, Placeable>) {
                return resolve(*node.expression, args, errors, depth + 1, out);
            } else {
                static_assert(std::is_same_v<T, SelectExpression>);
                std::string ignored;
                std::vector<std::string> selector_errors;
                const auto selector = resolve(*node.selector, args, selector_errors, depth + 1, ignored);
                errors.insert(errors.end(), selector_errors.begin(), selector_errors.end());
                const Variant* chosen = nullptr;
                if (selector) {
                    std::optional<std::string> category;
                    for (const auto& v : node.variants) {
                        if (const auto* num = std::get_if<NumberLiteral>(&v.key)) {
                            if (const auto* d = std::get_if<double>(&*selector); d && *d == num->value) {
                                chosen = &v;
                                break;
                            }
                            continue;
                        }
                        const auto& key = std::get<std::string>(v.key);
                        if (const auto* s = std::get_if<std::string>(&*selector)) {
                            if (*s == key) {
                                chosen = &v;
                                break;
                            }
                        } else {
                            if (!category) category = plural_category(std::get<double>(*selector));
                            if (*category == key) {
                                chosen = &v;
                                break;
                            }
                        }
                    }
                }
                if (!chosen)
                    for (const auto& v : node.variants)
                        if (v.is_default) chosen = &v;
                write(out, chosen->value, args, errors, depth + 1);
                return std::nullopt;
            }
        },
        e.node);
}

}  // namespace apagamento::fluent
