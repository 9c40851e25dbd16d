# Run by cpack (CPACK_PRE_BUILD_SCRIPTS) over what it has installed to package, before it
# packs it: every folder rwxr-xr-x, as Debian's own packages have them (dh_fixperms), whatever
# the umask of whoever builds. The files' modes are install()'s own.
file(GLOB_RECURSE _cartelle LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(_cartella IN LISTS _cartelle)
    if(IS_DIRECTORY "${_cartella}" AND NOT IS_SYMLINK "${_cartella}")
        file(CHMOD "${_cartella}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
             GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
endforeach()
