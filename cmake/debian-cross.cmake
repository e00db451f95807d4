# Cross build with Debian's cross compilers and the target's multiarch -dev packages (installed by
# scripts/install-deps from scripts/packages-cross.txt). Included by the per-target toolchain files,
# which set NOLU_CROSS_TRIPLET, NOLU_CROSS_PROCESSOR and NOLU_CROSS_QEMU first.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${NOLU_CROSS_PROCESSOR})
set(CMAKE_C_COMPILER ${NOLU_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${NOLU_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${NOLU_CROSS_TRIPLET})
# The target's programs run on this machine under user-mode emulation: test discovery and ctest
# go through it. The target's loader and libraries are the multiarch ones in /usr/lib/<triplet>.
set(CMAKE_CROSSCOMPILING_EMULATOR ${NOLU_CROSS_QEMU})
# pkg-config answers for the target's .pc files only (and the architecture-free ones).
set(PKG_CONFIG_EXECUTABLE ${NOLU_CROSS_TRIPLET}-pkg-config CACHE FILEPATH "pkg-config of the target")
# Headers and libraries of the target only; programs (javac, the host's tools) of this machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
# GCC notes on 32-bit ARM that argument passing of some types changed in GCC 7.1: it concerns
# linking with code built by older compilers, which these builds never do.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
