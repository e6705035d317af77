// Where the program finds its resource folder: beside its bin folder in the build tree,
// under share/ where it is installed.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/resources.h"

TEST(ResourceFolder, BuildTreeThenInstalledPlaceFromTheProgramsFolder) {
    struct Case {
        const char* made;  // folders made under the root, blank-separated
        const char* found;
    } cases[] = {
        {"bin Resources", "Resources"},
        {"bin share/kalvendora", "share/kalvendora"},
        {"bin Resources share/kalvendora", "Resources"},
        {"bin", "Resources"},  // neither: the build tree's place, which messages then name
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        for (const QString& folder : QString(c.made).split(' ')) ASSERT_TRUE(QDir(root.path()).mkpath(folder));
        const std::string bin = root.filePath("bin").toStdString();
        EXPECT_EQ(plat::ResourceFolderOf(bin, "../share/kalvendora"), root.filePath(c.found).toStdString()) << c.made;
    }
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("bin"));
    ASSERT_TRUE(QDir(root.path()).mkpath("data/kalvendora"));
    EXPECT_EQ(plat::ResourceFolderOf(root.filePath("bin").toStdString(), "../data/kalvendora"),
              root.filePath("data/kalvendora").toStdString());
}
