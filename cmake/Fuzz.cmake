# The fuzz targets of tests/fuzz, one program to a reader of outside bytes (docs/fuzzing.md). The preset "fuzz" turns
# them on and gives every layer libFuzzer's coverage and both sanitizers.
option(LUMENTALE_FUZZ "Build the fuzz targets of tests/fuzz" OFF)
if(NOT LUMENTALE_FUZZ)
    return()
endif()

add_custom_target(fuzzers)

function(add_fuzzer name)
    add_program(fuzz_${name} SOURCES tests/fuzz/Fuzz${name}.cpp ${ARGN})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers fuzz_${name})
endfunction()

add_fuzzer(Json USES base)
add_fuzzer(Format USES base)
add_fuzzer(Settings USES base)
add_fuzzer(Csv USES rules)
add_fuzzer(RichText USES engine)
add_fuzzer(SaveFile SOURCES src/game/framework/data/JData.cpp src/game/framework/data/Json.cpp
    src/game/framework/data/JSecurity.cpp src/game/framework/Singleton.cpp USES engine)
add_fuzzer(Server USES server)
# The chat's announcements need the game's tables and texts, so this one links the whole game and the test fixture.
add_fuzzer(Chat WITH_CONTENT SOURCES tests/game/GameTest.cpp tests/engine/EngineTest.cpp USES ${WHOLE_GAME} GTest::gtest)
add_fuzzer(Reply WITH_CONTENT SOURCES tests/game/player/PlayerTest.cpp tests/game/GameTest.cpp tests/engine/EngineTest.cpp
    USES ${WHOLE_GAME} GTest::gtest)
