enable_testing()
set(HEADLESS SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
    LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/leaks.supp:print_suppressions=0 UBSAN_OPTIONS=print_stacktrace=1)

# ctest starts the tests of the highest COST first, and those without one in the order made, so a long test made last
# would end the run alone. A cost is about the seconds that the test takes in a release run; only the long ones have
# one. ctest keeps the times of the last run in the build folder and goes by them once it has them.
#
# The sanitizers slow a test program several times over, so under them each program is run in three times the shards.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
    set(SHARDS_EACH 3)
else()
    set(SHARDS_EACH 1)
endif()

# One program a layer, run in SHARDS processes so that the cores share the work; COST is the whole program's.
function(add_test_program name shards)
    cmake_parse_arguments(PARSE_ARGV 2 TEST "" "COST" "")
    add_program(${name} ${TEST_UNPARSED_ARGUMENTS} GTest::gmock GTest::gtest_main)
    if(NOT TARGET ${name})
        return()
    endif()
    math(EXPR shards "${shards} * ${SHARDS_EACH}")
    if(NOT TEST_COST)
        set(TEST_COST 0)
    endif()
    math(EXPR cost "${TEST_COST} / ${shards}")
    foreach(number RANGE 1 ${shards})
        math(EXPR index "${number} - 1")
        add_test(NAME ${name}.${number} COMMAND ${name} --gtest_brief=1)
        set_tests_properties(${name}.${number} PROPERTIES TIMEOUT 1200 COST ${cost}
            ENVIRONMENT "${HEADLESS};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
    endforeach()
endfunction()

add_test_program(base_tests 1 FOLDER tests/base USES base)
add_test_program(tool_tests 1 FOLDER tests/tools
    SOURCES tools/content/sound/Score.cpp tools/content/sound/Synth.cpp tools/lengths/FunctionLengths.cpp USES base)
add_test_program(engine_tests 2 COST 2 WITH_CONTENT FOLDER tests/engine USES engine)
add_test_program(server_tests 4 COST 4 WITH_CONTENT FOLDER tests/rules tests/services tests/server USES local_services
    server SQLite::SQLite3)
add_test_program(game_tests 8 COST 125 WITH_CONTENT FOLDER tests/game tests/app tests/content
    SOURCES tests/engine/EngineTest.cpp tools/translate/SourceTexts.cpp tools/translate/TranslationReport.cpp
    USES ${WHOLE_GAME} pugixml::pugixml)

# Every driver script is a test. Its screenshots land in the build folder's shots/.
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests/play tests/play/*.play)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/shots)
list(FILTER scripts EXCLUDE REGEX "^tour/")
foreach(script ${scripts})
    add_test(NAME ${script} COMMAND drive ${CMAKE_SOURCE_DIR}/tests/play/${script} WORKING_DIRECTORY shots)
    set_tests_properties(${script} PROPERTIES TIMEOUT 1200 ENVIRONMENT "${HEADLESS}")
endforeach()

# The screen tour plays each of its scripts in both languages at 16:9, 4:3 and 21:9, and at the smallest window and at
# 4K, a test each, and checks every screen's layout; its pictures are named for the language and the size.
file(GLOB tour CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests/play tests/play/tour/*.play)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/shots/tour)
foreach(script ${tour})
    foreach(language en ko)
        foreach(size 1280x720 960x720 1680x720 320x180 3840x2160)
            add_test(NAME ${script}.${language}.${size} COMMAND drive ${CMAKE_SOURCE_DIR}/tests/play/${script}
                --lang ${language} --size ${size} WORKING_DIRECTORY shots/tour)
            set_tests_properties(${script}.${language}.${size} PROPERTIES TIMEOUT 600 COST 4 ENVIRONMENT "${HEADLESS}")
        endforeach()
    endforeach()
endforeach()

# The hurried monkey on two more seeds than its script's own.
foreach(seed 2 3)
    add_test(NAME monkey_bursts.play.seed${seed} COMMAND drive --seed ${seed} ${CMAKE_SOURCE_DIR}/tests/play/monkey_bursts.play
        WORKING_DIRECTORY shots)
    set_tests_properties(monkey_bursts.play.seed${seed} PROPERTIES TIMEOUT 1200 ENVIRONMENT "${HEADLESS}")
endforeach()

add_test(NAME includes_point_one_way COMMAND ${CMAKE_COMMAND} -DLAYER_INCLUDES=${CMAKE_BINARY_DIR}/include -P cmake/CheckIncludes.cmake
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})

add_test(NAME driver_fails_when_it_should COMMAND ${CMAKE_SOURCE_DIR}/tests/play/driver_failures.sh $<TARGET_FILE:drive>)
set_tests_properties(driver_fails_when_it_should PROPERTIES ENVIRONMENT "${HEADLESS}")

add_test(NAME bad_tables_are_refused COMMAND ${CMAKE_SOURCE_DIR}/tests/content/table_failures.sh $<TARGET_FILE:content_builder>)
add_test(NAME missing_uses_are_refused COMMAND ${CMAKE_SOURCE_DIR}/tests/content/use_failures.sh $<TARGET_FILE:content_builder>)
set_tests_properties(missing_uses_are_refused PROPERTIES COST 6)

# The game outlives kills at random moments of play, lost replies, and damaged local files.
add_test(NAME kills_lose_nothing COMMAND ${CMAKE_SOURCE_DIR}/tests/play/endure/kill_runs.sh $<TARGET_FILE:drive> 8 1)
add_test(NAME damaged_files_are_survived COMMAND ${CMAKE_SOURCE_DIR}/tests/play/endure/damaged_files.sh $<TARGET_FILE:drive>
    WORKING_DIRECTORY shots)
set_tests_properties(kills_lose_nothing damaged_files_are_survived PROPERTIES TIMEOUT 600 ENVIRONMENT "${HEADLESS}")
set_tests_properties(kills_lose_nothing PROPERTIES COST 64)
# Kills among random play across the screens and the other battle modes.
add_test(NAME kills_in_random_play_lose_nothing COMMAND ${CMAKE_SOURCE_DIR}/tests/play/endure/kill_runs.sh
    $<TARGET_FILE:drive> --monkey --modes 8 2)
set_tests_properties(kills_in_random_play_lose_nothing PROPERTIES TIMEOUT 600 COST 50 ENVIRONMENT "${HEADLESS}")
set_tests_properties(damaged_files_are_survived PROPERTIES COST 22)
# Seed 11 corners the hero beside two foes that strike in melee, where only standing still to shoot ends the wave.
add_test(NAME lost_replies_cost_nothing
         COMMAND ${CMAKE_SOURCE_DIR}/tests/play/endure/lost_replies_match.sh $<TARGET_FILE:drive> 5 11)
set_tests_properties(lost_replies_cost_nothing PROPERTIES TIMEOUT 600 ENVIRONMENT "${HEADLESS}")
add_test(NAME lost_replies_of_a_revival_cost_nothing
         COMMAND ${CMAKE_SOURCE_DIR}/tests/play/endure/lost_replies_match.sh $<TARGET_FILE:drive> --revive 3)
set_tests_properties(lost_replies_of_a_revival_cost_nothing PROPERTIES TIMEOUT 600 ENVIRONMENT "${HEADLESS}")
set_tests_properties(lost_replies_cost_nothing lost_replies_of_a_revival_cost_nothing PROPERTIES COST 7)
add_test(NAME full_disk_corrupts_nothing COMMAND ${CMAKE_SOURCE_DIR}/tests/play/endure/full_disk.sh $<TARGET_FILE:drive>)
set_tests_properties(full_disk_corrupts_nothing PROPERTIES TIMEOUT 600 ENVIRONMENT "${HEADLESS}")

# No function of the game, its tools or its bench is longer than 60 lines (tools/lengths/FunctionLengths.h says how they
# are counted).
add_test(NAME functions_stay_short COMMAND function_lengths --limit 60 src/game tools bench
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})

# Every file and folder that the docs name is in the checkout.
add_test(NAME docs_name_what_is_there COMMAND ${CMAKE_SOURCE_DIR}/tests/docs/paths_exist.sh ${CMAKE_SOURCE_DIR})

find_program(CLANG_FORMAT clang-format-19)
add_test(NAME code_keeps_its_format COMMAND ${CMAKE_COMMAND} -DCLANG_FORMAT=${CLANG_FORMAT} -P cmake/CheckFormat.cmake
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(code_keeps_its_format PROPERTIES COST 11)
