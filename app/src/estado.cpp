#include "app/estado.hpp"

#include "plataforma/processo.hpp"

namespace app {

std::uint32_t next_number(Estado& estado) {
    // A broken counter is still a counter: numbers must keep growing whatever failed.
    auto counter = estado.number_counter.lock();
    return ++*counter;
}

std::uint32_t store_finished_job(Estado& estado, apagamento::JobReport report) {
    const std::uint32_t number = next_number(estado);
    auto jobs = estado.finished_jobs.lock();
    if (!jobs.broken()) jobs->push_back(FinishedJob{number, std::move(report)});
    return number;
}

std::filesystem::path app_data_folder() {
    // Only absolute folders count: a relative one would move with the working folder.
    std::filesystem::path base;
    if (auto appdata = plataforma::folder_variable("APPDATA")) {
        base = *appdata;
    } else if (auto config = plataforma::folder_variable("XDG_CONFIG_HOME")) {
        base = *config;
    } else if (auto home = plataforma::user_home(); home && home->starts_with('/')) {
        base = std::filesystem::path(*home) / ".config";
    } else {
        base = plataforma::working_folder().value_or("/");  // a user without a home
    }
    return base / "Orvane" / "Velmora";
}

std::vector<std::string> parse_apagar_args(const std::vector<std::string>& arguments) {
    std::vector<std::string> paths;
    bool collecting = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (a == "--apagar") {
            collecting = true;
        } else if (collecting && !a.starts_with("--")) {
            paths.push_back(a);
        }
    }
    return paths;
}

}  // namespace app
