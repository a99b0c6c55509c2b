/*
 * Tests the file-manager menu entries: menu_entries builds them (Nautilus and Caja scripts, a Nemo
 * action, a Dolphin service menu), install_menu_entries writes them and a record,
 * menu_entries_in_place checks files against that record, and remove_menu_entries deletes only the
 * files the record shows the program wrote. The helpers make an executable script that writes its
 * arguments to a file, run an entry with fork and execv in a chosen folder, read key files and
 * split command lines with GLib, and build record lines (SHA-256 hex, a space, the path, a NUL).
 * The last test reaches the same code through the "menu_contexto" and "definir_idioma" calls.
 */
#include "app/menu_contexto.hpp"

#include <glib.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "apoio.hpp"

using namespace teste;

namespace {

// A stand-in for the program: records its arguments, one per NUL, in `out`.
std::string stand_in(const TempDir& dir, const fs::path& out) {
    // The program's path holds spaces, quotes, "$(...)", backticks, a backslash and a "%F", so
    // every entry must quote it; the Dolphin check further on counts on its single '%'.
    const fs::path program = dir.path() / "bin dir/it's \"$(x)\" %F \\ `y`";
    std::string quoted_out = "'";
    // Single-quotes the output path for sh, each ' becoming '\'' (close, escaped quote, reopen):
    // it's gives 'it'\''s'.
    for (const char c : out.string()) quoted_out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted_out += "'";
    // The script empties the output file, then appends each argument followed by a NUL, so
    // arguments holding newlines or spaces stay apart.
    write_file(program, "#!/bin/sh\n: > " + quoted_out + "\nfor a do printf '%s\\0' \"$a\" >> " + quoted_out + "; done\n");
    // owner_all gives mode 0700, which execv needs to start the script.
    fs::permissions(program, fs::perms::owner_all);
    return program.string();
}

// Runs an entry's script in `folder` with `args`, as the file manager would.
int run_entry(const std::string& script, const fs::path& folder, const std::vector<std::string>& args) {
    // The child changes into the folder because scripts get names relative to it; exit 126 means
    // chdir failed, 127 that execv returned. The parent returns the exit status, or -1 if the
    // child did not exit normally.
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(folder.c_str()) != 0) _exit(126);
        // execv takes char* const[]; the strings live until execv replaces the child.
        std::vector<char*> argv{const_cast<char*>(script.c_str())};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(script.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Splits on NUL; since every argument ends with one, no empty piece is added at the end.
std::vector<std::string> recorded_argv(const fs::path& out) {
    std::vector<std::string> args;
    const std::string text = read_file(out);
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\0', start)) != std::string::npos; start = end + 1)
        args.push_back(text.substr(start, end - start));
    return args;
}

// A file:// address the way GLib writes one: every byte but the unreserved ones and "/" escaped.
std::string file_uri(const std::string& path) {
    std::string uri = "file://";
    for (const unsigned char c : path) {
        // Reading bytes as unsigned char keeps isalnum defined for bytes of 0x80 and above.
        if (std::isalnum(c) || std::string_view("/-._~!$&'()*+,=:@").find(static_cast<char>(c)) != std::string_view::npos) {
            uri += static_cast<char>(c);
        } else {
            // Room for "%XX" and the terminating NUL.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uri += hex;
        }
    }
    return uri;
}

// A key of a desktop-style file, read by GLib's key-file reader, and its command line split
// the way GLib's launchers split it.
std::vector<std::string> exec_words(const std::string& file, const char* group) {
    // Yields an empty list if the file does not load, has no Exec key, or the value cannot be
    // split; g_shell_parse_argv removes shell quoting.
    GKeyFile* keys = g_key_file_new();
    std::vector<std::string> words;
    if (g_key_file_load_from_file(keys, file.c_str(), G_KEY_FILE_NONE, nullptr)) {
        gchar* exec = g_key_file_get_string(keys, group, "Exec", nullptr);
        gchar** argv = nullptr;
        if (exec && g_shell_parse_argv(exec, nullptr, &argv, nullptr))
            for (gchar** a = argv; *a; ++a) words.emplace_back(*a);
        g_strfreev(argv);
        g_free(exec);
    }
    g_key_file_free(keys);
    return words;
}

// Returns an empty string when the file, group or key is missing, so a missing key and an empty
// value look the same.
std::string key(const std::string& file, const char* group, const char* name) {
    GKeyFile* keys = g_key_file_new();
    std::string value;
    if (g_key_file_load_from_file(keys, file.c_str(), G_KEY_FILE_NONE, nullptr)) {
        gchar* v = g_key_file_get_string(keys, group, name, nullptr);
        if (v) value = v;
        g_free(v);
    }
    g_key_file_free(keys);
    return value;
}

// lstat reports the link itself for a symlink, not its target; 07777 keeps the permission and
// set-id/sticky bits; 0 means the path could not be read.
unsigned mode_of(const std::string& path) {
    struct stat st{};
    return lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// One line of the record, as the program writes it: the content's SHA-256, a space, the path.
std::string record_line(const std::string& path, const std::string& content) {
    // SHA-256 gives 32 bytes, so the line holds 64 lower-case hex digits, then the path and a NUL
    // as separator.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(content.data(), content.size(), digest, &length, EVP_sha256(), nullptr);
    std::string line;
    for (unsigned int i = 0; i < length; ++i) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", digest[i]);
        line += hex;
    }
    return line + " " + path + std::string(1, '\0');
}

// Positional aggregate initialization: the order must match the members of MenuFolders.
app::MenuFolders folders_in(const TempDir& dir) {
    return {(dir.path() / "data/nautilus/scripts").string(), (dir.path() / "config/caja/scripts").string(),
            (dir.path() / "data/nemo/actions").string(), (dir.path() / "data/kio/servicemenus").string()};
}

}  // namespace

// The open folder's name and the chosen names carry quotes, "$(...)", backticks, a leading dash, a
// trailing newline and an absolute path; none may run as a command or change how the program gets
// the paths.
TEST(MenuEntries, EveryEntryStartsTheProgramWithTheChosenPathsWhateverTheirNames) {
    TempDir dir;
    const fs::path out = dir.path() / "argv";
    const std::string program = stand_in(dir, out);
    const auto folders = folders_in(dir);
    const std::string label = "Apagar de vez com o Velmora";
    const std::string record = (dir.path() / "record").string();
    ASSERT_TRUE(app::install_menu_entries(app::menu_entries(folders, program, label), record, folders));

    const fs::path folder = dir.path() / "pasta $(touch pwned)";
    fs::create_directories(folder);
    // Names as the file managers hand them over: relative to the open folder, or full paths.
    const std::vector<std::string> names = {"a b.txt", "it's \"q\".txt", "$(touch pwned)", "`touch pwned`",
                                            "-x", "fim\n", "/abs/x y"};
    std::vector<std::string> expected = {"--apagar"};
    // "a b.txt" becomes the open folder joined with "a b.txt"; "/abs/x y" stays as it is.
    for (const auto& n : names) expected.push_back(n.starts_with('/') ? n : (folder / n).string());

    for (const auto& script : {folders.nautilus_scripts + "/" + label, folders.caja_scripts + "/" + label}) {
        SCOPED_TRACE(script);
        EXPECT_EQ(mode_of(script), 0700u);
        EXPECT_EQ(run_entry(script, folder, names), 0);
        EXPECT_EQ(recorded_argv(out), expected);
        // Removed so the next script's check cannot read this script's output.
        fs::remove(out);
    }

    // Nemo: its command line with the chosen files put in as it does, quoted addresses.
    const std::string action = folders.nemo_actions + "/velmora.nemo_action";
    EXPECT_EQ(key(action, "Nemo Action", "Name"), label);
    EXPECT_EQ(key(action, "Nemo Action", "Quote"), "double");
    const std::string nemo_exec = key(action, "Nemo Action", "Exec");
    // Builds the command line the way Nemo does with Quote=double: each chosen path as a
    // double-quoted file URI in place of %U, then splits it like a shell.
    const auto token = nemo_exec.find("%U");
    ASSERT_NE(token, std::string::npos) << nemo_exec;
    std::string inserted;
    // The first URI has no leading space; each later one is separated by a space.
    for (std::size_t i = 1; i < expected.size(); ++i) inserted += (i > 1 ? " \"" : "\"") + file_uri(expected[i]) + "\"";
    gchar** argv = nullptr;
    ASSERT_TRUE(g_shell_parse_argv((nemo_exec.substr(0, token) + inserted + nemo_exec.substr(token + 2)).c_str(), nullptr,
                                   &argv, nullptr));
    std::vector<std::string> nemo(argv, argv + g_strv_length(argv));
    g_strfreev(argv);
    // The equal size means %U follows a single word, so that helper gets only the URIs and must
    // add "--apagar" itself and turn each URI back into its path.
    ASSERT_EQ(nemo.size(), expected.size());
    EXPECT_EQ(run_entry(nemo[0], dir.path(), std::vector<std::string>(nemo.begin() + 1, nemo.end())), 0);
    EXPECT_EQ(recorded_argv(out), expected);

    // Dolphin: a service menu it runs only when executable; %F becomes the chosen paths.
    const std::string service = folders.dolphin_servicemenus + "/velmora.desktop";
    EXPECT_EQ(mode_of(service), 0700u);
    EXPECT_EQ(key(service, "Desktop Entry", "Actions"), "apagar;");
    EXPECT_EQ(key(service, "Desktop Action apagar", "Name"), label);
    // In a desktop entry a literal '%' is written "%%" so it is not read as a field code; the
    // program path's '%' comes from its "%F".
    std::string doubled_percent = program;
    doubled_percent.replace(doubled_percent.find('%'), 1, "%%");
    EXPECT_EQ(exec_words(service, "Desktop Action apagar"), (std::vector<std::string>{doubled_percent, "--apagar", "%F"}));

    // No "touch pwned" ran, neither in the open folder nor in the working folder.
    EXPECT_FALSE(fs::exists(folder / "pwned"));
    EXPECT_FALSE(fs::exists(dir.path() / "pwned"));
    EXPECT_TRUE(app::menu_entries_in_place(record, folders));
}

// Three files are not the program's as written: an extra user script, a Dolphin entry replaced by
// a symlink, and a Nemo action edited in place, so the check reports the entries as not in place
// and removal keeps all three.
TEST(MenuEntries, SwitchingOffRemovesExactlyWhatWasWritten) {
    TempDir dir;
    const auto folders = folders_in(dir);
    const std::string record = (dir.path() / "record").string();
    const auto entries = app::menu_entries(folders, "/usr/bin/velmora", "Rótulo");
    ASSERT_TRUE(app::install_menu_entries(entries, record, folders));
    write_file(fs::path(folders.nautilus_scripts) / "my own script", "#!/bin/sh\n");
    // A written entry the user has since replaced with a link to their own file stays, and so
    // does one the user edited, even back to the same size.
    write_file(dir.path() / "mine.desktop", "mine");
    const std::string service = folders.dolphin_servicemenus + "/velmora.desktop";
    fs::remove(service);
    fs::create_symlink(dir.path() / "mine.desktop", service);
    const std::string action = folders.nemo_actions + "/velmora.nemo_action";
    std::string edited = read_file(action);
    // The last byte changes but not the size, so only the content hash tells it apart.
    edited.back() = '\t';
    write_file(action, edited);
    EXPECT_FALSE(app::menu_entries_in_place(record, folders));

    app::remove_menu_entries(record, folders);
    for (const auto& e : entries) {
        if (e.path != service && e.path != action) {
            // symlink_status makes a dangling link still count as present.
            EXPECT_FALSE(fs::exists(fs::symlink_status(e.path))) << e.path;
        }
    }
    EXPECT_TRUE(fs::is_symlink(service));
    EXPECT_EQ(read_file(action), edited);
    EXPECT_EQ(read_file(dir.path() / "mine.desktop"), "mine");
    EXPECT_TRUE(fs::exists(fs::path(folders.nautilus_scripts) / "my own script"));
    EXPECT_FALSE(fs::exists(record));
    EXPECT_FALSE(app::menu_entries_in_place(record, folders));
}

// A forged record names a file elsewhere, a sibling folder, a path climbing out with "..", and the
// actions folder itself, each with a matching hash; only the entry inside the folder is removed.
TEST(MenuEntries, ARecordNamingFilesElsewhereRemovesNoneOfThem) {
    TempDir dir;
    const auto folders = folders_in(dir);
    const std::string record = (dir.path() / "record").string();
    ASSERT_TRUE(app::install_menu_entries(app::menu_entries(folders, "/usr/bin/velmora", "Rótulo"), record, folders));
    // The record sits in the user's own folder: a copy running as administrator must not take
    // it as a list of files to remove.
    const fs::path elsewhere = dir.path() / "important";
    // Its name begins with the actions folder's name, so a plain string-prefix test would take it
    // as inside.
    const fs::path above = fs::path(folders.nemo_actions).parent_path() / "actions-other";
    write_file(elsewhere, "keep");
    write_file(above, "keep");
    const std::string inside = folders.nemo_actions + "/velmora.nemo_action";
    write_file(inside, "entry");
    for (const std::string& listed :
         {elsewhere.string(), above.string(), folders.nemo_actions + "/../actions-other", folders.nemo_actions + "/."}) {
        SCOPED_TRACE(listed);
        write_file(record, record_line(listed, "keep") + record_line(inside, "entry"));
        EXPECT_TRUE(app::menu_entries_in_place(record, folders));
        app::remove_menu_entries(record, folders);
        EXPECT_EQ(read_file(elsewhere), "keep");
        EXPECT_EQ(read_file(above), "keep");
        EXPECT_FALSE(fs::exists(inside));
        // Written again so the next listed path is checked against a present entry.
        write_file(inside, "entry");
    }
}

// Files at the program's names that the record does not prove were written (a path with no hash,
// or a hash of other content) are never overwritten or removed; the Nemo action is skipped because
// it would start the user's helper.
TEST(MenuEntries, SwitchingOnLeavesFilesItDidNotWriteAndTheirFileManagerWithoutAnEntry) {
    TempDir dir;
    const auto folders = folders_in(dir);
    const std::string record = (dir.path() / "record").string();
    const auto entries = app::menu_entries(folders, "/usr/bin/velmora", "Rótulo");
    // The user's own Caja script and Nemo helper under the names the program would use; a
    // record without hashes (or with a wrong one) makes nothing the program's either.
    const std::string caja = folders.caja_scripts + "/Rótulo";
    const std::string helper = folders.nemo_actions + "/velmora-apagar.sh";
    write_file(caja, "#!/bin/sh\necho mine\n");
    write_file(helper, "#!/bin/sh\necho mine too\n");
    // A record line is either a path alone ending in NUL, or "hash path" ending in NUL; the
    // helper's hash is of "other" and so does not match its content.
    write_file(record, caja + std::string(1, '\0') + record_line(helper, "other"));

    ASSERT_TRUE(app::install_menu_entries(entries, record, folders));
    EXPECT_EQ(read_file(caja), "#!/bin/sh\necho mine\n");
    EXPECT_EQ(read_file(helper), "#!/bin/sh\necho mine too\n");
    // Nemo's action would start the user's helper: it is not written either.
    EXPECT_FALSE(fs::exists(folders.nemo_actions + "/velmora.nemo_action"));
    EXPECT_TRUE(fs::exists(folders.nautilus_scripts + "/Rótulo"));
    EXPECT_TRUE(fs::exists(folders.dolphin_servicemenus + "/velmora.desktop"));
    EXPECT_TRUE(app::menu_entries_in_place(record, folders));

    // Written twice: the program's own entries are replaced, the user's files still not.
    ASSERT_TRUE(app::install_menu_entries(entries, record, folders));
    app::remove_menu_entries(record, folders);
    EXPECT_EQ(read_file(caja), "#!/bin/sh\necho mine\n");
    EXPECT_EQ(read_file(helper), "#!/bin/sh\necho mine too\n");
    EXPECT_FALSE(fs::exists(folders.nautilus_scripts + "/Rótulo"));
    EXPECT_FALSE(fs::exists(folders.dolphin_servicemenus + "/velmora.desktop"));
    EXPECT_FALSE(app::menu_entries_in_place(record, folders));
}

// An older record lists paths alone, so a file is removed only if its content equals an entry the
// program writes; the Dolphin file with an appended line stays.
TEST(MenuEntries, ARecordWithoutHashesRemovesOnlyEntriesAsThisProgramWritesThem) {
    LanguageScope language;
    TempDir dir;
    const auto folders = folders_in(dir);
    const std::string record = (dir.path() / "record").string();
    // Entries written in German by this very program, listed by path alone, as records were.
    const auto entries = app::menu_entries(folders, plataforma::own_program_path().value(),
                                           apagamento::localize("de", "menu-contexto"));
    std::string paths;
    for (const auto& e : entries) {
        write_file(e.path, e.content);
        paths += e.path + std::string(1, '\0');
    }
    const std::string service = folders.dolphin_servicemenus + "/velmora.desktop";
    write_file(service, read_file(service) + "# mine\n");
    write_file(record, paths);

    app::remove_menu_entries(record, folders);
    for (const auto& e : entries) {
        if (e.path != service) {
            EXPECT_FALSE(fs::exists(e.path)) << e.path;
        }
    }
    EXPECT_NE(read_file(service).find("# mine"), std::string::npos);
    EXPECT_FALSE(fs::exists(record));
}

// The environment points the folders the command uses into the temporary folder, where folders_in
// finds them. "ligar" must be a boolean ("sim" is rejected), switching on twice still answers
// true, and sobre's "menu" reports whether every entry is in place.
TEST(MenuEntries, TheCommandWritesRelabelsReportsAndRemovesThem) {
    LanguageScope language;
    TempDir dir;
    EnvVar appdata("APPDATA", (dir.path() / "appdata").c_str());
    EnvVar data("XDG_DATA_HOME", (dir.path() / "data").c_str());
    EnvVar config("XDG_CONFIG_HOME", (dir.path() / "config").c_str());
    auto application = std::make_shared<TestApp>();
    const auto folders = folders_in(dir);
    // Asks "sobre" anew on each call, so the value reflects the files at that moment.
    const auto menu = [&] { return Json::parse(answer_of(application, "sobre").json)["menu"]; };

    EXPECT_EQ(answer_of(application, "menu_contexto", Json{{"ligar", false}}), answered("false"));
    EXPECT_EQ(answer_of(application, "menu_contexto", Json{{"ligar", "sim"}}).kind, app::Settlement::Kind::Rejection);
    EXPECT_EQ(menu(), false);

    // The label in the current language, which names the script files.
    const std::string pt = apagamento::localize_plain("menu-contexto");
    EXPECT_EQ(answer_of(application, "menu_contexto", Json{{"ligar", true}}), answered("true"));
    EXPECT_EQ(answer_of(application, "menu_contexto", Json{{"ligar", true}}), answered("true"));
    EXPECT_EQ(menu(), true);
    const std::string script = read_file(fs::path(folders.nautilus_scripts) / pt);
    EXPECT_NE(script.find(plataforma::own_program_path().value()), std::string::npos);

    // A new language renames the scripts and relabels the other entries.
    EXPECT_EQ(answer_of(application, "definir_idioma", Json{{"codigo", "en"}}), answered("\"en\""));
    const std::string en = apagamento::localize_plain("menu-contexto");
    ASSERT_NE(en, pt);
    EXPECT_FALSE(fs::exists(fs::path(folders.nautilus_scripts) / pt));
    EXPECT_TRUE(fs::exists(fs::path(folders.caja_scripts) / en));
    EXPECT_EQ(key(folders.dolphin_servicemenus + "/velmora.desktop", "Desktop Action apagar", "Name"), en);
    EXPECT_EQ(key(folders.nemo_actions + "/velmora.nemo_action", "Nemo Action", "Name"), en);

    // One entry taken away by hand: no longer in place.
    fs::remove(fs::path(folders.nautilus_scripts) / en);
    // With one entry removed by hand the menu reads as off, and switching on again answers true.
    EXPECT_EQ(menu(), false);
    EXPECT_EQ(answer_of(application, "menu_contexto", Json{{"ligar", true}}), answered("true"));

    EXPECT_EQ(answer_of(application, "menu_contexto", Json{{"ligar", false}}), answered("false"));
    EXPECT_EQ(menu(), false);
    // All four folders end up empty: switching off leaves no entry or helper behind.
    for (const auto& folder : {folders.nautilus_scripts, folders.caja_scripts, folders.nemo_actions,
                               folders.dolphin_servicemenus})
        EXPECT_TRUE(fs::is_empty(folder)) << folder;
}
