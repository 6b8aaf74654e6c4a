/*
 * Compiles two shader stages, links them into a program and sets its uniforms by name. Set writes
 * to whichever program is current, so Use must come before it. Failures are only logged, never
 * thrown or returned.
 */
#include "app/render/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"

namespace ak {

GLuint GlProgram::Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error("render: shader does not compile: ", log);
    }
    // The shader is returned even after an error; linking with it then fails and logs a second
    // message.
    return shader;
}

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Attached shaders are only marked for deletion here; OpenGL frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        Log::Error("render: shader program does not link: ", log);
    }
}

GLint GlProgram::Location(const char* name) const {
    const auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    // A name the program lacks gives -1, which is cached too; glUniform calls silently ignore that
    // location.
    return locations_[name] = glGetUniformLocation(id_, name);
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

void GlProgram::Set(const char* name, const Matrix4& m) const {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace ak
