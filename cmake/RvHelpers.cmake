# These tests end or start processes of the current user by name ("iTunes.exe",
# "pellick.exe", Restovane itself): never run two of them at once.
set(RV_USER_PROCESS_TESTS tst_itunesmgr tst_commontools_system tst_mainview tst_mainviewclose
  tst_mainviewhome tst_singleinstance tst_purgewell_steps tst_purgewell_startup)

# rv_add_test(NAME <name> SOURCES <files...> [LIBS <targets...>])
# One QtTest executable, run headless by CTest with an isolated environment.
function(rv_add_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt5::Test rv_testsupport ${T_LIBS})
  set_target_properties(${T_NAME} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;RV_STAGE_DIR=${RV_STAGE_DIR};RV_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  if(T_NAME IN_LIST RV_USER_PROCESS_TESTS)
    set_tests_properties(${T_NAME} PROPERTIES RESOURCE_LOCK user_processes)
  endif()
endfunction()
