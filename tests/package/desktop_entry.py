"""The installed menu entry's values, read as a desktop reads them: KEY=VALUE lines under
[GROUP] headings."""

ENTRY = "/usr/share/applications/io.github.veskor.Veskor.desktop"


def entry_value(key, group="Desktop Entry"):
    current = None
    with open(ENTRY, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("["):
                current = line.strip("[]")
            elif current == group and line.startswith(key + "="):
                return line.split("=", 1)[1]
    return None
