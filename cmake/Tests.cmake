enable_testing()
set(HEADLESS SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
    LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/leaks.supp:print_suppressions=0 UBSAN_OPTIONS=print_stacktrace=1)

# One program a layer, run in SHARDS processes so that the cores share the work.
function(add_test_program name shards)
    add_program(${name} ${ARGN} GTest::gmock GTest::gtest_main)
    if(NOT TARGET ${name})
        return()
    endif()
    foreach(number RANGE 1 ${shards})
        math(EXPR index "${number} - 1")
        add_test(NAME ${name}.${number} COMMAND ${name} --gtest_brief=1)
        set_tests_properties(${name}.${number} PROPERTIES TIMEOUT 1200
            ENVIRONMENT "${HEADLESS};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
    endforeach()
endfunction()

add_test_program(base_tests 1 FOLDER tests/base USES base)
add_test_program(tool_tests 1 FOLDER tests/tools
    SOURCES tools/content/sound/Score.cpp tools/content/sound/Synth.cpp tools/lengths/FunctionLengths.cpp USES base)
add_test_program(engine_tests 2 WITH_CONTENT FOLDER tests/engine USES engine)
add_test_program(server_tests 4 WITH_CONTENT FOLDER tests/rules tests/services tests/server USES local_services server
    SQLite::SQLite3)
add_test_program(game_tests 8 WITH_CONTENT FOLDER tests/game tests/app tests/content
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

# The screen tour plays each of its scripts in both languages at 16:9, 4:3 and 21:9, a test each, and checks every
# screen's layout; its pictures are named for the language and the size.
file(GLOB tour CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests/play tests/play/tour/*.play)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/shots/tour)
foreach(script ${tour})
    foreach(language en ko)
        foreach(size 1280x720 960x720 1680x720)
            add_test(NAME ${script}.${language}.${size} COMMAND drive ${CMAKE_SOURCE_DIR}/tests/play/${script}
                --lang ${language} --size ${size} WORKING_DIRECTORY shots/tour)
            set_tests_properties(${script}.${language}.${size} PROPERTIES TIMEOUT 600 ENVIRONMENT "${HEADLESS}")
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

# The game outlives kills at random moments of play, lost replies, and damaged local files.
add_test(NAME kills_lose_nothing COMMAND ${CMAKE_SOURCE_DIR}/tests/play/endure/kill_runs.sh $<TARGET_FILE:drive> 8 1)
add_test(NAME damaged_files_are_survived COMMAND ${CMAKE_SOURCE_DIR}/tests/play/endure/damaged_files.sh $<TARGET_FILE:drive>
    WORKING_DIRECTORY shots)
set_tests_properties(kills_lose_nothing damaged_files_are_survived PROPERTIES TIMEOUT 600 ENVIRONMENT "${HEADLESS}")
add_test(NAME lost_replies_cost_nothing COMMAND ${CMAKE_SOURCE_DIR}/tests/play/endure/lost_replies_match.sh $<TARGET_FILE:drive> 5)
set_tests_properties(lost_replies_cost_nothing PROPERTIES TIMEOUT 600 ENVIRONMENT "${HEADLESS}")
add_test(NAME lost_replies_of_a_revival_cost_nothing
         COMMAND ${CMAKE_SOURCE_DIR}/tests/play/endure/lost_replies_match.sh $<TARGET_FILE:drive> --revive 3)
set_tests_properties(lost_replies_of_a_revival_cost_nothing PROPERTIES TIMEOUT 600 ENVIRONMENT "${HEADLESS}")
add_test(NAME full_disk_corrupts_nothing COMMAND ${CMAKE_SOURCE_DIR}/tests/play/endure/full_disk.sh $<TARGET_FILE:drive>)
set_tests_properties(full_disk_corrupts_nothing PROPERTIES TIMEOUT 600 ENVIRONMENT "${HEADLESS}")

# No function of the game is longer than 60 lines (tools/lengths/FunctionLengths.h says how they are counted).
add_test(NAME functions_stay_short COMMAND function_lengths --limit 60 src/game WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})

find_program(CLANG_FORMAT clang-format-19)
add_test(NAME code_keeps_its_format COMMAND ${CMAKE_COMMAND} -DCLANG_FORMAT=${CLANG_FORMAT} -P cmake/CheckFormat.cmake
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
