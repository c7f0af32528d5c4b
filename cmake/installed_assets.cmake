# The fonts and the flags are the system's own copies. Set these variables to use others.
find_file(MAIN_FONT LeagueSpartan-ExtraBold.otf PATH_SUFFIXES share/fonts/opentype/league-spartan REQUIRED)
find_file(FALLBACK_FONT DejaVuSans-Bold.ttf PATH_SUFFIXES share/fonts/truetype/dejavu REQUIRED)
find_path(FLAG_FOLDER fr.png PATH_SUFFIXES share/iso-flags-png-320x240 REQUIRED)
