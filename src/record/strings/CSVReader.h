#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace murko {

/// Reads a comma-separated table whose first line holds the keys.
class CSVReader {
public:
    using Row = std::map<std::string, std::string, std::less<>>;

    /// A row for each further line of the resource, an empty line included. Commas between double quotes
    /// belong to their cell. A cell loses the quotes around it and its backslashes, and one that reads as a
    /// number is kept as that number prints: "007" becomes "7".
    static std::vector<Row> Read(std::string_view file);
    static std::vector<Row> Parse(std::string_view table);
};

}  // namespace murko
