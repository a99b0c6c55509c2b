/*
 * Tests planning: plan and job numbers, the protection refusal each place gets, the user's trash
 * as a plan, and matching planned items to drives on SSDs. The Plans fixture gives each test its
 * own home folder, whose user-dirs file names a localised desktop, and a data folder reached
 * through APPDATA. The protection rules are therefore checked against known places rather than the
 * machine's. A plan answer carries an id, and only the most recently stored plan can be erased.
 * The "apagar" command checks the id it is given against that stored plan.
 */
#include <unistd.h>

#include "apoio.hpp"

using namespace teste;

namespace {

// A wrong kind is a non-fatal expectation, so the JSON is still parsed. A rejection's text would
// then reach the parser.
Json plan_answer(const std::shared_ptr<TestApp>& application, const std::vector<std::string>& paths) {
    const auto s = answer_of(application, "planejar", Json{{"caminhos", paths}});
    EXPECT_EQ(s.kind, app::Settlement::Kind::Answer) << s.json;
    return Json::parse(s.json);
}

// A home folder of its own, with localised user folders, and a data folder of its own.
class Plans : public ::testing::Test {
protected:
    LanguageScope language;
    StarterScope starter;
    TempDir root;
    // The members are built in the order they are declared. home must follow root, and home_var
    // must follow home, because each is built from the one before it.
    std::string home = root / "home";
    EnvVar home_var{"HOME", home.c_str()};
    EnvVar pkexec{"PKEXEC_UID", nullptr};
    EnvVar config{"XDG_CONFIG_HOME", nullptr};
    EnvVar data_home{"XDG_DATA_HOME", nullptr};
    EnvVar appdata{"APPDATA", (root / "data").c_str()};
    std::shared_ptr<TestApp> application = std::make_shared<TestApp>();

    void SetUp() override {
        // The desktop is named "Área de Trabalho" under $HOME. The case table therefore expects
        // that localised folder to be a personal folder, like Documents.
        write_file(home + "/.config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Área de Trabalho\"\n");
        write_file(home + "/Documents/nota.txt", "n");
        write_file(home + "/.config/app/conf", "c");
        write_file(home + "/Área de Trabalho/x", "x");
        // The file under the APPDATA folder is what the own-data cases below are refused on.
        write_file(root / "data/Orvane/Velmora/certificados/c.html", "c");
    }
};

}  // namespace

TEST_F(Plans, NumbersGrowAndOnlyTheLastPlanIsStored) {
    // An empty list of paths still stores a plan and takes a number. Here that number is 1, and
    // the plan is empty with nothing refused.
    const auto first = plan_answer(application, {});
    EXPECT_EQ(first, Json::parse(R"({"id":1,"plano":{"escolhidos":[],"itens":[],"pastas":[],"atalhos":[],
        "recusados":[],"bytes":0,"limpar_espaco_depois":false},"em_ssd":[]})"));
    const auto second = plan_answer(application, {});
    EXPECT_EQ(second["id"], 2);
    const Json erase = {{"metodo", "zeros"}, {"conferir", false}};
    auto stale = erase;
    stale["id"] = 1;
    // Plan 2 replaced plan 1 as the stored plan, so erasing with id 1 is refused as a changed
    // list.
    EXPECT_EQ(answer_of(application, "apagar", stale), rejected(R"({"erro":"lista_mudou"})"));
    auto current = erase;
    current["id"] = 2;
    const auto job = answer_of(application, "apagar", current);
    ASSERT_EQ(job.kind, app::Settlement::Kind::Answer) << job.json;
    // Traced: plan 1, plan 2, job 3, and then the next plan is 4.
    EXPECT_EQ(Json::parse(job.json)["trabalho"], 3);  // plans and jobs share one counter
    EXPECT_EQ(plan_answer(application, {})["id"], 4);
}

