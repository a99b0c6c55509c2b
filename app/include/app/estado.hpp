#pragma once
// The record the back end's commands share, `Estado`, and the small operations around it:
// numbering and filing finished jobs, the program's per-user folder, and the paths that
// follow `--apagar` on a command line.

#include <atomic>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "apagamento/certificado.hpp"
#include "apagamento/protecao.hpp"

namespace app {

// A value behind a mutual-exclusion lock that becomes broken when a holder leaves its scope
// by an exception. A broken lock can still be taken: each user decides whether to go on with
// the value or to give up.
template <class T>
class BreakableLock {
public:
    class Guard {
    public:
        explicit Guard(BreakableLock& owner)
            : owner_(&owner), lock_(owner.mutex_), exceptions_(std::uncaught_exceptions()) {}
        ~Guard() {
            // Leaving while an exception unwinds this scope means the value may be half-changed.
            if (std::uncaught_exceptions() > exceptions_) owner_->broken_ = true;
        }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

        // Whether an earlier holder failed while holding the lock.
        [[nodiscard]] bool broken() const { return owner_->broken_; }
        T& operator*() { return owner_->value_; }
        T* operator->() { return &owner_->value_; }

    private:
        BreakableLock* owner_;
        std::unique_lock<std::mutex> lock_;
        int exceptions_;
    };

    BreakableLock() = default;
    explicit BreakableLock(T value) : value_(std::move(value)) {}
    BreakableLock(const BreakableLock&) = delete;
    BreakableLock& operator=(const BreakableLock&) = delete;

    [[nodiscard]] Guard lock() { return Guard(*this); }

private:
    std::mutex mutex_;
    bool broken_ = false;  // written and read only under mutex_
    T value_{};
};

// Where a stored plan came from; `apagar` files its job as "arquivos" or "lixeira" by it.
enum class PlanKind { files, recycle_bin };

// The one plan `apagar` may execute.
struct CurrentPlan {
    std::uint32_t number = 0;  // the plan number `id` the page received
    PlanKind kind = PlanKind::files;
    // Read-only and shared: the erase job takes a second reference instead of a copy.
    std::shared_ptr<const apagamento::ErasePlan> plan;
    // An erase job of this plan is running: a second one would share its files and its cancel flag.
    bool running = false;
};

struct FinishedJob {
    std::uint32_t number = 0;  // the job number `trabalho`
    apagamento::JobReport report;
};

// Created once at start-up, handed to the shell as its managed state, never copied. No code
// holds two of its locks at once.
class Estado {
public:
    Estado() = default;
    Estado(const Estado&) = delete;
    Estado& operator=(const Estado&) = delete;

    BreakableLock<std::optional<CurrentPlan>> current_plan;
    // Every finished erase job in filing order; never shortened while the process runs.
    BreakableLock<std::vector<FinishedJob>> finished_jobs;
    // The erase jobs' cancel request; jobs get a second reference, never `Estado`.
    std::shared_ptr<std::atomic<bool>> cancel_flag = std::make_shared<std::atomic<bool>>(false);
    // The `--apagar` paths of this process's own command line, handed out once by `sobre`.
    BreakableLock<std::vector<std::string>> launch_paths;
    // The last number given out: plans and jobs draw from this one sequence, starting at 1.
    BreakableLock<std::uint32_t> number_counter;
};

// Adds 1 to the counter (broken or not) and returns the new value.
[[nodiscard]] std::uint32_t next_number(Estado& estado);

// Files a finished job under a new number and returns the number. When the list's lock is
// broken the report is dropped, but the number is still given out.
std::uint32_t store_finished_job(Estado& estado, apagamento::JobReport report);

// The program's per-user folder: $APPDATA, else $XDG_CONFIG_HOME, else the user's home +
// ".config", else the working folder; then "Orvane" and "Velmora". Variables that are empty or
// relative count as unset, so the folder is always absolute. Only computed, nothing is created.
[[nodiscard]] std::filesystem::path app_data_folder();

// The paths after `--apagar` in a command line whose first element is the program's path.
[[nodiscard]] std::vector<std::string> parse_apagar_args(const std::vector<std::string>& arguments);

}  // namespace app
