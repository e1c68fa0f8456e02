#pragma once

// How the platform shows a translucent frameless window: blended by a compositor, cut to its
// shape by a mask (X without a compositor shows black where it is transparent), or neither
// (off-screen and framebuffer platforms). Asked once per process.
enum class ZVWindowBlending { Blended, Cut, None };

ZVWindowBlending ZVWindowBlendingOfPlatform();
