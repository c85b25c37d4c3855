"""Where things stand on the field, as the end-to-end tests expect them: written here once."""

# One field cell is 5 mm: 5 * 1440 / 25.4 / 15 logical pixels.
CELL_MM = 5
CELL_PX = CELL_MM * 1440 / 25.4 / 15
# The token's top-left corner stands this far into its cell, in millimetres.
TOKEN_IN_CELL_MM = (4.0033, 4.9917)
# The field's frame, in pixels.
FIELD_FRAME_PX = 2
# The token's start: column 13, row 28.
START_CELL = (13, 28)
