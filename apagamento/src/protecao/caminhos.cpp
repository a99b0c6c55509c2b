// Comparison forms of paths and the protected-list matches.

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstddef>
#include <optional>

#include "apagamento/protecao.hpp"

namespace apagamento {

namespace {

// Bytes of the first character: a well-formed sequence, or one stray byte.
std::size_t first_char_length(std::string_view s) {
    if (s.empty()) return 0;
    const std::size_t n = json::utf8_sequence(s, 0);
    return n == 0 ? 1 : n;
}

// Full Unicode lower-case mapping of the well-formed runs; stray bytes are copied unchanged,
// so a name with stray bytes never folds onto another name.
std::string lower_case(std::string_view s) {
    bool ascii = true;
    for (const char c : s) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    std::string out;
    out.reserve(s.size());
    if (ascii) {
        for (const char c : s) out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        return out;
    }
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t j = i;
        while (j < s.size()) {
            const std::size_t n = json::utf8_sequence(s, j);
            if (n == 0) break;
            j += n;
        }
        if (j > i) {
            const icu::StringPiece run(s.data() + i, static_cast<int32_t>(j - i));
            icu::UnicodeString u = icu::UnicodeString::fromUTF8(run);
            u.toLower(icu::Locale::getRoot());
            u.toUTF8String(out);
        }
        if (j < s.size()) out += s[j++];  // a stray byte
        i = j;
    }
    return out;
}

// "x:/": three characters, the second ':' and the third '/'.
bool is_drive_root_with_slash(std::string_view s) {
    const std::size_t a = first_char_length(s);
    return s.size() == a + 2 && s[a] == ':' && s[a + 1] == '/';
}

std::string normalize_windows(std::string_view path) {
    std::string s(path);
    for (char& c : s)
        if (c == '\\') c = '/';
    if (s.starts_with("//?/UNC/")) s.replace(0, 8, "//");
    if (s.starts_with("//?/")) s.erase(0, 4);
    s = lower_case(s);
    while (s.size() >= 2 && s.back() == '/' && !is_drive_root_with_slash(s)) s.pop_back();
    return s;
}

// Linux names a path by its bytes: case kept, "/" the only separator, "a//b" the same as "a/b".
std::string normalize_native(std::string_view path) {
    std::string s;
    s.reserve(path.size());
    for (const char c : path)
        if (c != '/' || s.empty() || s.back() != '/') s += c;
    if (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

bool matches(std::string_view form, const ProtectedEntry& e) {
    if (form == e.path) return true;
    if (e.covers_contents == CoversContents::No || e.path.size() >= form.size() || !form.starts_with(e.path))
        return false;
    return e.path.back() == '/' || form[e.path.size()] == '/';
}

}  // namespace

std::string_view to_name(ProtectionKind kind) {
    switch (kind) {
        case ProtectionKind::raiz: return "raiz";
        case ProtectionKind::sistema: return "sistema";
        case ProtectionKind::programas: return "programas";
        case ProtectionKind::pasta_pessoal: return "pasta_pessoal";
        case ProtectionKind::proprio_programa: return "proprio_programa";
    }
    return "raiz";
}

std::string_view explanation_id(ProtectionKind kind) {
    switch (kind) {
        case ProtectionKind::raiz: return "recusa-raiz";
        case ProtectionKind::sistema: return "recusa-sistema";
        case ProtectionKind::programas: return "recusa-programas";
        case ProtectionKind::pasta_pessoal: return "recusa-pasta-pessoal";
        case ProtectionKind::proprio_programa: return "recusa-proprio-programa";
    }
    return "recusa-raiz";
}

bool is_windows_form(std::string_view path) {
    if (path.starts_with('\\')) return true;
    const bool letter = !path.empty() && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    return letter && path.size() >= 2 && path[1] == ':';
}

std::string normalize_path(std::string_view path) {
    return is_windows_form(path) ? normalize_windows(path) : normalize_native(path);
}

bool is_root_form(std::string_view form) {
    if (form.empty() || form == "/") return true;
    const std::size_t a = first_char_length(form);
    if (form.size() == a + 1 && form[a] == ':') return true;
    if (is_drive_root_with_slash(form)) return true;
    if (!form.starts_with("//")) return false;
    int parts = 0;
    std::string_view rest = form.substr(2);
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        if (slash != 0) ++parts;
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return parts < 3;
}

void add_protected(std::vector<ProtectedEntry>& list, std::string&& path, ProtectionKind kind, CoversContents covers) {
    std::string form = normalize_path(path);
    if (!form.empty()) list.push_back(ProtectedEntry{std::move(form), kind, covers});
}

void add_protected(std::vector<ProtectedEntry>& list, const std::string& path, ProtectionKind kind,
                   CoversContents covers) {
    std::string form = normalize_path(path);
    if (!form.empty()) list.push_back(ProtectedEntry{std::move(form), kind, covers});
}

const ProtectedEntry* protected_match(std::string_view form, const std::vector<ProtectedEntry>& list) {
    for (const ProtectedEntry& e : list)
        if (matches(form, e)) return &e;
    return nullptr;
}

const ProtectedEntry* contained_protected(std::string_view form, const std::vector<ProtectedEntry>& list) {
    std::string prefix(form);
    if (!prefix.ends_with('/')) prefix += '/';
    for (const ProtectedEntry& e : list)
        if (e.path.size() >= prefix.size() && e.path.starts_with(prefix)) return &e;
    return nullptr;
}

}  // namespace apagamento

namespace apagamento {

namespace {

// Whether `path` is `folder` or lies below it, and what follows it ("" or "/rest").
std::optional<std::string_view> rest_below(std::string_view path, std::string_view folder) {
    if (folder == "/") return path == "/" ? std::string_view() : path;
    if (!path.starts_with(folder)) return std::nullopt;
    const std::string_view rest = path.substr(folder.size());
    if (!rest.empty() && rest.front() != '/') return std::nullopt;
    return rest;
}

std::string joined(std::string_view base, std::string_view rest) {
    if (rest.empty()) return std::string(base);
    if (base == "/") return std::string(rest);
    return std::string(base) + std::string(rest);
}

}  // namespace

MountedNames mounted_names(std::string_view path, const std::vector<plataforma::MountEntry>& mounts) {
    MountedNames out;
    out.names.emplace_back(path);
    // The mount that holds the path: the deepest mount point above it, the last one mounted there.
    const plataforma::MountEntry* holder = nullptr;
    std::string_view holder_rest;
    for (const auto& m : mounts) {
        const auto rest = rest_below(path, m.mount_point);
        if (!rest) continue;
        if (!holder || m.mount_point.size() >= holder->mount_point.size()) {
            holder = &m;
            holder_rest = *rest;
        }
    }
    if (!holder || !holder->root.starts_with('/')) return out;
    const std::string inside = joined(holder->root, holder_rest);
    for (const auto& m : mounts) {
        if (m.major != holder->major || m.minor != holder->minor || !m.root.starts_with('/')) continue;
        if (const auto rest = rest_below(inside, m.root)) {
            std::string name = joined(m.mount_point, *rest);
            if (std::find(out.names.begin(), out.names.end(), name) == out.names.end())
                out.names.push_back(std::move(name));
        } else if (rest_below(m.root, inside)) {
            if (std::find(out.shown_below.begin(), out.shown_below.end(), m.mount_point) == out.shown_below.end())
                out.shown_below.push_back(m.mount_point);
        }
    }
    return out;
}

}  // namespace apagamento
