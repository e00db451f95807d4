# The build settings of the system (see build_settings.h.in). Override any of them on the CMake
# command line, e.g. -DNOLU_SCRAMBLE_KEY=<122 lower-case letters>.
set(NOLU_SCRAMBLE_KEY
  "vrqvcrxzdddfruiqawkbujqbcpqqrbujkycwxfivnjqaduxpcuoaaogslunzjxuidxbasxjcqysdstevompzrhmymmfjitzpufnkravinhboewcwbxsepfhfqv"
  CACHE STRING "Default key of the scrambled store (122 lower-case letters)")
set(NOLU_FILLER_ALPHABET "lyWLwngOcbKhUmpNsEfjIDvtdZqxQXrVoTiGAPRMekJFBHCazYuS"
  CACHE STRING "Filler letters of the scrambled store (the 52 ASCII letters, each once)")
set(NOLU_SOCIAL_PAGE_URL "https://social.example.com/nolubayuseta"
  CACHE STRING "The maker's social-network page")
set(NOLU_STICKER_SHOP_URL "https://stickers.example.com/packs/nolu-bayuseta"
  CACHE STRING "The maker's sticker set")
set(NOLU_APPS_SITE_URL "https://apps.example.com" CACHE STRING "Scheme and host of the maker's apps web site")
set(NOLU_MORE_APPS_EXIT_SCHEME "nolu-close://" CACHE STRING "Marker of the links that close the more-apps page")
set(NOLU_STORE_RATING_URL "https://store.example.com/apps/nolu-bayuseta/reviews"
  CACHE STRING "Desktop: the store page where the book is rated")
set(NOLU_MAKER_TITLES_URL "https://store.example.com/developers/quelto"
  CACHE STRING "Desktop: the maker's other titles")
set(NOLU_MAKER_MAIL_ADDRESS "studio@example.com" CACHE STRING "Desktop: the maker's mail address")

string(LENGTH "${NOLU_SCRAMBLE_KEY}" _nolu_key_length)
if(NOT _nolu_key_length EQUAL 122 OR NOT NOLU_SCRAMBLE_KEY MATCHES "^[a-z]+$")
  message(FATAL_ERROR "NOLU_SCRAMBLE_KEY must be 122 lower-case letters")
endif()
foreach(_nolu_setting NOLU_SOCIAL_PAGE_URL NOLU_STICKER_SHOP_URL NOLU_APPS_SITE_URL
        NOLU_MORE_APPS_EXIT_SCHEME NOLU_STORE_RATING_URL NOLU_MAKER_TITLES_URL NOLU_MAKER_MAIL_ADDRESS)
  if("${${_nolu_setting}}" MATCHES "[\"\\\\]")
    message(FATAL_ERROR "${_nolu_setting} must not hold quotes or backslashes")
  endif()
endforeach()

set(NOLU_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${NOLU_GENERATED_DIR}/app/build_settings.h @ONLY)
