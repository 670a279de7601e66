#pragma once

#include <map>
#include <string>
#include <vector>

namespace Content {

// An XML element, or a run of text when it has no tag. Entities are passed through untouched.
struct Node {
    std::string Tag;
    std::string Text;
    std::map<std::string, std::string> Attributes;
    std::vector<Node> Children;
    int Line = 0;

    // The attribute's value; throws when it is missing.
    const std::string& Required(const std::string& name) const;
};

// Reads the root element. Comments and declarations are dropped; a fault throws with `file_name` and its line.
Node ParseMarkup(std::string_view text, const std::string& file_name);

std::string WriteMarkup(const Node& node);

}  // namespace Content
