find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Boost 1.74 REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(RE2 REQUIRED IMPORTED_TARGET re2)
pkg_check_modules(NET REQUIRED IMPORTED_TARGET libenet libcurl)
pkg_check_modules(SERVER REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 openssl icu-uc icu-i18n)
pkg_check_modules(DESKTOP REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image glesv2 pangocairo pangoft2 fontconfig openal sndfile libsecret-1 x11 icu-uc)
