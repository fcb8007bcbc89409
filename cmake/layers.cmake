# The layers point one way: platform <- core <- ui <- programs. Every build checks the includes
# of the lower layers, so that an include running back up fails the build instead of creeping in.
include(${CMAKE_CURRENT_LIST_DIR}/layer_rules.cmake)

add_custom_target(r5_layer_check ALL
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} "-DRULES=${R5_LAYER_RULES}"
          -P ${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake
  COMMENT "Checking that includes follow the layers"
  VERBATIM)
