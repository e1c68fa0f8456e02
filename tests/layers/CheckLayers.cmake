cmake_minimum_required(VERSION 3.16)
# Fails when a file includes a file of a layer above its own.
# Usage: cmake -DROOT=<source folder> -P CheckLayers.cmake
#
# Layers from the top: Main; Windows; MobileEvent and iTunesMgr; Common and controls; platform;
# config; logging. Harpwell, Purgewell and Ardwick stand apart on platform, config and logging.
set(_above_logging   Main Windows MobileEvent iTunesMgr Common controls platform config
                     harpwell purgewell ardwick)
set(_above_config    Main Windows MobileEvent iTunesMgr Common controls platform
                     harpwell purgewell ardwick)
set(_above_platform  Main Windows MobileEvent iTunesMgr Common controls harpwell purgewell ardwick)
set(_above_common    Main Windows MobileEvent iTunesMgr)
set(_above_managers  Main Windows)
set(_above_windows   Main)
set(_beside_library  Main Windows MobileEvent iTunesMgr Common)

set(forbidden_logging     ${_above_logging})
set(forbidden_config      ${_above_config})
set(forbidden_platform    ${_above_platform})
set(forbidden_Common      ${_above_common} controls)
set(forbidden_controls    ${_above_common} Common)
set(forbidden_MobileEvent ${_above_managers})
set(forbidden_iTunesMgr   ${_above_managers})
set(forbidden_Windows     ${_above_windows})
set(forbidden_harpwell    ${_beside_library} purgewell ardwick)
set(forbidden_purgewell   ${_beside_library} harpwell ardwick)
set(forbidden_ardwick     ${_beside_library} controls harpwell purgewell)

# An include is judged by the file it names in the tree, whatever its spelling: "..." is looked
# up beside the including file, then at the top of the tree (the source root is on the include
# path); <...> at the top of the tree. An include that names no file of the tree (a system or
# library header, a generated one) is not judged.
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
set(failures "")
foreach(layer logging config platform Common controls MobileEvent iTunesMgr Windows
        harpwell purgewell ardwick)
  file(GLOB_RECURSE files "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  foreach(f ${files})
    get_filename_component(here "${f}" DIRECTORY)
    file(STRINGS "${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"].*" "\\1" quote "${line}")
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"].*" "\\2" named "${line}")
      set(candidates "${ROOT}/${named}")
      if(quote STREQUAL "\"")
        list(PREPEND candidates "${here}/${named}")
      endif()
      set(top "")
      foreach(candidate ${candidates})
        cmake_path(NORMAL_PATH candidate)
        if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
          cmake_path(IS_PREFIX ROOT "${candidate}" NORMALIZE inside)
          if(inside)
            file(RELATIVE_PATH rel_target "${ROOT}" "${candidate}")
            string(REGEX REPLACE "/.*" "" top "${rel_target}")
          endif()
          break()
        endif()
      endforeach()
      if(top AND top IN_LIST forbidden_${layer})
        file(RELATIVE_PATH rel "${ROOT}" "${f}")
        string(APPEND failures "  ${rel}: ${line}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "Includes that climb a layer:\n${failures}")
endif()
message(STATUS "No include climbs a layer.")
