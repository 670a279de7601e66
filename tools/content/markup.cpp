/*
 * Turns XML text into a tree of nodes and back. The parser eats its view of the text from the
 * front: Accept and Expect remove fixed tokens, while Take removes everything else and counts its
 * lines for error messages. Element and Child call each other, so nesting in the text becomes
 * nesting of calls. Attribute values and text are not decoded, which lets WriteMarkup put them
 * back as they were.
 */
#include "markup.h"

#include <algorithm>

#include "support.h"

namespace Content {
namespace {

// Recursive-descent reader for the plain XML that drawings are written in.
class Parser {
public:
    Parser(std::string_view text, const std::string& file_name) : rest_(text), file_name_(file_name) {}

    Node Document() {
        SkipFiller();
        Node root = Element();
        SkipFiller();
        if (!rest_.empty()) Fail("text after the root element");
        return root;
    }

private:
    Node Element() {
        Node node;
        node.Line = line_;
        Expect("<");
        node.Tag = Name();
        for (SkipSpace(); !Accept(">"); SkipSpace()) {
            if (Accept("/>")) return node;
            Attribute(node);
        }
        while (!Accept("</")) Child(node);
        if (Name() != node.Tag) Fail("<" + node.Tag + "> of line " + std::to_string(node.Line) + " is not closed");
        Expect(">");
        return node;
    }

    void Attribute(Node& node) {
        const std::string name = Name();
        Expect("=\"");
        if (!node.Attributes.emplace(name, Until("\"")).second) Fail("attribute " + name + " is given twice");
    }

    void Child(Node& parent) {
        // The end of the text must be caught before `front()` is read; reaching it here means that
        // the parent was never closed.
        if (rest_.empty()) Fail("<" + parent.Tag + "> of line " + std::to_string(parent.Line) + " is not closed");
        if (Accept("<!--")) {
            Until("-->");
        } else if (rest_.front() == '<') {
            parent.Children.push_back(Element());
        } else {
            Node text;
            text.Line = line_;
            text.Text = Take(rest_.find('<'));
            // A run of white space alone is dropped, but a run with other characters keeps the
            // space around them.
            if (text.Text.find_first_not_of(kSpace) != std::string::npos) parent.Children.push_back(std::move(text));
        }
    }

    void SkipFiller() {
        for (SkipSpace(); rest_.starts_with("<!--") || rest_.starts_with("<?"); SkipSpace()) {
            Until(rest_[1] == '?' ? "?>" : "-->");
        }
    }

    void SkipSpace() { Take(rest_.find_first_not_of(kSpace)); }

    std::string Name() {
        std::string name = Take(rest_.find_first_of(" \t\r\n=<>/\""));
        if (name.empty()) Fail("expected a name");
        return name;
    }

    // When `end` is missing, find returns npos, Take swallows the rest and Expect then fails with
    // the last line's number.
    std::string Until(std::string_view end) {
        std::string text = Take(rest_.find(end));
        Expect(end);
        return text;
    }

    std::string Take(size_t length) {
        std::string text(rest_.substr(0, length));
        rest_.remove_prefix(text.size());
        line_ += static_cast<int>(std::ranges::count(text, '\n'));
        return text;
    }

    // Tokens must not hold a line break, because only Take counts lines.
    bool Accept(std::string_view token) {
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    void Expect(std::string_view token) {
        if (!Accept(token)) Fail("expected " + std::string(token));
    }

    [[noreturn]] void Fail(const std::string& reason) const {
        throw Error(file_name_ + ":" + std::to_string(line_) + ": " + reason);
    }

    static constexpr std::string_view kSpace = " \t\r\n";

    std::string_view rest_;
    // Like the view above, this refers to the caller's data, which must outlive the parser, as it
    // does in ParseMarkup's single expression.
    const std::string& file_name_;
    int line_ = 1;
};

}  // namespace

const std::string& Node::Required(const std::string& name) const {
    const auto found = Attributes.find(name);
    if (found == Attributes.end()) throw Error("<" + Tag + "> needs the attribute " + name);
    return found->second;
}

Node ParseMarkup(std::string_view text, const std::string& file_name) { return Parser(text, file_name).Document(); }

// Attributes come out sorted by name because they live in a map, so reordering them in a source
// leaves the text unchanged. An element without children still gets a closing tag.
std::string WriteMarkup(const Node& node) {
    if (node.Tag.empty()) return node.Text;
    std::string text = "<" + node.Tag;
    for (const auto& [name, value] : node.Attributes) text += " " + name + "=\"" + value + "\"";
    text += ">";
    for (const Node& child : node.Children) text += WriteMarkup(child);
    return text + "</" + node.Tag + ">";
}

}  // namespace Content
