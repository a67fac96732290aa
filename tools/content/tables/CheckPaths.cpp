// Checks that the pictures and templates that the tables name exist. Paths ignore letter case.
#include "base/files/Files.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "content/ContentBuild.h"
#include "content/tables/TableCheck.h"

#include <pugixml.hpp>

namespace {

// "art/ui/Panel.svg" gives "art/ui/panel".
std::string NameOf(std::string_view source) {
    return ToLower(Files::WithoutExtension(source));
}

// The folder in front makes a cell's value comparable with the names that the other overload
// gives: a picture cell "ui/Panel" becomes "art/ui/panel", just as the file "art/ui/Panel.svg"
// does.
std::string NameOf(const TableCheck::PathUse& use) {
    return (use.IsPicture ? "art/" : "templates/") + ToLower(use.Row[use.Column]);
}

// A file may hold several resources, each named within the file's folder by an attribute of its element.
void AddMembers(const ContentBuild& build, const std::string& source, const char* attribute,
                std::set<std::string>& names) {
    pugi::xml_document list;
    if (!list.load_file(build.SourcePath(source).c_str())) Fail("{0} is not well-formed XML", source);
    // Only the direct children of the root element count, and one without the attribute adds no
    // name.
    for (const pugi::xml_node& member : list.document_element().children()) {
        if (const pugi::xml_attribute name = member.attribute(attribute))
            names.insert(ToLower(Files::Join(Files::Folder(source), name.value())));
    }
}

std::set<std::string> ListResources(const ContentBuild& build) {
    std::set<std::string> names;
    for (const std::string& source : build.Sources("templates", ".xml")) {
        // A template file can be named by itself as well as through its members, while an XML file
        // under art, further down, counts only through its members.
        names.insert(NameOf(source));
        AddMembers(build, source, "path", names);
    }
    for (const std::string& source : build.Sources("art", ".svg"))
        names.insert(NameOf(source));
    for (const std::string& source : build.Sources("art", ".xml"))
        AddMembers(build, source, "name", names);
    return names;
}

} // namespace

void CheckPaths(const TableCheck& check) {
    const std::set<std::string> resources = ListResources(check.Build);
    std::set<std::string> reported;
    for (const TableCheck::PathUse& use : check.Paths) {
        const std::string name = NameOf(use);
        // The insert is reached only for a name that is missing, so each missing name is reported
        // once, at the first cell that uses it, however many other cells share it.
        if (resources.contains(name) || !reported.insert(name).second) continue;
        check.Error(use.TableName, use.Row, use.Column, Format("there is no {0}", name));
    }
}
