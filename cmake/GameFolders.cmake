# Inside the game, the data, the battle, the shared widgets and popups, the server's client and the services that
# screens share stand below the screens, which read them when shown and hear of their changes through signals. They
# form the layer game_core, whose include path holds no screen; the build and the check of includes
# (CheckIncludes.cmake) both take them from here.
set(GAME_BELOW_SCREENS player backend ui battle figures store ads chat help notifications)
# Of these, the player's data stand below the battle and the figures that it shares with the screens as well: they
# form the layer game_data, whose include path holds all of the folders above but those two, which game_core compiles
# beside the rest.
set(GAME_DATA player)
set(GAME_ABOVE_DATA battle figures)
