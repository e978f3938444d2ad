#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An element with its text and child elements. Attributes and comments are not kept.
struct XmlElement {
    std::string name;
    std::string text;
    std::vector<XmlElement> children;

    /// The element at a path of names below this one, such as "x3/y12", or null.
    const XmlElement* select(std::string_view path) const;

    /// Appends a child. The result is valid until the next child is added to this element.
    XmlElement& add(std::string child_name, std::string child_text = {});
};

struct XmlDocument {
    XmlElement root;

    /// Throws XmlError, naming `origin` and the line, if the text is not well-formed.
    static XmlDocument parse(std::string_view text, std::string_view origin);

    /// The element at a path that starts with the root's name, such as "root/x3/y12", or null.
    const XmlElement* select(std::string_view path) const;

    /// Indented UTF-8 behind a standalone declaration. `Folder::replace` puts it in a file.
    std::string to_string() const;
};

}  // namespace engine
