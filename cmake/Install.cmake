# The programs look for their content in ../share/varnelo. The component "server" needs no graphics.
install(TARGETS varnelo DESTINATION bin COMPONENT game)
install(DIRECTORY ${CONTENT_OUTPUT}/ DESTINATION share/varnelo COMPONENT game)
install(FILES content/varnelo.desktop DESTINATION share/applications COMPONENT game)
install(FILES content/pictures/brand/icon.svg DESTINATION share/icons/hicolor/scalable/apps
  RENAME varnelo.svg COMPONENT game)
install(TARGETS varnelo-server DESTINATION bin COMPONENT server)
