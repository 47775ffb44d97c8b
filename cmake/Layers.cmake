# The window layers and the platform, each a library that links only the layers below it:
#
#   app -> shell -> canvas -> builders -> document -> persistence, editing -> core
#                -> graph  ------------> platform -> persistence -> core
#
# tabulix_layer(NAME RESOURCE DEPS...) builds src/NAME as tabulix_NAME (with data/RESOURCE.qrc
# when RESOURCE is not "-") and a link check: a program that takes in every object of the layer
# and only the layers it may use. An include the wrong way (the canvas calling the shell, the
# graph calling the canvas) leaves a symbol undefined there and the build fails.
function(tabulix_layer name resource)
  find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport Svg)
  set(CMAKE_AUTOMOC ON)
  set(CMAKE_AUTORCC ON)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp ${CMAKE_SOURCE_DIR}/src/${name}/*.h)
  if(NOT resource STREQUAL "-")
    list(APPEND sources ${CMAKE_SOURCE_DIR}/data/${resource}.qrc)
  endif()
  add_library(tabulix_${name} STATIC ${sources})
  target_link_libraries(tabulix_${name} PUBLIC ${ARGN})
  target_include_directories(tabulix_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)

  add_executable(tabulix_${name}_link_check ${CMAKE_SOURCE_DIR}/cmake/link_check.cpp)
  target_link_libraries(tabulix_${name}_link_check PRIVATE
    -Wl,--whole-archive tabulix_${name} -Wl,--no-whole-archive ${ARGN})
endfunction()
