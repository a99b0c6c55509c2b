#include <gtest/gtest.h>

#include "apagamento/protecao.hpp"

using namespace apagamento;

TEST(NormalizePath, WindowsFormsFoldCaseAndSeparators) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Windows\\", "c:/windows"},
        {"\\\\?\\C:\\", "c:/"},
        {"\\\\?\\UNC\\Server\\Share\\", "//server/share"},
        {"D:", "d:"},
        {"c:\\", "c:/"},
        {"C:/A/", "c:/a"},
        {"\\\\?\\C:\\A", "c:/a"},
        {"\\\\?\\unc\\x", "unc/x"},                 // "UNC" only in capitals
        {"\\\\Server\\Share\\Pasta", "//server/share/pasta"},
        {"C:\\ÁRVORE\\Ärger\\İ", "c:/árvore/ärger/i\u0307"},  // full mapping, not ASCII only
        {"C:\\\u039f\u0394\u039f\u03a3", "c:/\u03bf\u03b4\u03bf\u03c2"},  // final sigma
        {"\\", "/"},
        {"\\\\", "/"},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(normalize_path(in), want) << in;
}

TEST(NormalizePath, NativeFormsKeepCaseAndCollapseSlashes) {
    // Native forms resolve nothing: ".." stays, and so does a backslash.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/Ana/A.txt", "/home/Ana/A.txt"},
        {"/tmp//x///", "/tmp/x"},
        {"//usr", "/usr"},
        {"/", "/"},
        {"//", "/"},
        {"a/", "a"},
        {"", ""},
        {"docs\\x", "docs\\x"},  // a backslash inside a Linux name is part of the name
        {"/tmp/../etc", "/tmp/../etc"},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(normalize_path(in), want) << in;
}

TEST(NormalizePath, NamesThatAreNotUtf8NeverShareAForm) {
    // Replacing stray bytes with U+FFFD would give a\xff, a\xfe and the real a\xef\xbf\xbd one
    // form, letting one name stand for another.
    const std::string names[] = {"/d/a\xff", "/d/a\xfe", "/d/a\xef\xbf\xbd", "/d/A\xff"};
    for (std::size_t i = 0; i < std::size(names); ++i)
        for (std::size_t j = i + 1; j < std::size(names); ++j)
            EXPECT_NE(normalize_path(names[i]), normalize_path(names[j]));
    // In a Windows form the stray bytes stay and the rest still folds.
    EXPECT_EQ(normalize_path("C:\\A\xff\\B"), "c:/a\xff/b");
    EXPECT_NE(normalize_path("C:\\a\xff"), normalize_path("C:\\a\xfe"));
}

TEST(RootForms, DriveShareAndFileSystemRoots) {
    // The inputs are already normalised forms. A drive is one letter then ":", so "cc:" is not a
    // root. Anything up to a share counts as a root, as does an empty form.
    const std::pair<const char*, bool> cases[] = {
        {"", true},           {"/", true},
        {"c:", true},         {"c:/", true},
        {"//server", true},   {"//server/share", true},
        {"//./c:", true},     {"//a//b", true},
        {"//server/share/folder", false},
        {"c:/x", false},      {"/tmp", false},
        {"cc:", false},
    };
    for (const auto& [form, root] : cases) EXPECT_EQ(is_root_form(form), root) << form;
}

TEST(ProtectedMatch, CoveringNonCoveringAndFirstEntryWins) {
    std::vector<ProtectedEntry> list;
    // add_protected normalises the path and appends in call order, and an empty path adds no
    // entry.
    add_protected(list, std::string("C:\\Windows"), ProtectionKind::sistema, CoversContents::Yes);
    add_protected(list, "C:\\Users", ProtectionKind::pasta_pessoal, CoversContents::No);
    const std::string programs = "C:\\Program Files";
    add_protected(list, programs, ProtectionKind::programas, CoversContents::Yes);
    add_protected(list, "C:\\Program Files\\Velmora", ProtectionKind::proprio_programa, CoversContents::Yes);
    add_protected(list, "", ProtectionKind::sistema, CoversContents::Yes);  // adds nothing
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], (ProtectedEntry{"c:/windows", ProtectionKind::sistema, CoversContents::Yes}));

    // The first entry in list order that matches wins. A covering entry matches itself and
    // anything below it at a "/" boundary, so "windows2" is not matched. A non-covering entry
    // matches only itself. The Velmora folder therefore reports the earlier Program Files entry.
    const std::pair<const char*, const ProtectedEntry*> cases[] = {
        {"c:/windows", &list[0]},
        {"c:/windows/system32/x.dll", &list[0]},
        {"c:/windows2/x", nullptr},
        {"c:/users", &list[1]},
        {"c:/users/x.txt", nullptr},
        {"c:/program files/velmora/app.exe", &list[2]},
        {"c:/program files/velmora", &list[2]},
    };
    for (const auto& [form, want] : cases) EXPECT_EQ(protected_match(form, list), want) << form;

    // An entry ending in "/" covers everything below it.
    const std::vector<ProtectedEntry> root{{"c:/", ProtectionKind::sistema, CoversContents::Yes}};
    EXPECT_NE(protected_match("c:/x", root), nullptr);
}

