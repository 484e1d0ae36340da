#pragma once
// OpenGL 3.3 core entry points for the backend's own drawing. libGL (GLVND) exports every core function, so the
// prototypes are used directly; a GL 3.3 core context must be current before any call. Only the backend's .cpp
// files include this; ImGui's renderer keeps its own loader in its own files.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
