# These tests end or start processes of the current user by name ("iTunes.exe",
# "pellick.exe", Restovane itself; the main-window tests through the media-manager watch), and
# tst_singleinstance, tst_mainviewclose and the Purgewell tests start a Restovane. Each runs in
# its own PID namespace where the machine allows it; where it does not, the lock keeps the
# suite's own Restovanes from running beside them.
set(RV_USER_PROCESS_TESTS tst_itunesmgr tst_commontools_system tst_mainview tst_mainviewclose
  tst_mainviewhome tst_mainviewmask tst_singleinstance tst_purgewell_steps tst_purgewell_startup)

# Under a sanitizer build every finding fails the test; the suppressions name leaks of Qt and the
# libraries below it. OpenSSL has no frame pointers: leaks are unwound fully so the suppressions
# can name its functions.
set(RV_SANITIZER_ENV "")
if(RV_SANITIZE_ADDRESS)
  set(RV_SANITIZER_ENV
    "ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:abort_on_error=0:handle_segv=0:handle_sigbus=0:handle_sigfpe=0;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizer/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
elseif(RV_SANITIZE_THREAD)
  set(RV_SANITIZER_ENV
    "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizer/tsan.supp")
endif()

# rv_add_test(NAME <name> SOURCES <files...> [LIBS <targets...>])
# One QtTest executable, run headless by CTest with an isolated environment.
function(rv_add_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt5::Test rv_testsupport ${T_LIBS})
  set_target_properties(${T_NAME} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  if(T_NAME IN_LIST RV_USER_PROCESS_TESTS)
    # Own PID namespace where the machine allows it; without one skipped (77) while another
    # Restovane runs, a failure under CI.
    add_test(NAME ${T_NAME}
      COMMAND sh ${CMAKE_SOURCE_DIR}/tests/support/run_user_process_test.sh $<TARGET_FILE:${T_NAME}>)
  else()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;RV_STAGE_DIR=${RV_STAGE_DIR};RV_SOURCE_DIR=${CMAKE_SOURCE_DIR};${RV_SANITIZER_ENV}")
  if(T_NAME IN_LIST RV_USER_PROCESS_TESTS)
    set_tests_properties(${T_NAME} PROPERTIES RESOURCE_LOCK user_processes SKIP_RETURN_CODE 77)
  endif()
endfunction()

# rv_add_memcheck(TEST <test> FUNCTIONS <test functions...>)
# Runs those functions of a test again under valgrind's memcheck as "<test>_memcheck": a read or
# write of freed or unowned memory, or a bad free, fails the entry even where the normal run
# survives it by luck. Only functions that guard such a fault, so the entry stays short. A
# sanitizer build checks the same with its own tools and cannot run under valgrind.
find_program(RV_VALGRIND valgrind)
function(rv_add_memcheck)
  cmake_parse_arguments(M "" "TEST" "FUNCTIONS" ${ARGN})
  if(RV_SANITIZE_ADDRESS OR RV_SANITIZE_THREAD)
    return()
  endif()
  if(RV_VALGRIND)
    add_test(NAME ${M_TEST}_memcheck
      COMMAND ${RV_VALGRIND} --tool=memcheck --error-exitcode=99 --undef-value-errors=no
              --suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizer/valgrind.supp
              --leak-check=no --child-silent-after-fork=yes -q $<TARGET_FILE:${M_TEST}> ${M_FUNCTIONS})
  else()
    add_test(NAME ${M_TEST}_memcheck
      COMMAND sh -c "echo 'valgrind is missing: the install step (scripts/common.sh) adds it' >&2; exit 1")
  endif()
  get_test_property(${M_TEST} ENVIRONMENT environment)
  set_tests_properties(${M_TEST}_memcheck PROPERTIES TIMEOUT 300 ENVIRONMENT "${environment}")
endfunction()
