# tolvaret_layer(<name> [FOLDERS <folder>...] [USES <target>...] [PRIVATE <target>...])
#
# Makes the library tolvaret::<name> of the given folders of src/ (by default the one called <name>). src/ itself is on
# no include path: a layer publishes links to its own folders only, so including a layer that is not among its USES
# fails the build.
function(tolvaret_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES;PRIVATE")
  if(NOT arg_FOLDERS)
    set(arg_FOLDERS ${name})
  endif()

  set(include_root ${PROJECT_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${include_root})
  add_library(tolvaret_${name} STATIC)
  add_library(tolvaret::${name} ALIAS tolvaret_${name})
  foreach(folder IN LISTS arg_FOLDERS)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${include_root}/${folder} SYMBOLIC)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(tolvaret_${name} PRIVATE ${sources})
  endforeach()
  target_include_directories(tolvaret_${name} PUBLIC ${include_root})
  target_link_libraries(tolvaret_${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()

# tolvaret_tests(<folder> <target>...)
#
# Makes the test program <folder>_tests of every source in tests/<folder>.
function(tolvaret_tests folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  add_executable(${folder}_tests ${sources})
  target_include_directories(${folder}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${folder}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${folder}_tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES)
endfunction()
