/*
 * Checks how the CSV reader turns a table into rows keyed by the header's names.
 */
#include <gtest/gtest.h>

#include "record/strings/CSVReader.h"

namespace murko {
namespace {

// A header alone gives no rows, and an empty line gives one with an empty first cell. Short rows
// lack the later keys, and surplus fields are dropped. Plain numbers are rewritten, as 007 to 7,
// while 5% stays.
TEST(CSVReader, SplitsLinesAndFieldsAndTidiesCells) {
    const struct {
        const char* table;
        std::vector<CSVReader::Row> rows;
    } cases[] = {
        {"", {}},
        {"a,b", {}},
        {"a\r\nw\n\rx\ry\n\nz", {{{"a", "w"}}, {{"a", "x"}}, {{"a", "y"}}, {{"a", ""}}, {{"a", "z"}}}},
        {"a,b\nx\nx,y,z", {{{"a", "x"}}, {{"a", "x"}, {"b", "y"}}}},
        {"a,b\n\"one, two\",\"\"c\\d\"\"", {{{"a", "one, two"}, {"b", "cd"}}}},
        {"a,b,c,d,e\n007,+5,1.50,5%,Infinity",
         {{{"a", "7"}, {"b", "5"}, {"c", "1.5"}, {"d", "5%"}, {"e", "Infinity"}}}},
    };
    for (const auto& c : cases) EXPECT_EQ(CSVReader::Parse(c.table), c.rows) << c.table;
}

}  // namespace
}  // namespace murko
