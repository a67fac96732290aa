# Inside the game, the data, the battle, the shared widgets and popups, the server's client and the services that
# screens share stand below the screens, which read them when shown and hear of their changes through signals. They
# form the layer game_core, whose include path holds no screen; the build and the check of includes
# (CheckIncludes.cmake) both take them from here.
set(GAME_BELOW_SCREENS player backend ui battle store ads chat help notifications)
