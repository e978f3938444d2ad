/*
 * Reads XML text into a plain tree of elements and writes such a tree back, leaving the syntax to
 * pugixml. Parsing copies names and texts out of pugixml's document, so the tree does not depend
 * on it afterwards. Paths are followed one name at a time: the document checks the root's name and
 * hands the rest to the elements.
 */
#include "engine/content/xml.h"

#include <algorithm>
#include <pugixml.hpp>

namespace engine {

namespace {

constexpr int max_depth = 64;

[[noreturn]] void fail(std::string_view text, std::ptrdiff_t offset, std::string_view origin,
                       const char* problem) {
    const auto line = 1 + std::ranges::count(text.substr(0, static_cast<std::size_t>(offset)), '\n');
    throw XmlError(std::string(origin) + ":" + std::to_string(line) + ": " + problem);
}

struct Reader {
    std::string_view text;
    std::string_view origin;

    // The root is read at depth 1, so 64 levels pass and the 65th throws, which bounds the
    // recursion.
    XmlElement read(pugi::xml_node node, int depth) const {
        if (depth > max_depth) fail(text, node.offset_debug(), origin, "Elements are nested too deeply");
        // pugixml gives the first run of text: an element holding "x", a child and then "y" keeps
        // just "x".
        XmlElement element{node.name(), node.text().get(), {}};
        for (const pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element) element.children.push_back(read(child, depth + 1));
        return element;
    }
};

void write(const XmlElement& element, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    if (!element.text.empty()) node.text().set(element.text.c_str());
    for (const XmlElement& child : element.children) write(child, node);
}

struct StringWriter final : pugi::xml_writer {
    std::string text;
    void write(const void* data, std::size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
};

}  // namespace

// Follows the first child of each name without turning back: if the first of two "x3" has no
// "y12", "x3/y12" gives null even when the second has one.
const XmlElement* XmlElement::select(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(children, path.substr(0, slash), &XmlElement::name);
    if (child == children.end()) return nullptr;
    return slash == std::string_view::npos ? &*child : child->select(path.substr(slash + 1));
}

XmlElement& XmlElement::add(std::string child_name, std::string child_text) {
    children.push_back({std::move(child_name), std::move(child_text), {}});
    return children.back();
}

XmlDocument XmlDocument::parse(std::string_view text, std::string_view origin) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    // Input without a root element fails here too, so the read below has a node to start from.
    if (!result) fail(text, result.offset, origin, result.description());
    return {Reader{text, origin}.read(document.document_element(), 1)};
}

const XmlElement* XmlDocument::select(std::string_view path) const {
    const std::size_t slash = path.find('/');
    if (path.substr(0, slash) != root.name) return nullptr;
    return slash == std::string_view::npos ? &root : root.select(path.substr(slash + 1));
}

std::string XmlDocument::to_string() const {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    declaration.append_attribute("standalone") = "yes";
    write(root, document);
    StringWriter writer;
    document.save(writer, "  ");
    // Without the move the text would be copied, as it is a member of a local and not a local
    // itself.
    return std::move(writer.text);
}

}  // namespace engine
