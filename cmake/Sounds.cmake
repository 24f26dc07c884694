# Renders the scores and recipes of content/sounds to Ogg Vorbis; see docs/sounds.md.
find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_program(SOX sox REQUIRED)
find_file(SOUND_FONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

set(sounds ${CONTENT_SOURCE}/sounds)
set(sound_tools ${PROJECT_SOURCE_DIR}/tools/Content)

file(GLOB scores CONFIGURE_DEPENDS ${sounds}/music/*.abc)
foreach(score IN LISTS scores)
  get_filename_component(name ${score} NAME_WE)
  varnelo_content(sounds/music/${name}.ogg
    COMMAND ${sound_tools}/render-score.sh ${score} ${SOUND_FONT} ${CONTENT_OUTPUT}/sounds/music/${name}.ogg
    DEPENDS ${score} ${sound_tools}/render-score.sh ${sound_tools}/mastering.sh)
endforeach()

# Further arguments are files that the recipe draws on.
macro(varnelo_recipe id recipe variant)
  varnelo_content(sounds/${id}.ogg
    COMMAND ${sound_tools}/render-recipe.sh ${recipe} ${variant} ${CONTENT_OUTPUT}/sounds/${id}.ogg
      ${CONTENT_OUTPUT}/sounds/fx
    DEPENDS ${recipe} ${sound_tools}/render-recipe.sh ${sound_tools}/instruments.sh ${sound_tools}/mastering.sh ${ARGN})
endmacro()

file(GLOB varied_effects CONFIGURE_DEPENDS ${sounds}/fx/varied/*.sox)
foreach(recipe IN LISTS varied_effects)
  get_filename_component(name ${recipe} NAME_WE)
  foreach(variant 1 2 3)
    varnelo_recipe(fx/${name}-${variant} ${recipe} ${variant})
    list(APPEND cues ${CONTENT_OUTPUT}/sounds/fx/${name}-${variant}.ogg)
  endforeach()
endforeach()

file(GLOB single_effects CONFIGURE_DEPENDS ${sounds}/fx/*.sox)
foreach(recipe IN LISTS single_effects)
  get_filename_component(name ${recipe} NAME_WE)
  varnelo_recipe(fx/${name} ${recipe} 1)
endforeach()

file(GLOB ambiences CONFIGURE_DEPENDS ${sounds}/ambience/*.sox)
foreach(recipe IN LISTS ambiences)
  get_filename_component(name ${recipe} NAME_WE)
  varnelo_recipe(ambience/${name} ${recipe} 1 ${cues})
endforeach()
