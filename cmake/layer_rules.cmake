# The layers point one way: platform <- core <- ui <- programs. A rule is a folder and what the
# files under it may not include: folder prefixes, or "<Q" for Qt's headers. The form services
# sit below the settings model: they know texts, keys and digits, not the model.
# The two programs stand side by side: the updater includes nothing of the settings tool.
set(R5_LAYER_RULES
    "platform=core/|ui/|settings_tool/|updater/|<Q"
    "platform/qt=core/|ui/|settings_tool/|updater/"
    "core=ui/|settings_tool/|updater/|platform/qt/|<Q"
    "core/forms=core/model/|core/serial/|core/session/|core/info/|core/updater/|ui/|settings_tool/|updater/|platform/qt/|<Q"
    "ui=settings_tool/|updater/"
    "settings_tool=updater/"
    "updater=settings_tool/")
