# 64-bit ARM (arm64, the phone's arm64-v8a): scripts/build cross-arm64.
set(NOLU_CROSS_TRIPLET aarch64-linux-gnu)
set(NOLU_CROSS_PROCESSOR aarch64)
set(NOLU_CROSS_QEMU qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
