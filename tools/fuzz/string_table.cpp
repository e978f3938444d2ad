// Any bytes as the string table, and each of its texts as a pattern that is filled in.
#include "engine/base/strings.h"
#include "fuzz.h"
#include "record/strings/CSVReader.h"

void fuzz::try_input(std::string_view bytes) {
    bare_application();
    for (const murko::CSVReader::Row& row : murko::CSVReader::Parse(bytes)) {
        for (const auto& [key, text] : row) {
            require(text.find_first_of("\r\n\\") == text.npos, "a cell holds no line end and no backslash");
            engine::format(text, 7, -0.25f, key);
        }
    }
}
