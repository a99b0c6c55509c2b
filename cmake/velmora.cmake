# One static library per module, with its unit tests beside it:
#   velmora_module(<target> SOURCES <dir> [TESTS <dir>] [DEPS <targets...>] [TEST_DEPS <targets...>])
# Sources and tests are picked up by folder, so adding a file needs no edit here.
function(velmora_module target)
  cmake_parse_arguments(M "" "SOURCES;TESTS;INCLUDE" "DEPS;TEST_DEPS;EXTRA_SOURCES" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${M_SOURCES}/*.cpp ${M_SOURCES}/*.c)
  if(NOT M_INCLUDE)
    set(M_INCLUDE ${CMAKE_CURRENT_SOURCE_DIR}/include)
  endif()
  add_library(${target} STATIC ${srcs} ${M_EXTRA_SOURCES})
  set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(${target} PUBLIC ${M_INCLUDE} PRIVATE ${M_SOURCES})
  target_link_libraries(${target} PUBLIC ${M_DEPS})
  if(M_TESTS)
    file(GLOB tests CONFIGURE_DEPENDS ${M_TESTS}/*.cpp)
    if(tests)
      add_executable(${target}_tests ${tests})
      target_include_directories(${target}_tests PRIVATE ${M_SOURCES} ${M_TESTS})
      target_link_libraries(${target}_tests PRIVATE ${target} ${M_TEST_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
      gtest_discover_tests(${target}_tests DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "VELMORA_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
  endif()
endfunction()

# Turns files into a C++ source with one byte array each, so built-in data ships inside the
# executable: velmora_embed(<output.cpp> <namespace> <symbol> <file> [<symbol> <file>...])
function(velmora_embed out ns)
  set(pairs ${ARGN})
  set(deps)
  set(i 0)
  list(LENGTH pairs n)
  while(i LESS n)
    math(EXPR j "${i} + 1")
    list(GET pairs ${j} f)
    list(APPEND deps ${f})
    math(EXPR i "${i} + 2")
  endwhile()
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DNS=${ns} "-DPAIRS=${pairs}" -P ${PROJECT_SOURCE_DIR}/cmake/embed.cmake
    DEPENDS ${deps} ${PROJECT_SOURCE_DIR}/cmake/embed.cmake
    VERBATIM)
endfunction()
