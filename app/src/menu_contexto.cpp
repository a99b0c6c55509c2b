#include "app/menu_contexto.hpp"

#include <openssl/evp.h>

#include <array>
#include <cerrno>

#include "apagamento/idioma.hpp"
#include "app/comandos.hpp"
#include "plataforma/arquivos.hpp"
#include "plataforma/diretorios.hpp"
#include "plataforma/processo.hpp"
#include "plataforma/sistema.hpp"

namespace app {

namespace {

std::string parent_of(const std::string& path) { return path.substr(0, path.rfind('/')); }

// A word for sh: single quotes keep every byte as it is but the quote itself.
std::string sh_quoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text) {
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

// A double-quoted argument of a launcher's Exec line: the four characters the launchers take
// as escapes or substitutions inside double quotes get a backslash.
std::string exec_quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// A value of a desktop-style key file: the key file's own escapes.
std::string key_value(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    if (!out.empty() && out.front() == ' ') out.replace(0, 1, "\\s");
    return out;
}

// The label as a file name: GNOME Files and Caja show a script by its name.
std::string script_name(const std::string& label) {
    std::string name;
    for (const char c : label) name += (c == '/' || c == '\0' || c == '\n') ? '-' : c;
    if (name.empty() || name.front() == '.') name.insert(0, "Velmora ");
    return name;
}

// GNOME Files and Caja hand over names relative to the open folder (full paths for files
// elsewhere, as in search results); Nemo hands over file:// addresses, percent-encoded, so
// that no name can break its command line. The program takes full paths.
std::string starter_script(const std::string& program) {
    return "#!/bin/sh\n"
           "# Velmora's right-click entry: starts Velmora with the chosen files and folders.\n"
           "decode() {\n"
           "    rest=$1 out=\n"
           "    while [ -n \"$rest\" ]; do\n"
           "        case $rest in\n"
           "        %[0-9A-Fa-f][0-9A-Fa-f]*)\n"
           "            hex=${rest#%}\n"
           "            hex=${hex%\"${hex#??}\"}\n"
           "            out=$out$(printf \"\\\\$(printf %o \"0x$hex\")x\")\n"
           "            out=${out%x}\n"
           "            rest=${rest#%??}\n"
           "            ;;\n"
           "        *)\n"
           "            out=$out${rest%\"${rest#?}\"}\n"
           "            rest=${rest#?}\n"
           "            ;;\n"
           "        esac\n"
           "    done\n"
           "    printf '%sx' \"$out\"\n"
           "}\n"
           "for chosen do\n"
           "    shift\n"
           "    case $chosen in\n"
           "    file://*) chosen=$(decode \"${chosen#file://}\"); chosen=${chosen%x} ;;\n"
           "    /*) ;;\n"
           "    *) chosen=$PWD/$chosen ;;\n"
           "    esac\n"
           "    set -- \"$@\" \"$chosen\"\n"
           "done\n"
           "exec " +
           sh_quoted(program) + " --apagar \"$@\"\n";
}

std::string nemo_action(const std::string& helper, const std::string& label) {
    return "[Nemo Action]\n"
           "Name=" + key_value(label) + "\n"
           "Comment=" + key_value(label) + "\n"
           "Exec=" + key_value(exec_quoted(helper) + " %U") + "\n"
           "Selection=notnone\n"
           "Extensions=any;\n"
           "Quote=double\n";
}

std::string dolphin_service_menu(const std::string& program, const std::string& label) {
    std::string exec = exec_quoted(program);
    // A literal percent sign is doubled: the launcher reads %F and the like as field codes.
    for (std::size_t at = exec.find('%'); at != std::string::npos; at = exec.find('%', at + 2)) exec.insert(at, "%");
    return "[Desktop Entry]\n"
           "Type=Service\n"
           "MimeType=all/all;\n"
           "X-KDE-ServiceTypes=KonqPopupMenu/Plugin\n"
           "Actions=apagar;\n"
           "\n"
           "[Desktop Action apagar]\n"
           "Name=" + key_value(label) + "\n"
           "Exec=" + key_value(exec + " --apagar %F") + "\n";
}

// Whether `path` names an entry directly in one of the file managers' folders.
bool in_menu_folder(const std::string& path, const MenuFolders& folders) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return false;
    const std::string name = path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") return false;
    const std::string folder = path.substr(0, slash);
    return folder == folders.nautilus_scripts || folder == folders.caja_scripts || folder == folders.nemo_actions ||
           folder == folders.dolphin_servicemenus;
}

// The SHA-256 of an entry's content, in lower-case hexadecimal.
std::string content_hash(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) return {};
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

constexpr std::size_t kHashLength = 64;

// One line of the record: what was written, by the hash of its content, and where.
struct Recorded {
    std::string hash;  // empty when the record does not say (nothing is then taken as ours)
    std::string path;
};

// The record: for each entry written, its content's hash, a space and its path, ended by NUL.
std::vector<Recorded> recorded_entries(const std::string& record, const MenuFolders& folders) {
    auto text = plataforma::live_system().read_file(record);
    std::vector<Recorded> entries;
    if (!text) return entries;
    std::string_view rest = *text;
    while (!rest.empty()) {
        const auto end = rest.find('\0');
        std::string_view line = rest.substr(0, end);
        Recorded entry;
        if (line.size() > kHashLength && line[kHashLength] == ' ' &&
            line.substr(0, kHashLength).find_first_not_of("0123456789abcdef") == std::string_view::npos) {
            entry.hash = line.substr(0, kHashLength);
            line.remove_prefix(kHashLength + 1);
        }
        entry.path = line;
        if (in_menu_folder(entry.path, folders)) entries.push_back(std::move(entry));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return entries;
}

// A record written before hashes were kept lists paths alone: such an entry is the program's only
// while it holds exactly what this program writes there in one of the nine languages.
bool written_by_this_program(const std::string& path, const std::string& content, const MenuFolders& folders) {
    const auto program = plataforma::own_program_path();
    if (!program) return false;
    for (const auto code : apagamento::kLanguageCodes)
        for (const auto& e : menu_entries(folders, *program, apagamento::localize(code, "menu-contexto", {})))
            if (e.path == path && e.content == content) return true;
    return false;
}

// Whether the entry is still a file holding exactly what was written (not edited, replaced or
// swapped for a link or a folder since).
bool still_as_written(const Recorded& entry, const MenuFolders& folders) {
    const auto status = plataforma::path_status(entry.path);
    if (!status || !status->regular) return false;
    const auto content = plataforma::live_system().read_file(entry.path);
    if (!content) return false;
    if (entry.hash.empty()) return written_by_this_program(entry.path, *content, folders);
    return content_hash(*content) == entry.hash;
}

// Removes the file at `path` (a link is removed itself, never followed).
void remove_file(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return;
    if (auto folder = plataforma::open_folder_path(slash == 0 ? "/" : path.substr(0, slash)))
        (void)plataforma::remove_file_in(*folder, path.substr(slash + 1), path);
}

plataforma::Result<void> write_record(const std::string& record, const std::vector<Recorded>& entries) {
    if (auto made = plataforma::create_folders(parent_of(record), 0700); !made) return made;
    std::string text;
    for (const auto& e : entries) text += e.hash + ' ' + e.path + '\0';
    return plataforma::write_whole_file(record, text, 0600);
}

}  // namespace

std::optional<MenuFolders> menu_folders() {
    const auto home = plataforma::user_home();
    const auto from = [&](const char* variable, const char* below) -> std::optional<std::string> {
        if (auto set = plataforma::environment_variable(variable); set && set->starts_with('/')) return *set;
        if (!home || home->empty()) return std::nullopt;
        return *home + "/" + below;
    };
    const auto data = from("XDG_DATA_HOME", ".local/share");
    const auto config = from("XDG_CONFIG_HOME", ".config");
    if (!data || !config) return std::nullopt;
    return MenuFolders{*data + "/nautilus/scripts", *config + "/caja/scripts", *data + "/nemo/actions",
                       *data + "/kio/servicemenus"};
}

std::string menu_record_path() { return (app_data_folder() / "menu-contexto").string(); }

std::vector<MenuEntry> menu_entries(const MenuFolders& folders, const std::string& program, const std::string& label) {
    const std::string script = starter_script(program);
    std::vector<MenuEntry> entries = {
        {folders.nautilus_scripts + "/" + script_name(label), script, 0700, 0},
        {folders.caja_scripts + "/" + script_name(label), script, 0700, 1},
    };
    // Nemo replaces field codes anywhere in its command line and has no escape for them: a
    // helper path holding a percent sign gets no Nemo entry.
    const std::string helper = folders.nemo_actions + "/velmora-apagar.sh";
    if (helper.find('%') == std::string::npos) {
        entries.push_back({helper, script, 0700, 2});
        entries.push_back({folders.nemo_actions + "/velmora.nemo_action", nemo_action(helper, label), 0600, 2});
    }
    // Dolphin runs service menus of the user's own folder only when they are executable.
    entries.push_back({folders.dolphin_servicemenus + "/velmora.desktop", dolphin_service_menu(program, label), 0700, 3});
    return entries;
}

plataforma::Result<void> install_menu_entries(const std::vector<MenuEntry>& entries, const std::string& record,
                                              const MenuFolders& folders) {
    // Ours go first (still as written); whatever is left in an entry's place is someone
    // else's, and that file manager gets no entry rather than losing the user's file.
    remove_menu_entries(record, folders);
    std::vector<Recorded> written;
    plataforma::Result<void> outcome;
    for (std::size_t at = 0; at < entries.size() && outcome;) {
        std::size_t end = at;
        bool taken = false;
        for (; end < entries.size() && entries[end].group == entries[at].group; ++end)
            taken = taken || plataforma::path_status(entries[end].path).has_value();
        for (; at < end && !taken; ++at) {
            outcome = plataforma::create_folders(parent_of(entries[at].path), 0755);
            if (outcome) outcome = plataforma::create_whole_file(entries[at].path, entries[at].content, entries[at].mode);
            if (!outcome) break;
            written.push_back({content_hash(entries[at].content), entries[at].path});
        }
        at = end;
    }
    if (written.empty()) return outcome;
    if (auto recorded = write_record(record, written); !recorded && outcome) return recorded;
    return outcome;
}

void remove_menu_entries(const std::string& record, const MenuFolders& folders) {
    for (const auto& entry : recorded_entries(record, folders))
        if (still_as_written(entry, folders)) remove_file(entry.path);
    remove_file(record);
}

bool menu_entries_in_place(const std::string& record, const MenuFolders& folders) {
    const auto entries = recorded_entries(record, folders);
    if (entries.empty()) return false;
    for (const auto& entry : entries) {
        const auto status = plataforma::path_status(entry.path);
        if (!status || !status->regular) return false;
    }
    return true;
}

// ---- the command -------------------------------------------------------------------------------

bool context_menu_installed() {
    const auto folders = menu_folders();
    return folders && menu_entries_in_place(menu_record_path(), *folders);
}

namespace {

plataforma::Result<void> write_entries_for_current_language() {
    const auto program = plataforma::own_program_path();
    if (!program) return std::unexpected(program.error());
    const auto folders = menu_folders();
    if (!folders) return std::unexpected(plataforma::IoError::from_errno(ENOENT, "home"));
    return install_menu_entries(menu_entries(*folders, *program, apagamento::localize_plain("menu-contexto")),
                                menu_record_path(), *folders);
}

}  // namespace

void menu_contexto(Call& call) {
    const auto ligar = read_bool(call, "ligar");
    if (!ligar) return call.responder.reject_text(ligar.error());
    if (*ligar) {
        if (auto written = write_entries_for_current_language(); !written)
            return call.responder.reject_text(apagamento::io_error_message(written.error()));
    } else if (const auto folders = menu_folders()) {
        remove_menu_entries(menu_record_path(), *folders);
    }
    call.responder.answer(context_menu_installed() ? "true" : "false");
}

void relabel_context_menu() {
    // The label is part of the scripts' names: the entries are written again whole.
    if (context_menu_installed()) (void)write_entries_for_current_language();
}

}  // namespace app
