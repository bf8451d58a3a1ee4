# Helpers shared by the folders: a floor's library, and test executables.
include(GoogleTest)

# mirt_floor_library(name [FOLDER folder] [WITH_PLATFORM] LINKS lib ...): a floor's static
# library from the *.cpp of its folder (this folder, or FOLDER below it); WITH_PLATFORM
# adds the folder's win32/ sources in the Windows tree and its host/ sources in the host
# tree. A folder without sources gives an interface library, so the floors above link it
# all the same. Every floor's library is made by this one helper; only the engine itself,
# MIRTCORE.dll, is made by its own folder.
function(mirt_floor_library name)
  cmake_parse_arguments(L "WITH_PLATFORM" "FOLDER" "LINKS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  if(L_FOLDER)
    set(dir ${dir}/${L_FOLDER})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(L_WITH_PLATFORM AND MIRT_WIN32)
    file(GLOB platform CONFIGURE_DEPENDS ${dir}/win32/*.cpp)
  elseif(L_WITH_PLATFORM)
    file(GLOB platform CONFIGURE_DEPENDS ${dir}/host/*.cpp)
  endif()
  list(APPEND sources ${platform})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${L_LINKS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${L_LINKS})
  endif()
endfunction()

# mirt_test(NAME name SOURCES ... LIBS ...): a GoogleTest executable. Host tests are
# listed case by case; Windows tests run as one CTest test each, through Wine, and print
# GoogleTest's own count. A Windows test runs twice: under the ANSI code page 1252 (name)
# and under 932, the users' (name_cp932), each in its own Wine prefix, so that neither code
# page hides a fault of the other and the two runs go side by side. ANY_CODEPAGE marks the
# portable core's tests, which call no text function of the system: they run under 1252
# only.
function(mirt_test)
  cmake_parse_arguments(T "ANY_CODEPAGE" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest_main)
  target_compile_definitions(${T_NAME} PRIVATE
      MIRT_SOURCE_DIR="${CMAKE_SOURCE_DIR}" MIRT_DATA_DIR="${MIRT_DATA_DIR}")
  if(MIRT_WIN32)
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT 600 ENVIRONMENT MIRT_CODEPAGE=1252)
    if(NOT T_ANY_CODEPAGE)
      add_test(NAME ${T_NAME}_cp932 COMMAND ${T_NAME})
      set_tests_properties(${T_NAME}_cp932 PROPERTIES TIMEOUT 600 ENVIRONMENT MIRT_CODEPAGE=932)
    endif()
  else()
    gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# mirt_lock_sections(test ...): Windows tests that create the calendar's named sections or
# windows run one at a time within one Wine prefix (one desktop); the code page 932 copies
# share a prefix of their own, so they take a lock of their own.
function(mirt_lock_sections)
  foreach(test ${ARGN})
    set_tests_properties(${test} PROPERTIES RESOURCE_LOCK mirt_sections)
    if(TEST ${test}_cp932)
      set_tests_properties(${test}_cp932 PROPERTIES RESOURCE_LOCK mirt_sections_cp932)
    endif()
  endforeach()
endfunction()

# A shipped binary without its debug information, which goes to a file beside it that
# debuggers find by the link left in the binary: a smaller file loads faster. The release
# build links without debug information and stripped, so there is nothing to split (and
# objcopy would stamp the PE header with the time).
function(mirt_split_debug_info target)
  if(MIRT_WIN32 AND CMAKE_OBJCOPY AND NOT CMAKE_BUILD_TYPE STREQUAL "Release")
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}> $<TARGET_FILE:${target}>.debug
      COMMAND ${CMAKE_OBJCOPY} --strip-all --add-gnu-debuglink=$<TARGET_FILE:${target}>.debug
              $<TARGET_FILE:${target}>
      WORKING_DIRECTORY $<TARGET_FILE_DIR:${target}>
      VERBATIM)
  endif()
endfunction()

# mirt_run_alone(test ...): Windows tests that type with SendInput, which goes to whatever
# window is in front: they run with no other test beside them (both code pages), so that
# no window of another test takes the keyboard from them halfway through a key sequence.
function(mirt_run_alone)
  foreach(test ${ARGN})
    set_tests_properties(${test} PROPERTIES RUN_SERIAL TRUE)
    if(TEST ${test}_cp932)
      set_tests_properties(${test}_cp932 PROPERTIES RUN_SERIAL TRUE)
    endif()
  endforeach()
endfunction()
