#pragma once
// The OpenGL 3.3 core functions, straight from the system's libGL (GLVND exports them all), so
// no loader is needed. Only app/render and app/desktop include this.

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
