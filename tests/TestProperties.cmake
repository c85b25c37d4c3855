# How the tests share the machine, as CTest properties rather than separate ctest runs in scripts.
# PROCESSORS is the number of cores a test keeps busy: CTest never starts more work than its jobs
# allow, so the tests that listen to real sound or drive real windows, and measure time as they
# go, are not starved by the many short tests running beside them. Their high COST starts them
# before the rest (CTest starts the dearest first), so the fuzzers and the soak run, which keep a
# core each busy for many seconds, start after them rather than beside the first of them.
#
# No test claims more cores than the machine has (nproc counts the cores this process may use, so
# a build under `taskset -c 0,1` sees two): on two cores a desktop test runs with nothing beside it.
execute_process(COMMAND nproc OUTPUT_VARIABLE veskor_cores OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE veskor_nproc_status ERROR_QUIET)
if(NOT veskor_nproc_status EQUAL 0 OR NOT veskor_cores MATCHES "^[0-9]+$")
  cmake_host_system_information(RESULT veskor_cores QUERY NUMBER_OF_LOGICAL_CORES)
endif()
function(veskor_cores_for wanted out)
  if(wanted GREATER veskor_cores)
    set(wanted ${veskor_cores})
  endif()
  set(${out} ${wanted} PARENT_SCOPE)
endfunction()

# A music test: the test, FluidSynth's thread and a private PulseAudio server.
veskor_cores_for(3 sound_cores)
# An end-to-end test: the game, Xvfb, openbox, the session and accessibility buses, PulseAudio
# and the player in Python.
veskor_cores_for(4 desktop_cores)
set(VESKOR_SOUND_TEST_LOAD PROCESSORS ${sound_cores} COST 1000)
set(VESKOR_DESKTOP_TEST_LOAD PROCESSORS ${desktop_cores} COST 900)
if(VESKOR_SANITIZE)
  # The sanitizers make every step several times dearer: two music tests at a time, and one
  # private desktop at a time.
  veskor_cores_for(6 sound_cores)
  set(VESKOR_SOUND_TEST_LOAD PROCESSORS ${sound_cores} COST 1000)
  set(VESKOR_DESKTOP_TEST_LOAD PROCESSORS ${desktop_cores} COST 900
      RESOURCE_LOCK veskor_sanitized_desktop)
endif()
