# How the tests share the machine, as CTest properties rather than separate ctest runs in scripts.
# PROCESSORS is the number of cores a test keeps busy: CTest never starts more work than its jobs
# allow, so the tests that listen to real sound or drive real windows, and measure time as they
# go, are not starved by the many short tests running beside them. Their high COST starts them
# before the rest (CTest starts the dearest first), so the fuzzers and the soak run, which keep a
# core each busy for many seconds, start after them rather than beside the first of them.

# A music test: the test, FluidSynth's thread and a private PulseAudio server.
set(VESKOR_SOUND_TEST_LOAD PROCESSORS 3 COST 1000)
# An end-to-end test: the game, Xvfb, openbox, the session and accessibility buses, PulseAudio
# and the player in Python.
set(VESKOR_DESKTOP_TEST_LOAD PROCESSORS 4 COST 900)
if(VESKOR_SANITIZE)
  # The sanitizers make every step several times dearer: two music tests at a time, and one
  # private desktop at a time.
  set(VESKOR_SOUND_TEST_LOAD PROCESSORS 6 COST 1000)
  set(VESKOR_DESKTOP_TEST_LOAD PROCESSORS 4 COST 900 RESOURCE_LOCK veskor_sanitized_desktop)
endif()
