#pragma once
// A small Fluent (FTL) runtime: the subset our catalogues use — comments, messages, terms
// and attributes (parsed, so that a stray one is recognised), placeables with variables,
// string and number literals, message and term references, and select expressions with
// exact-number and plural-category keys. Plural categories come from ICU.

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "apagamento/idioma.hpp"

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class PluralRules;
U_NAMESPACE_END

namespace apagamento::fluent {

struct Expression;

struct Placeable {
    std::shared_ptr<const Expression> expression;
};
using PatternElement = std::variant<std::string, Placeable>;
using Pattern = std::vector<PatternElement>;

struct VariableReference { std::string name; };
struct StringLiteral { std::string value; };
struct NumberLiteral { std::string source; double value; };
struct MessageReference { std::string id; std::optional<std::string> attribute; };
struct TermReference { std::string id; };

struct Variant {
    std::variant<std::string, NumberLiteral> key;  // an identifier or a number
    Pattern value;
    bool is_default = false;
};
struct SelectExpression {
    std::shared_ptr<const Expression> selector;
    std::vector<Variant> variants;
};

struct Expression {
    std::variant<VariableReference, StringLiteral, NumberLiteral, MessageReference, TermReference,
                 SelectExpression, Placeable>
        node;
};

struct Entry {
    std::string id;
    bool is_term = false;
    std::optional<Pattern> value;
    std::vector<std::pair<std::string, Pattern>> attributes;
};

struct Resource {
    std::vector<Entry> entries;
    std::vector<std::string> errors;  // one per entry the parser could not read
};

// Parses an FTL text (LF or CR LF line ends).
[[nodiscard]] Resource parse(std::string_view source);

class Bundle {
public:
    // Throws LocalisationDefect when ICU has no plural rules for the locale.
    Bundle(std::string locale_tag);
    ~Bundle();
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    // Adds the entries; returns an error for every identifier already defined (and skips it).
    std::vector<std::string> add_resource(Resource resource);

    // A message (not a term) with this identifier, or null.
    [[nodiscard]] const Entry* message(std::string_view id) const;
    // The identifiers of the messages in the order they were added.
    [[nodiscard]] const std::vector<std::string>& message_ids() const { return order_; }

    // Formats a pattern; problems (a missing argument, an unresolved reference) are appended
    // to `errors` and the runtime's placeholder is written in their place.
    [[nodiscard]] std::string format(const Pattern& pattern, const MessageArgs& args,
                                     std::vector<std::string>& errors) const;

    // The CLDR cardinal category of a number in this bundle's locale ("one", "other", ...).
    [[nodiscard]] std::string plural_category(double n) const;

private:
    void write(std::string& out, const Pattern& pattern, const MessageArgs& args,
               std::vector<std::string>& errors, int depth) const;
    std::optional<ArgValue> resolve(const Expression& e, const MessageArgs& args,
                                    std::vector<std::string>& errors, int depth, std::string& out) const;

    std::string locale_;
    std::unique_ptr<icu::PluralRules> rules_;
    mutable std::mutex rules_mutex_;
    std::unordered_map<std::string, Entry> messages_;
    std::unordered_map<std::string, Entry> terms_;
    std::vector<std::string> order_;
};

}  // namespace apagamento::fluent
