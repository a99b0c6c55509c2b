#pragma once
// Protection rules and the plan walk: the comparison form of a path, the protected list and
// its matches, and `build_plan`, which turns the chosen paths into an `ErasePlan` — every
// file to overwrite, every folder to remove once empty, every shortcut to delete unfollowed
// and every path left alone with its reason. The walk only reads.
//
// Paths are byte strings. Windows forms (a leading backslash, or a drive letter and ':') are
// compared as Windows compares them: backslashes as "/", "\\?\" and "\\?\UNC\" prefixes
// dropped, case folded. Native paths are compared as Linux names them: "/" the only
// separator, case kept, repeated "/" collapsed; and besides their text, by their canonical
// absolute form, so "/tmp/../etc" is protected like "/etc".

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apagamento/json.hpp"
#include "apagamento/sobrescrita.hpp"
#include "plataforma/diretorios.hpp"
#include "plataforma/erro.hpp"
#include "plataforma/sistema.hpp"

namespace apagamento {

// Why a location is protected. JSON: the value's name.
enum class ProtectionKind : std::uint8_t {
    raiz = 0,              // a drive, share or file-system root; decided by the walk itself
    sistema = 1,           // system locations
    programas = 2,         // installed-program folders
    pasta_pessoal = 3,     // a whole personal folder
    proprio_programa = 4,  // the program's own folders
};

[[nodiscard]] std::string_view to_name(ProtectionKind kind);
// The message identifier explaining a refusal of this kind.
[[nodiscard]] std::string_view explanation_id(ProtectionKind kind);

enum class CoversContents : bool { No = false, Yes = true };

// One protected location. `path` is a comparison form, never empty.
struct ProtectedEntry {
    std::string path;
    ProtectionKind kind = ProtectionKind::sistema;
    CoversContents covers_contents = CoversContents::No;
    bool operator==(const ProtectedEntry&) const = default;
};

// The comparison form of a path. Pure. Bytes that are not valid UTF-8 are kept as they are,
// so two different names never share a form.
[[nodiscard]] std::string normalize_path(std::string_view path);

// Whether a path is written in a Windows form (leading backslash, or drive letter and ':').
[[nodiscard]] bool is_windows_form(std::string_view path);

// Whether a comparison form names a drive or share root ("", "/", "c:", "c:/", "//server/share").
[[nodiscard]] bool is_root_form(std::string_view form);

// Appends {normalize_path(path), kind, covers} unless the comparison form is empty.
void add_protected(std::vector<ProtectedEntry>& list, std::string&& path, ProtectionKind kind, CoversContents covers);
void add_protected(std::vector<ProtectedEntry>& list, const std::string& path, ProtectionKind kind,
                   CoversContents covers);

// The first entry, in list order, that protects the comparison form `form`, or nullptr.
[[nodiscard]] const ProtectedEntry* protected_match(std::string_view form, const std::vector<ProtectedEntry>& list);

// For a chosen folder: the first entry, in list order, that lies anywhere below `form`.
[[nodiscard]] const ProtectedEntry* contained_protected(std::string_view form,
                                                        const std::vector<ProtectedEntry>& list);

// Where the mount table shows the item whose canonical absolute path is `path`. Its file
// system and its path inside it (the root field of the mount that holds it plus the rest of the
// path) give `names`: every path that names the item, through bind mounts too, `path` itself
// first. `shown_below` are the mount points that show a part of what lies below the item (a
// bind of one of its subfolders elsewhere). A path no mount holds gives `names` = {path}.
struct MountedNames {
    std::vector<std::string> names;
    std::vector<std::string> shown_below;
    bool operator==(const MountedNames&) const = default;
};
[[nodiscard]] MountedNames mounted_names(std::string_view path, const std::vector<plataforma::MountEntry>& mounts);

// ---------------------------------------------------------------------------------------
// The plan

struct RefusalReason {
    enum class Tag : std::uint8_t { protegida, varios_nomes, nao_existe, sem_acesso };

    Tag tipo = Tag::nao_existe;
    // protegida
    ProtectionKind recusa = ProtectionKind::raiz;
    std::string explicacao;  // in the language current when the plan was built
    bool contem = false;     // a chosen folder refused for what lies inside it
    // varios_nomes
    std::uint32_t nomes = 0;
    // sem_acesso
    std::string mensagem;

