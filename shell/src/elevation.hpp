#pragma once
// A copy of the program elevated through pkexec runs as root for a user. What GTK and the web
// view write (the page's stored settings, caches, runtime sockets) then goes to a folder of its
// own that only root may enter and that goes when the program ends: nothing root-owned lands in
// the user's folders, and the user's runtime folder is left alone. The page's data starts as a
// copy of the user's own, so the window keeps the user's language and theme.

#include <memory>
#include <string>

namespace shell {

class ElevatedSession {
public:
    // Makes the private folder, points XDG_RUNTIME_DIR at a runtime folder inside it and copies
    // the page's data from <user_home>/.local/share/<identifier> (links are not followed).
    // nullptr when the folder cannot be made; the program then runs with root's folders.
    [[nodiscard]] static std::unique_ptr<ElevatedSession> start(const std::string& user_home,
                                                                const std::string& identifier);
    ~ElevatedSession();  // removes the private folder
    ElevatedSession(const ElevatedSession&) = delete;
    ElevatedSession& operator=(const ElevatedSession&) = delete;

    [[nodiscard]] const std::string& folder() const { return folder_; }
    [[nodiscard]] std::string data_folder() const { return folder_ + "/data"; }
    [[nodiscard]] std::string cache_folder() const { return folder_ + "/cache"; }

private:
    explicit ElevatedSession(std::string folder) : folder_(std::move(folder)) {}
    std::string folder_;
};

// Whether this copy runs as root for another user (elevated through pkexec).
[[nodiscard]] bool elevated_for_a_user();

}  // namespace shell
