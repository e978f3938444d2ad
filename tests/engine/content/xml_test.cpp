/*
 * Writes an XML tree as text, reads it back by paths that begin with the root's own name, and
 * checks that errors start with file and line.
 */
#include "engine/content/xml.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Xml, WrittenDocumentsAreFoundAgainByPath) {
    XmlDocument written{{"root"}};
    written.root.add("x1").add("y0").add("code", "3");
    // The name x10 begins with x1, so a lookup that compared just the beginnings could mix them
    // up. The text "<&>" must survive escaping and parsing.
    written.root.add("x10").add("y0").add("code", "<&>");
    const std::string text = written.to_string();
    EXPECT_THAT(text, StartsWith(R"(<?xml version="1.0" encoding="utf-8" standalone="yes"?>)"));

    const XmlDocument read = XmlDocument::parse(text, "map.xml");
    EXPECT_EQ(read.select("root/x1/y0")->select("code")->text, "3");
    EXPECT_EQ(read.select("root/x10/y0/code")->text, "<&>");
    for (const char* absent : {"", "x1", "root/x2", "root/x1/y0/code/more"})
        EXPECT_EQ(read.select(absent), nullptr) << absent;
}

TEST(Xml, BadTextNamesFileAndLine) {
    std::string deep;
    // Well-formed but nested 100000 deep: it must end in an XmlError, not in an exhausted stack.
    for (int i = 0; i < 100000; ++i) deep += "<a>";
    for (int i = 0; i < 100000; ++i) deep += "</a>";
    const struct {
        std::string text;
        const char* place;
    } cases[] = {{"", "map.xml:1:"}, {"<a>\n<b>\n</a>", "map.xml:3:"}, {deep, "map.xml:1:"}};
    for (const auto& c : cases)
        EXPECT_THAT([&] { XmlDocument::parse(c.text, "map.xml"); },
                    ThrowsMessage<XmlError>(StartsWith(c.place)));
}

}  // namespace
}  // namespace engine
