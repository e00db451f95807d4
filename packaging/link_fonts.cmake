# Install step: the pack's fonts as links to the files of Debian's font packages. Within /usr
# the links are relative (as Debian wants links inside one top-level folder); elsewhere they
# name the font's absolute path. Set by the install rules: NOLU_FONT_LINKS ("fonts/X.ttf=/path"
# items) and NOLU_INSTALL_ASSETDIR.
set(prefix "${CMAKE_INSTALL_PREFIX}")
foreach(item ${NOLU_FONT_LINKS})
  string(FIND "${item}" "=" eq)
  string(SUBSTRING "${item}" 0 ${eq} file)
  math(EXPR from "${eq} + 1")
  string(SUBSTRING "${item}" ${from} -1 source)
  set(link "${prefix}/${NOLU_INSTALL_ASSETDIR}/${file}")
  cmake_path(GET link PARENT_PATH folder)
  if(prefix MATCHES "^/usr(/|$)")
    file(RELATIVE_PATH target "${folder}" "${source}")
  else()
    set(target "${source}")
  endif()
  file(MAKE_DIRECTORY "$ENV{DESTDIR}${folder}")
  message(STATUS "Installing: $ENV{DESTDIR}${link} -> ${target}")
  file(CREATE_LINK "${target}" "$ENV{DESTDIR}${link}" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "$ENV{DESTDIR}${link}")
endforeach()
