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
    const std::string names[] = {"/d/a\xff", "/d/a\xfe", "/d/a\xef\xbf\xbd", "/d/A\xff"};
    for (std::size_t i = 0; i < std::size(names); ++i)
        for (std::size_t j = i + 1; j < std::size(names); ++j)
            EXPECT_NE(normalize_path(names[i]), normalize_path(names[j]));
    // In a Windows form the stray bytes stay and the rest still folds.
    EXPECT_EQ(normalize_path("C:\\A\xff\\B"), "c:/a\xff/b");
    EXPECT_NE(normalize_path("C:\\a\xff"), normalize_path("C:\\a\xfe"));
}

TEST(RootForms, DriveShareAndFileSystemRoots) {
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
    add_protected(list, std::string("C:\\Windows"), ProtectionKind::sistema, CoversContents::Yes);
    add_protected(list, "C:\\Users", ProtectionKind::pasta_pessoal, CoversContents::No);
    const std::string programs = "C:\\Program Files";
    add_protected(list, programs, ProtectionKind::programas, CoversContents::Yes);
    add_protected(list, "C:\\Program Files\\Velmora", ProtectionKind::proprio_programa, CoversContents::Yes);
    add_protected(list, "", ProtectionKind::sistema, CoversContents::Yes);  // adds nothing
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], (ProtectedEntry{"c:/windows", ProtectionKind::sistema, CoversContents::Yes}));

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
    std::vector<ProtectedEntry> list;
    add_protected(list, "/srv/a/b/c", ProtectionKind::pasta_pessoal, CoversContents::No);
    add_protected(list, "/srv/a/x", ProtectionKind::sistema, CoversContents::Yes);
    EXPECT_EQ(contained_protected("/srv/a", list), &list[0]);
    EXPECT_EQ(contained_protected("/srv/a/b", list), &list[0]);
    EXPECT_EQ(contained_protected("/srv/a/x", list), nullptr);  // the entry itself lies not below
    EXPECT_EQ(contained_protected("/srv/a/b/c/d", list), nullptr);
    EXPECT_EQ(contained_protected("/sr", list), nullptr);
}
