# Renders the scores and effects of content/sounds.
