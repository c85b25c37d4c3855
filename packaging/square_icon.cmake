# Puts the icon's picture in the middle of a square transparent page, as icon themes expect.
# Run with -DIN=<icon.svg> -DOUT=<square.svg>.
file(READ ${IN} svg)
string(REGEX MATCH "<svg[^>]*>" root "${svg}")
string(REGEX MATCH "[ \t\r\n]width=\"([0-9.]+)\"" _ "${root}")
set(w ${CMAKE_MATCH_1})
string(REGEX MATCH "[ \t\r\n]height=\"([0-9.]+)\"" _ "${root}")
set(h ${CMAKE_MATCH_1})
if(NOT w OR NOT h)
  message(FATAL_ERROR "${IN}: the root element gives no plain width and height")
endif()
if(w GREATER h)
  set(side ${w})
else()
  set(side ${h})
endif()
math(EXPR x2 "${side} - ${w}")
math(EXPR y2 "${side} - ${h}")
# Half-pixel offsets are written as x.5 so an odd difference still centres the picture.
math(EXPR xi "${x2} / 2")
math(EXPR yi "${y2} / 2")
math(EXPR xr "${x2} % 2 * 5")
math(EXPR yr "${y2} % 2 * 5")
# The original keeps its own root element, nested one level down and moved to the middle.
string(FIND "${svg}" "<svg" at)
string(SUBSTRING "${svg}" ${at} -1 body)
string(SUBSTRING "${body}" 4 -1 rest)
file(WRITE ${OUT}
  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"${side}\" height=\"${side}\" viewBox=\"0 0 ${side} ${side}\">\n"
  "<svg x=\"${xi}.${xr}\" y=\"${yi}.${yr}\"${rest}"
  "</svg>\n")
