# What the layers' include paths cannot hold (cmake/Layers.cmake gives each layer only the folders that it may
# include): no include climbs out of its folder with "..", and the game includes no third-party header, which the
# system's include path would find. Fails on each line that does. Run from the repository's root.
function(forbid folder pattern)
    file(GLOB_RECURSE files ${folder}/*.h ${folder}/*.cpp)
    foreach(file ${files})
        file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](${pattern})")
        if(lines)
            message(SEND_ERROR "${file}: ${lines}")
        endif()
    endforeach()
endfunction()

forbid(src "\\.\\./|[^>\"]*/\\.\\./")
forbid(src/game "SDL|box2d|sqlite3|openssl|nlohmann|pugixml|pcre2")
