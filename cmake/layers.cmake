find_package(PkgConfig REQUIRED)

# carbox_link_packages(TARGET NAMES...) links outside libraries by their pkg-config names.
function(carbox_link_packages target)
  foreach(package ${ARGN})
    pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
    target_link_libraries(${target} PRIVATE PkgConfig::${package})
  endforeach()
endfunction()

# carbox_layer(NAME FOLDERS ... [USES layers...] [PACKAGES pkg-config names...]) makes a library of folders under src/.
#
# A layer's include path is not src/ but a folder of links to its own folders alone. So it can include only what it
# USES, and an include in the wrong direction fails to build.
function(carbox_layer name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;USES;PACKAGES" ${ARGN})
  set(view ${PROJECT_BINARY_DIR}/layers/${name})
  set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
  foreach(folder ${ARG_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND sources ${found})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${view})
  target_link_libraries(${name} PUBLIC ${ARG_USES})
  target_precompile_headers(${name} REUSE_FROM common_headers)
  carbox_link_packages(${name} ${ARG_PACKAGES})
endfunction()
