# How the tests share the machine, as CTest properties rather than separate ctest runs in scripts.
# PROCESSORS is the number of cores a test keeps busy: CTest never starts more work than its jobs
# allow, so the tests that listen to real sound or drive real windows, and measure time as they
# go, are not starved by the many short tests running beside them.

# A music test: the test, FluidSynth's thread and a private PulseAudio server.
set(VESKOR_SOUND_TEST_LOAD PROCESSORS 3)
# An end-to-end test: the game, Xvfb, openbox, the session and accessibility buses, PulseAudio
# and the player in Python.
set(VESKOR_DESKTOP_TEST_LOAD PROCESSORS 4)
if(VESKOR_SANITIZE)
  # The sanitizers make every step several times dearer: two music tests at a time, and one
  # private desktop at a time.
  set(VESKOR_SOUND_TEST_LOAD PROCESSORS 6)
  set(VESKOR_DESKTOP_TEST_LOAD PROCESSORS 4 RESOURCE_LOCK veskor_sanitized_desktop)
endif()
