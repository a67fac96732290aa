#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// An error in a content file. Its message begins with the file and line.
class MarkupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An XML element that remembers where it was written. Text between the tags becomes the attribute "text".
struct Markup {
    struct Attribute {
        std::string Name, Value;
    };

    static Markup Parse(std::string_view xml, std::string_view fileName);

    const std::string* Find(std::string_view attribute) const;
    const std::string& Require(std::string_view attribute) const;
    bool IsCapitalised() const { return Tag[0] >= 'A' && Tag[0] <= 'Z'; }
    [[noreturn]] void Fail(std::string_view problem) const;

    // Runs `work`, giving whatever it throws this element's place unless it already has one.
    template <class Work>
    void Blame(std::string_view subject, Work work) const {
        try {
            work();
        } catch (const MarkupError&) {
            throw;
        } catch (const std::exception& error) {
            Fail(std::string(subject) + ": " + error.what());
        }
    }

    std::string Tag;
    std::vector<Attribute> Attributes;
    std::vector<Markup> Children;
    std::string File;
    int Line = 0;
};