TEST_F(Plans, ProtectedPlacesAndTheirKinds) {
    const std::string program_folder = std::filesystem::path(plataforma::own_program_path().value()).parent_path();
    struct Case {
        std::string path;
        std::string recusa;  // "" = planned (or walked) without a protection refusal
        // True when the chosen path is refused because a protected place lies inside it. Examples
        // are the data folder that holds the program's own data, and the parent of the program's
        // folder.
        bool contem = false;
    };
    const Case cases[] = {
        {"/", "raiz"},
        {"/etc", "sistema"},
        {"/etc/hostname", "sistema"},
        {"/usr/share", "sistema"},
        {"/opt/programa", "programas"},
        {"/home", "pasta_pessoal"},
        {home, "pasta_pessoal"},
        {home + "/Documents", "pasta_pessoal"},
        {home + "/Documents/nota.txt", ""},
        {home + "/Área de Trabalho", "pasta_pessoal"},
        {home + "/Área de Trabalho/x", ""},
        {home + "/.config", "sistema"},
        {home + "/.config/app", ""},
        {root / "data", "proprio_programa", true},
        {root / "data/Orvane/Velmora/certificados/c.html", "proprio_programa"},
        {program_folder, "proprio_programa"},
        {std::filesystem::path(program_folder).parent_path().string(), "proprio_programa", true},
        // Where users keep their own things inside the system's trees: what is missing there is
        // refused as missing, not as protected.
        {"/run", "sistema"},
        {"/run/media", "sistema"},
        {"/run/media/velmora-ninguem/PEN/doc.txt", "nao_existe"},
        {"/var", "sistema"},
        {"/var/lib/velmora-nada", "sistema"},
        {"/var/home", "pasta_pessoal"},
        {"/var/home/velmora-ninguem/Documents/doc.txt", "nao_existe"},
        {"/tmp", "sistema"},
        {"/var/tmp", "sistema"},
        {"/var/tmp/velmora-nada", "nao_existe"},
        {"/tmp/.X11-unix", "sistema"},
        {"/tmp/.X11-unix/X0", "sistema"},
        {"/tmp/.ICE-unix/velmora", "sistema"},
        {"/tmp/.XIM-unix", "sistema"},
        {"/tmp/.font-unix/x", "sistema"},
        // The boot loader, Nix's store and the folder of a site's data.
        {"/efi", "sistema"},
        {"/efi/EFI/BOOT/BOOTX64.EFI", "sistema"},
        {"/nix", "sistema"},
        {"/nix/store/velmora-nada", "sistema"},
        {"/srv", "sistema"},
        {"/srv/velmora-nada/index.html", "nao_existe"},
        {"/run/user", "sistema"},
        {"/run/user/velmora-nada", "nao_existe"},
    };
    // Each chosen path is planned on its own, and it must come back unchanged as the only chosen
    // path.
    for (const auto& c : cases) {
        const auto plan = plan_answer(application, {c.path})["plano"];
        EXPECT_EQ(plan["escolhidos"], Json::array({c.path}));
        const auto& refused = plan["recusados"];
        // A missing path only has to be refused as missing. The contrast is
        // "/var/lib/velmora-nada", which stays a system refusal even though it does not exist
        // either.
        if (c.recusa == "nao_existe") {
            ASSERT_EQ(refused.size(), 1u) << c.path;
            EXPECT_EQ(refused[0]["motivo"]["tipo"], "nao_existe") << c.path;
            continue;
        }
        // A path that is not protected must get no protection refusal, and it must yield at least
        // one item or folder.
        if (c.recusa.empty()) {
            for (const auto& r : refused) EXPECT_NE(r["motivo"]["tipo"], "protegida") << c.path;
            EXPECT_FALSE(plan["itens"].empty() && plan["pastas"].empty()) << c.path;
            continue;
        }
        ASSERT_EQ(refused.size(), 1u) << c.path;
        EXPECT_EQ(refused[0]["motivo"]["tipo"], "protegida") << c.path;
        EXPECT_EQ(refused[0]["motivo"]["recusa"], c.recusa) << c.path;
        EXPECT_EQ(refused[0]["motivo"]["contem"], c.contem) << c.path;
        // A protected path gives exactly one refusal of kind "protegida" and plans no items.
        EXPECT_TRUE(plan["itens"].empty()) << c.path;
    }
}

