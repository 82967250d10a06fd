# Fails when a file of the plain floor (the engine, the code facts, the
# terminal) includes a Qt header, so that the terminal never grows a
# dependency on Qt. Usage: cmake -DSOURCES=a;b -DSTAMP=file -P plain_floor.cmake
set(offenders)
foreach(source IN LISTS SOURCES)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*/)?Q[A-Za-z]")
    foreach(line IN LISTS includes)
        list(APPEND offenders "${source}: ${line}")
    endforeach()
endforeach()
if(offenders)
    list(JOIN offenders "\n  " shown)
    message(FATAL_ERROR "Qt in plain C++:\n  ${shown}")
endif()
file(TOUCH ${STAMP})
