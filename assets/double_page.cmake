# Build step: writes OUT, the SVG drawing IN on a page of twice its size (the root's width and
# height doubled, its viewBox kept), for a picture that holds IN as an image at 2x. librsvg draws
# a referenced picture at its own page size and then scales it, which would blur it.
file(READ ${IN} text)
string(REGEX MATCH "<svg[^>]*>" root "${text}")
string(REGEX MATCH " width=\"([0-9]+)\"" _ "${root}")
math(EXPR width "${CMAKE_MATCH_1} * 2")
string(REGEX MATCH " height=\"([0-9]+)\"" _ "${root}")
math(EXPR height "${CMAKE_MATCH_1} * 2")
if(NOT root MATCHES "viewBox=")
  message(FATAL_ERROR "${IN}: a page without a viewBox cannot be doubled")
endif()
string(REGEX REPLACE " width=\"[0-9]+\"" " width=\"${width}\"" doubled "${root}")
string(REGEX REPLACE " height=\"[0-9]+\"" " height=\"${height}\"" doubled "${doubled}")
string(REPLACE "${root}" "${doubled}" text "${text}")
file(WRITE ${OUT} "${text}")