// Each user's runtime folder is the session's, but for the network shares in its gvfs folder;
// a folder for a user's drives in /media is protected itself only.
TEST_F(Plans, RuntimeFoldersAndMediaFoldersOfUsers) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make folders in /run/user and /media";
    // The uid lies between 60000 and 64999, so it is unlikely to be a real session's folder. For
    // example, pid 12345 gives "/run/user/62345".
    const std::string uid = "/run/user/" + std::to_string(60000 + ::getpid() % 5000);
    const std::string media = "/media/velmora-teste-" + std::to_string(::getpid());
    write_file(uid + "/bus", "");
    write_file(uid + "/gvfs/smb-share:server=s,share=d/doc.txt", "d");
    write_file(media + "/PEN/doc.txt", "p");
    // Returns the reason only when there is exactly one refusal. An empty Json therefore means no
    // refusal, or more than one.
    const auto refusal = [&](const std::string& path) {
        const auto refused = plan_answer(application, {path})["plano"]["recusados"];
        return refused.size() == 1 ? refused[0]["motivo"] : Json();
    };
    EXPECT_EQ(refusal(uid)["recusa"], "sistema");
    EXPECT_EQ(refusal(uid + "/bus")["recusa"], "sistema");
    EXPECT_EQ(refusal(uid + "/gvfs")["recusa"], "sistema");
    // A file inside a network share under gvfs is plannable, even though gvfs itself is the
    // session's.
    EXPECT_EQ(refusal(uid + "/gvfs/smb-share:server=s,share=d/doc.txt"), Json());
    EXPECT_EQ(refusal(media)["recusa"], "sistema");
    // Only the media folder itself is protected, not a drive folder inside it.
    EXPECT_EQ(refusal(media + "/PEN"), Json());
    // Failed expectations do not end the test, so these folders are still removed.
    std::filesystem::remove_all(uid);
    std::filesystem::remove_all(media);
}

// Each folder of /run and /var covers its contents (a file made there now is the system's), and
// root's own home is a home when the password database says so.
TEST_F(Plans, SystemTreesStayProtectedAroundTheUsersPlaces) {
    const auto refusal = [&](const std::string& path) {
        const auto refused = plan_answer(application, {path})["plano"]["recusados"];
        return refused.size() == 1 ? refused[0]["motivo"] : Json();
    };
    for (const char* tree : {"/run", "/var"}) {
        for (const auto& entry : std::filesystem::directory_iterator(tree)) {
            const std::string name = entry.path().filename();
            // Links, non-folders and the user places inside these trees are left out. Each
            // remaining folder must refuse a missing name inside it as a system place.
            if (entry.is_symlink() || !entry.is_directory() || name == "media" || name == "user" || name == "home" ||
                name == "tmp")
                continue;
            EXPECT_EQ(refusal(entry.path().string() + "/velmora-nada")["recusa"], "sistema") << entry.path();
        }
    }
    // The root home cases only hold where the password database gives "/root" for uid 0.
    if (plataforma::password_home_of(0) != std::optional<std::string>("/root")) GTEST_SKIP() << "root's home is not /root here";
    EXPECT_EQ(refusal("/root")["recusa"], "pasta_pessoal");
    // Inside a home, a missing path is refused as missing, not as protected.
    EXPECT_EQ(refusal("/root/velmora-nada")["tipo"], "nao_existe");
}

