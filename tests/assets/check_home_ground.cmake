# The home marker's 2x ground is a copy of the field on a page of twice its size, written by
# assets/pictures/src/gen_home.py and marked with the SHA-256 of the pole.svg it was made from.
# When the field is redrawn and that script not run again, the copy no longer matches the field
# the marker is shown over: this fails until `python3 src/gen_home.py` is run.
file(SHA256 ${PICTURES}/pole.svg field)
file(READ ${PICTURES}/home_field_2x.svg copy LIMIT 600)
string(FIND "${copy}" "pole.svg sha256 ${field}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "home_field_2x.svg was not made from the current pole.svg: run python3 src/gen_home.py in assets/pictures")
endif()
file(READ ${PICTURES}/home.svg one)
file(READ ${PICTURES}/home@2x.svg two)
string(FIND "${one}" "xlink:href=\"pole.svg\"" at1)
string(FIND "${two}" "xlink:href=\"home_field_2x.svg\"" at2)
if(at1 EQUAL -1 OR at2 EQUAL -1)
  message(FATAL_ERROR "the home marker no longer lies on the field's own picture")
endif()
