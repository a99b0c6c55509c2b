#pragma once
// Running a system tool to its end with its outputs captured (the system starter's `run`).

#include <signal.h>
#include <spawn.h>

#include <string>
#include <string_view>
#include <vector>

#include "plataforma/processo.hpp"

namespace plataforma::executar {

// What every child starts with: an empty signal mask and SIGPIPE at its default (this process
// may ignore it), plus `flags`; the file actions are the caller's.
struct SpawnSetup {
    posix_spawn_file_actions_t actions{};
    posix_spawnattr_t attributes{};
    explicit SpawnSetup(short flags = 0) {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes, &none);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, static_cast<short>(POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | flags));
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

// The tool's full path in the system's own folders; a NotFound error when none holds it.
[[nodiscard]] Result<std::string> system_tool_path(const std::string& program);

[[nodiscard]] Result<ProgramRun> run_captured(const std::string& program, const std::vector<std::string>& args,
                                              std::string_view input);

}  // namespace plataforma::executar
