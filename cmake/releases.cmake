# Reads packaging/releases, the one place where the converter's version and
# its releases are written, and sets:
#   CONVERTER_VERSION            the newest release's version, for project();
#   CONVERTER_RELEASES_XML       the metainfo's <release> elements;
#   CONVERTER_DEBIAN_CHANGELOG   the Debian changelog's text.
# Included before project(), so it uses nothing project() sets.
set(releases_file ${CMAKE_CURRENT_LIST_DIR}/../packaging/releases)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${releases_file})
file(STRINGS ${releases_file} release_lines)

# The day of the week of a date, as a Debian changelog writes it.
function(release_weekday date out)
    string(REGEX MATCH "^([0-9]+)-0?([0-9]+)-0?([0-9]+)$" _ "${date}")
    set(year ${CMAKE_MATCH_1})
    set(month ${CMAKE_MATCH_2})
    set(day ${CMAKE_MATCH_3})
    # Sakamoto's method: January and February count as months of the year before.
    set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR index "${month} - 1")
    list(GET offsets ${index} offset)
    if(month LESS 3)
        math(EXPR year "${year} - 1")
    endif()
    math(EXPR weekday "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${offset} + ${day}) % 7")
    set(names Sun Mon Tue Wed Thu Fri Sat)
    list(GET names ${weekday} name)
    set(${out} ${name} PARENT_SCOPE)
endfunction()

set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(CONVERTER_VERSION)
set(CONVERTER_RELEASES_XML)
set(CONVERTER_DEBIAN_CHANGELOG)
set(release_text)
set(release_version)
# Each release is written out when the next one, or the end, is reached.
macro(end_release)
    if(release_version)
        if(NOT release_text)
            message(FATAL_ERROR "${releases_file}: release ${release_version} says nothing about what changed")
        endif()
        list(JOIN release_text " " joined)
        string(REPLACE "&" "&amp;" joined "${joined}")
        string(REPLACE "<" "&lt;" joined "${joined}")
        string(REPLACE ">" "&gt;" joined "${joined}")
        string(APPEND CONVERTER_RELEASES_XML
            "    <release version=\"${release_version}\" date=\"${release_date}\">\n"
            "      <description>\n        <p>${joined}</p>\n      </description>\n"
            "    </release>\n")
        list(JOIN release_text "\n    " lines)
        release_weekday(${release_date} weekday)
        string(REGEX MATCH "^([0-9]+)-0?([0-9]+)-([0-9]+)$" _ "${release_date}")
        math(EXPR month_index "${CMAKE_MATCH_2} - 1")
        list(GET months ${month_index} month_name)
        if(CONVERTER_DEBIAN_CHANGELOG)
            string(APPEND CONVERTER_DEBIAN_CHANGELOG "\n")
        endif()
        string(APPEND CONVERTER_DEBIAN_CHANGELOG
            "velmora-units-converter (${release_version}) unstable; urgency=medium\n\n"
            "  * ${lines}\n\n"
            " -- Velmora Units Converter team <maintainers@velmora.org>  "
            "${weekday}, ${CMAKE_MATCH_3} ${month_name} ${CMAKE_MATCH_1} 12:00:00 +0000\n")
    endif()
endmacro()

foreach(line IN LISTS release_lines)
    if(line MATCHES "^#" OR line MATCHES "^[ \t]*$")
        continue()
    elseif(line MATCHES "^([0-9]+\\.[0-9]+\\.[0-9]+) ([0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9])$")
        set(next_version ${CMAKE_MATCH_1})
        set(next_date ${CMAKE_MATCH_2})
        end_release()
        set(release_version ${next_version})
        set(release_date ${next_date})
        set(release_text)
        if(NOT CONVERTER_VERSION)
            set(CONVERTER_VERSION ${release_version})
        endif()
    elseif(line MATCHES "^    ([^ ].*)$" AND release_version)
        list(APPEND release_text "${CMAKE_MATCH_1}")
    else()
        message(FATAL_ERROR "${releases_file}: neither a release nor its text: \"${line}\"")
    endif()
endforeach()
end_release()
if(NOT CONVERTER_VERSION)
    message(FATAL_ERROR "${releases_file} names no release")
endif()
