// The "-ok" data-file check: reads every part of every archive in the program folder and
// its direct sub-folders and lists the parts that fail. It decides nothing itself: the
// failures reach the bad-file registry through the archive reader.
#pragma once

void check_all_data_files();