TEST(ContainedProtected, AnyDepthBelowTheFolderWhateverItCovers) {
    // contained_protected finds an entry lying strictly below the folder, at any depth and
    // whatever it covers. An entry equal to the folder is not reported, and "/sr" does not contain
    // "/srv/...".
    std::vector<ProtectedEntry> list;
    add_protected(list, "/srv/a/b/c", ProtectionKind::pasta_pessoal, CoversContents::No);
    add_protected(list, "/srv/a/x", ProtectionKind::sistema, CoversContents::Yes);
    EXPECT_EQ(contained_protected("/srv/a", list), &list[0]);
    EXPECT_EQ(contained_protected("/srv/a/b", list), &list[0]);
    EXPECT_EQ(contained_protected("/srv/a/x", list), nullptr);  // the entry itself lies not below
    EXPECT_EQ(contained_protected("/srv/a/b/c/d", list), nullptr);
    EXPECT_EQ(contained_protected("/sr", list), nullptr);
}

// Every path a mount table shows an item at: its file system and its path inside it, through
// each mount of that file system.
TEST(MountedNames, EveryMountOfTheSameFileSystemNamesTheItem) {
    // Mounts with the same major and minor are one file system, and root is the folder of that
    // file system shown at mount_point.
    const auto mount = [](std::uint32_t minor, const char* root, const char* point) {
        plataforma::MountEntry m;
        m.major = 8;
        m.minor = minor;
        m.root = root;
        m.mount_point = point;
        return m;
    };
    const std::vector<plataforma::MountEntry> mounts = {
        mount(1, "/", "/"),
        mount(2, "/", "/home"),
        mount(1, "/usr/share/doc", "/t/x/doc"),         // a bind of a system subfolder
        mount(2, "/ana/dados", "/srv/dados"),          // a bind of a user's folder
        mount(1, "/var/lib", "/t/lib"),
        mount(3, "/", "/t/lib/outro"),                 // another drive over a folder of the bind
        mount(2, "/ana/Trash/files", "/home/ana/x y"),  // points with spaces are decoded already
    };
    struct Case {
        const char* path;
        std::vector<std::string> names;
        std::vector<std::string> shown_below;
    };
    // Worked example: "/t/x/doc/adduser" sits on device 8:1 at "/usr/share/doc/adduser" inside it,
    // and the mount of 8:1 at "/" shows that as "/usr/share/doc/adduser". shown_below lists other
    // mount points whose root lies inside the item's own path on the same file system. For "/"
    // these are "/t/x/doc" and "/t/lib", but not "/home", which is another device.
    const Case cases[] = {
        {"/t/x/doc/adduser", {"/t/x/doc/adduser", "/usr/share/doc/adduser"}, {}},
        {"/t/x/doc", {"/t/x/doc", "/usr/share/doc"}, {}},
        {"/usr/share", {"/usr/share"}, {"/t/x/doc"}},
        {"/", {"/"}, {"/t/x/doc", "/t/lib"}},
        {"/t/lib/dpkg/status", {"/t/lib/dpkg/status", "/var/lib/dpkg/status"}, {}},
        {"/t/lib/outro/f", {"/t/lib/outro/f"}, {}},
        {"/home/ana", {"/home/ana"}, {"/srv/dados", "/home/ana/x y"}},
        {"/srv/dados/a", {"/srv/dados/a", "/home/ana/dados/a"}, {}},
        {"/home/ana/dados-velhos", {"/home/ana/dados-velhos"}, {}},  // a name that only begins alike
        {"/home/ana/x y/lixo", {"/home/ana/x y/lixo", "/home/ana/Trash/files/lixo"}, {}},
    };
    for (const Case& c : cases) {
        const MountedNames got = mounted_names(c.path, mounts);
        EXPECT_EQ(got.names, c.names) << c.path;
        EXPECT_EQ(got.shown_below, c.shown_below) << c.path;
    }
    // With an empty table the path is its only name.
    EXPECT_EQ(mounted_names("/x", {}).names, std::vector<std::string>{"/x"});
}
