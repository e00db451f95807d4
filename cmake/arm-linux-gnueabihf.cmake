# 32-bit ARM with hardware floating point (armhf, close to the phone's armeabi-v7a):
# scripts/build cross-armhf.
set(NOLU_CROSS_TRIPLET arm-linux-gnueabihf)
set(NOLU_CROSS_PROCESSOR arm)
set(NOLU_CROSS_QEMU qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
