/*
 * Reads a page of the built content in full, then shortens, overwrites and removes a copy of it,
 * expecting a std::runtime_error each time.
 */
#include "platform/gles/page_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/base/build_settings.h"

namespace platform {
namespace {

// Reads the pixels of each level, not just what the constructor needs, so a missing end is
// noticed. Sides halve per level: a 1024 by 512 page has 256 by 128 pixels at level 2.
void read_all(const std::string& path) {
    PageFile page(path);
    for (int level = 0; level < page.levels(); ++level)
        page.next_pixels((page.size().x >> level) * (page.size().y >> level));
}

TEST(PageFile, OneThatIsCutShortForeignOrMissingIsRefused) {
    // The process id keeps tests running side by side from damaging each other's copy.
    const std::string copy = testing::TempDir() + "murko_page_" + std::to_string(getpid());
    std::filesystem::copy_file(engine::build_settings().cooked_dir + "/atlas/common_0.page", copy);
    EXPECT_NO_THROW(read_all(copy));
    std::filesystem::resize_file(copy, std::filesystem::file_size(copy) - 100);
    EXPECT_THROW(read_all(copy), std::runtime_error);
    // Opening the stream empties the file, and the temporary closes it at the end of the
    // statement, so just this text is left.
    std::ofstream(copy) << "no picture at all";
    EXPECT_THROW(read_all(copy), std::runtime_error);
    std::filesystem::remove(copy);
    EXPECT_THROW(read_all(copy), std::runtime_error);
}

}  // namespace
}  // namespace platform