    // The path itself is protected (or a root).
    [[nodiscard]] static RefusalReason protegida(ProtectionKind kind, std::string explanation);
    // A chosen folder with a protected location inside it.
    [[nodiscard]] static RefusalReason contains_protected(ProtectionKind kind, std::string explanation);
    [[nodiscard]] static RefusalReason several_names(std::uint32_t names);
    [[nodiscard]] static RefusalReason missing();
    [[nodiscard]] static RefusalReason no_access(std::string message);
    bool operator==(const RefusalReason&) const = default;
};

[[nodiscard]] std::string_view to_name(RefusalReason::Tag tag);

struct RefusedItem {
    std::string caminho;  // as the walk met it
    RefusalReason motivo;
    bool operator==(const RefusedItem&) const = default;
};

// One file to overwrite.
struct PlanItem {
    std::string caminho;
    std::uint64_t bytes = 0;           // size of the main data stream
    std::vector<std::string> fluxos;   // alternate data streams
    bool incerto = false;              // compressed, encrypted, sparse, or where an overwrite may not land in place
    bool operator==(const PlanItem&) const = default;
};

// Where the walk found what it planned, by identity: an erase reaches nothing that is not the
// very item, folder or shortcut the walk saw, whatever now stands under its path. Not part of
// the plan's JSON.
struct PlanIdentities {
    std::vector<plataforma::FileIdentity> itens;    // one per entry of `itens`, in order
    std::vector<plataforma::FileIdentity> pastas;   // one per entry of `pastas`
    std::vector<plataforma::FileIdentity> atalhos;  // one per entry of `atalhos`
    // One per entry of `escolhidos`: the folder that held it, when it could be read.
    std::vector<std::optional<plataforma::FileIdentity>> chosen_parents;
    bool operator==(const PlanIdentities&) const = default;
};

struct ErasePlan {
    std::vector<std::string> escolhidos;  // chosen paths as passed ("d/." and "d/.." as the folder named), repeats left out
    std::vector<PlanItem> itens;          // in walk order
    std::vector<std::string> pastas;      // children before parents
    std::vector<std::string> atalhos;     // links, mount points and special files: deleted, never followed
    std::vector<RefusedItem> recusados;
    std::uint64_t bytes = 0;
    bool limpar_espaco_depois = false;
    PlanIdentities identities;
    bool operator==(const ErasePlan&) const = default;
};

// What the walk asks about each file it plans, for a caller that answers itself (one calling
// probe_file gives what the walk's own read gives).
using FileProbeFn = std::function<plataforma::Result<FileProbe>(const std::string& path)>;
// The same question asked where the file lies: `name` is its entry in the open `folder`, and
// `path` the file as met. A chosen file is asked with the working folder and its path as the
// name. One that calls probe_file_at spares a lookup of the whole path per file and plans files
// below paths longer than the system's path limit.
using FileProbeAtFn = std::function<plataforma::Result<FileProbe>(
    const plataforma::Folder& folder, const std::string& name, const std::string& path)>;

// Plans the chosen paths against the protected list. Never fails: every problem becomes a
// refusal inside the plan. Calls `probe` on this thread, once per file that reaches the item step.
[[nodiscard]] ErasePlan build_plan(const std::vector<std::string>& chosen,
                                   const std::vector<ProtectedEntry>& protected_list, const FileProbeFn& probe);
[[nodiscard]] ErasePlan build_plan(const std::vector<std::string>& chosen,
                                   const std::vector<ProtectedEntry>& protected_list, const FileProbeAtFn& probe);
// The same plan with each file's probe taken from the walk's own read of its entry
// (probe_from_attributes): one lookup per entry, as `du` makes. What probe_file_at would
// answer, read at the same moment as the size and kind the plan records. The entries of a
// chosen folder are walked by a few threads at once and joined in their order: the plan is the
// one a single walker makes.
[[nodiscard]] ErasePlan build_plan(const std::vector<std::string>& chosen,
                                   const std::vector<ProtectedEntry>& protected_list);

// ---------------------------------------------------------------------------------------
// Reaching what the plan saw

// Finds each path of a plan again for the erase, by the identities the walk recorded: the
// chosen path's folder is looked up as the user named it, the chosen item itself and every
// folder below it must be the one the walk saw, and no folder below is reached through a link
// or across a mount. Folders opened for one path are kept for the next, so a tree costs one
// open per folder, not per file.
class PlanReach {
public:
    explicit PlanReach(const ErasePlan& plan);
    ~PlanReach();
    PlanReach(const PlanReach&) = delete;
    PlanReach& operator=(const PlanReach&) = delete;

    struct Place {
        const plataforma::Folder* folder = nullptr;  // holds the entry; valid until the next call
        std::string name;                           // the entry's name in it
    };
    // The folder that holds the plan path `path` now, and its name there. Fails as Changed or
    // MountPoint when a folder on the way is no longer the one the walk saw, NotFound when the
    // path is in no chosen path or a folder on the way is gone.
    [[nodiscard]] plataforma::Result<Place> place(const std::string& path);
    // The same, and the entry itself checked against `expected`: Changed (or MountPoint) when
    // something else stands there now.
    [[nodiscard]] plataforma::Result<Place> place_checked(const std::string& path, plataforma::FileIdentity expected);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// ---------------------------------------------------------------------------------------
// JSON

void write_refusal(json::Writer& w, const RefusalReason& reason);
void write_plan(json::Writer& w, const ErasePlan& plan);
// The compact plan object; a path that is not valid UTF-8 is shown with U+FFFD.
[[nodiscard]] std::string plan_to_json(const ErasePlan& plan);

}  // namespace apagamento
