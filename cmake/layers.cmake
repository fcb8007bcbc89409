# The layers point one way: platform <- core <- ui <- programs. Every build checks the includes
# of the lower layers, so that an include running back up fails the build instead of creeping in.
# The updater shows only the settings tool's start-up and main windows, never its screens.
set(R5_LAYER_RULES
    "platform=core/|ui/|settings_tool/|updater/|<Q"
    "platform/qt=core/|ui/|settings_tool/|updater/"
    "core=ui/|settings_tool/|updater/|platform/qt/|<Q"
    "ui=settings_tool/|updater/"
    "settings_tool=updater/"
    "updater=settings_tool/simple/|settings_tool/detailed/|settings_tool/info/")

add_custom_target(r5_layer_check ALL
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} "-DRULES=${R5_LAYER_RULES}"
          -P ${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake
  COMMENT "Checking that includes follow the layers"
  VERBATIM)