TEST_F(Plans, TheTrashIsEveryEntryOfFilesAndInfoAndItsSizesCacheSorted) {
    const std::string data = root / "share";
    // The data home points into the test's root for this test only, so the trash is
    // $XDG_DATA_HOME/Trash there.
    EnvVar data_var("XDG_DATA_HOME", data.c_str());
    const std::string trash = data + "/Trash";
    write_file(trash + "/files/b.txt", "b");
    write_file(trash + "/files/a dir/inner", "i");
    write_file(trash + "/info/b.txt.trashinfo", "[Trash Info]\n");
    write_file(trash + "/info/a dir.trashinfo", "[Trash Info]\n");
    write_file(trash + "/directorysizes", "");
    // Only chosen paths under this trash are compared, so any other trash the command finds does
    // not affect the result.
    const auto mine = [&](const Json& plan) {
        std::vector<std::string> paths;
        for (const auto& p : plan["escolhidos"])
            if (p.get<std::string>().starts_with(trash)) paths.push_back(p);
        return paths;
    };
    const auto s = answer_of(application, "lixeira");
    ASSERT_EQ(s.kind, app::Settlement::Kind::Answer) << s.json;
    const auto plan = Json::parse(s.json)["plano"];
    // The expected list is sorted: the sizes cache sorts first ("d" before "f" and "i"), then each
    // entry of files, then each entry of info.
    EXPECT_EQ(mine(plan), (std::vector<std::string>{trash + "/directorysizes", trash + "/files/a dir",
                                                    trash + "/files/b.txt", trash + "/info/a dir.trashinfo",
                                                    trash + "/info/b.txt.trashinfo"}));
    bool inner = false;
    for (const auto& item : plan["itens"]) inner = inner || item["caminho"] == trash + "/files/a dir/inner";
    EXPECT_TRUE(inner);  // a deleted folder is walked with its contents
    {
        // The braces end the lock before the next "lixeira" call, which stores a plan of its own.
        auto stored = application->estado->current_plan.lock();
        ASSERT_TRUE(stored->has_value());
        EXPECT_EQ((*stored)->kind, app::PlanKind::recycle_bin);
    }

    // A level that is a link, or a trash of another user, is not the user's trash.
    std::filesystem::rename(trash + "/info", root / "elsewhere");
    std::filesystem::create_directory_symlink(root / "elsewhere", trash + "/info");
    // The sizes cache as a link is not taken either.
    std::filesystem::remove(trash + "/directorysizes");
    std::filesystem::create_symlink(root / "elsewhere", trash + "/directorysizes");
    // With info replaced by a link and the cache replaced by a link, neither is taken. Only the
    // two entries of files remain.
    EXPECT_EQ(mine(Json::parse(answer_of(application, "lixeira").json)["plano"]),
              (std::vector<std::string>{trash + "/files/a dir", trash + "/files/b.txt"}));
    if (plataforma::running_as_admin()) {
        // lchown changes the trash folder itself, not a link target. Once the folder is owned by
        // uid 65534, none of its entries are taken.
        ASSERT_EQ(lchown(trash.c_str(), 65534, 65534), 0);
        EXPECT_TRUE(mine(Json::parse(answer_of(application, "lixeira").json)["plano"]).empty());
    }
}

TEST(DrivesOnSsd, TheDriveOfAnItemIsTheLongestListedMountPointAboveIt) {
    std::vector<apagamento::VolumeInfo> volumes(3);
    volumes[0].letra = "/";
    volumes[0].ssd = true;
    volumes[1].letra = "/media/u/PEN";
    volumes[1].ssd = false;
    // ssd is left at its default for this drive, and the test expects it never in the result.
    volumes[2].letra = "/mnt/data";  // the disk gave no answer
    apagamento::ErasePlan plan;
    // Each item's drive is the longest listed mount point above it that ends at a path separator.
    // "/media/u/PENX/b" therefore belongs to "/", not to "/media/u/PEN". "/mnt/data/x" belongs to
    // "/mnt/data", and "/home/u/y" and "/z" belong to "/".
    for (const char* p : {"/media/u/PEN/a", "/media/u/PENX/b", "/media/u/PEN/c", "/mnt/data/x", "/home/u/y", "/z"})
        plan.itens.push_back({p, 1, {}, false});
    EXPECT_EQ(app::drives_on_ssd(plan, volumes), std::vector<std::string>{"/"});
    volumes[1].ssd = true;
    // Each drive is listed once, in the order its first item appears. "/media/u/PEN/a" comes
    // before "/media/u/PENX/b", whose drive is "/".
    EXPECT_EQ(app::drives_on_ssd(plan, volumes), (std::vector<std::string>{"/media/u/PEN", "/"}));
    EXPECT_TRUE(app::drives_on_ssd(plan, {}).empty());
}
