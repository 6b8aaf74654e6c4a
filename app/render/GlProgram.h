#pragma once
// A linked vertex + fragment shader program. A compile or link error is a programming error of
// ours: it is logged with the driver's message and the program is left empty (draws nothing).

#include <string>
#include <unordered_map>

#include "app/render/Gl.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace ak {

class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(id_); }
    // Cached by the name's address: callers pass string literals.
    GLint Location(const char* name) const;
    void Set(const char* name, float v) const { glUniform1f(Location(name), v); }
    void Set(const char* name, int v) const { glUniform1i(Location(name), v); }
    void Set(const char* name, const Vector2& v) const { glUniform2f(Location(name), v.x, v.y); }
    void Set(const char* name, const Vector3& v) const { glUniform3f(Location(name), v.x, v.y, v.z); }
    void Set(const char* name, const Color& c) const { glUniform4f(Location(name), c.r, c.g, c.b, c.a); }
    void Set(const char* name, const Matrix4& m) const;

private:
    static GLuint Compile(GLenum kind, const char* source);

    GLuint id_ = 0;
    mutable std::unordered_map<const char*, GLint> locations_;
};

}  // namespace ak
