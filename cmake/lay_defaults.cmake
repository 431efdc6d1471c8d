# Lays the default settings from SRC beside the program in DST. What is already there
# is the user's and stays as it is: the configuration (lexon.ini with its servers
# folder) is laid only as a whole when lexon.ini is missing, any other file of SRC
# (the character table) only when that file is missing.
if(NOT EXISTS ${DST}/lexon.ini)
    file(MAKE_DIRECTORY ${DST}/servers)
    file(GLOB servers ${SRC}/servers/*.ini)
    foreach(path IN LISTS servers)
        get_filename_component(name ${path} NAME)
        file(COPY_FILE ${path} ${DST}/servers/${name})
    endforeach()
    file(COPY_FILE ${SRC}/lexon.ini ${DST}/lexon.ini)
endif()
file(GLOB others RELATIVE ${SRC} ${SRC}/*.ini)
list(REMOVE_ITEM others lexon.ini)
foreach(name IN LISTS others)
    if(NOT EXISTS ${DST}/${name})
        file(COPY_FILE ${SRC}/${name} ${DST}/${name})
    endif()
endforeach()
