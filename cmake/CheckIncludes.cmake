# What the layers' include paths cannot hold (cmake/Layers.cmake gives each layer only the folders that it may
# include): no include climbs out of its folder with "..", the game includes no third-party header, which the
# system's include path would find, and a header that only the layers above include names nothing that its own layer
# may not, although their include paths would let it compile. Fails on each line that does. Run from the repository's
# root, with LAYER_INCLUDES the build's folder of the layers' include paths.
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

include(${CMAKE_CURRENT_LIST_DIR}/Folders.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/GameFolders.cmake)

# Each quoted include of the files in FOLDER, but for those in the folders after LAYER, which are layers of their own,
# must be found in the include path of LAYER.
function(stay_in_layer folder layer)
    file(GLOB_RECURSE files RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.h ${folder}/*.cpp)
    foreach(file ${files})
        lies_inside(below ${file} ${ARGN})
        if(below)
            continue()
        endif()
        file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line ${lines})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
            if(NOT EXISTS ${LAYER_INCLUDES}/${layer}/${included})
                message(SEND_ERROR "${file}: the layer ${layer} may not include \"${included}\"")
            endif()
        endforeach()
    endforeach()
endfunction()

if(NOT IS_DIRECTORY "${LAYER_INCLUDES}")
    message(FATAL_ERROR "LAYER_INCLUDES names no folder: '${LAYER_INCLUDES}'")
endif()
stay_in_layer(src/base base)
stay_in_layer(src/rules rules)
stay_in_layer(src/services services src/services/local)
stay_in_layer(src/services/local local_services)
stay_in_layer(src/engine engine)
stay_in_layer(src/server server)
stay_in_layer(src/game/framework framework)
list(TRANSFORM GAME_BELOW_SCREENS PREPEND src/game/ OUTPUT_VARIABLE below_screens)
foreach(folder ${below_screens})
    stay_in_layer(${folder} game_core)
endforeach()
stay_in_layer(src/game game src/game/framework ${below_screens})
stay_in_layer(src/app app)
