// Checks that the pictures and templates that the tables name exist. Paths ignore letter case.
#include "base/Files.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "content/ContentBuild.h"
#include "content/tables/TableCheck.h"

#include <pugixml.hpp>

namespace {

// "art/ui/Panel.svg" gives "art/ui/panel".
std::string NameOf(std::string_view source) {
    return ToLower(Files::WithoutExtension(source));
}

std::string NameOf(const TableCheck::PathUse& use) {
    return (use.IsPicture ? "art/" : "templates/") + ToLower(use.Row[use.Column]);
}

std::string FolderOf(const TableCheck::PathUse& use) {
    return ToLower(Files::Folder(use.Row[use.Column]));
}

std::set<std::string> ListResources(const ContentBuild& build) {
    std::set<std::string> names;
    for (const std::string& source : build.Sources("templates", ".xml"))
        names.insert(NameOf(source));
    for (const std::string& source : build.Sources("art", ".svg"))
        names.insert(NameOf(source));
    for (const std::string& source : build.Sources("art", ".xml")) {
        pugi::xml_document list;
        if (!list.load_file(build.SourcePath(source).c_str())) Fail("{0} is not well-formed XML", source);
        for (const pugi::xml_node& picture : list.document_element().children("svg"))
            names.insert(ToLower(Files::Join(Files::Folder(source), picture.attribute("name").value())));
    }
    return names;
}

std::set<std::string> FoldersToCheck(const TableCheck& check, const std::set<std::string>& resources) {
    std::set<std::string> folders;
    for (const TableCheck::PathUse& use : check.Paths) {
        if (resources.contains(NameOf(use))) folders.insert(FolderOf(use));
    }
    for (const std::string& folder : check.ReadLines("unfinished.txt"))
        folders.erase(ToLower(folder));
    return folders;
}

} // namespace

void CheckPaths(const TableCheck& check) {
    const std::set<std::string> resources = ListResources(check.Build);
    const std::set<std::string> folders = FoldersToCheck(check, resources);
    std::set<std::string> reported;
    for (const TableCheck::PathUse& use : check.Paths) {
        const std::string name = NameOf(use);
        if (!folders.contains(FolderOf(use)) || resources.contains(name) || !reported.insert(name).second) continue;
        check.Error(use.TableName, use.Row, use.Column,
                    Format("there is no {0} (a folder in progress belongs in tables/unfinished.txt)", name));
    }
}
