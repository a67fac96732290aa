if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Lumentale needs clang 19 or later (g++ 12 miscompiles our coroutines). ./run sets it up.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Paths relative to the checkout let several checkouts share one compiler cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=include_file_mtime,include_file_ctime ${CCACHE})
endif()
# The compiler's own linker, which is quick. (mold 1.10 could leave a page unmapped at the start of a binary's
# relocated read-only data, depending on the binary's exact size, and the loader then refused to start it: "cannot
# apply additional memory protection after relocation".)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-prog-name=ld.lld OUTPUT_VARIABLE LLD OUTPUT_STRIP_TRAILING_WHITESPACE)
if(IS_ABSOLUTE "${LLD}" AND EXISTS "${LLD}")
    add_link_options(-fuse-ld=lld)
endif()

# What the compiler writes of a source's path (__FILE__ in a failing test's message, the debug lines) is relative to the
# checkout, so that an object that the cache holds names no other checkout's files.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=)

# The same inputs give the same numbers on every machine, and the standard library checks itself.
add_compile_options(-ffp-contract=off -fwrapv)
add_compile_definitions(_GLIBCXX_ASSERTIONS)

add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers
    -Wno-invalid-offsetof         # field tables take offsets in classes with virtual functions
    -Wno-deprecated-declarations) # libstdc++ 12's std::stable_sort
