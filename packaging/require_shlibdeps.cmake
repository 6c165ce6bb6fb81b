# Read by cpack before it packs: a Debian package's Depends come from
# dpkg-shlibdeps, without which CPack would only warn and leave them out.
if(CPACK_GENERATOR STREQUAL "DEB")
    find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
    if(NOT DPKG_SHLIBDEPS)
        message(FATAL_ERROR "dpkg-shlibdeps not found: install dpkg-dev "
                            "(apt-get install dpkg-dev), which works out the package's dependencies")
    endif()
endif()
