#pragma once
// The OpenGL entry points: desktop core profile 3.3, or OpenGL ES 3 on Android.

#if defined(__ANDROID__)
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#endif
